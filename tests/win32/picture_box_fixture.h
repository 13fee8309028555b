// What the picture box tests share: boxes in a back colour, their pixels, pictures whose every pixel has a
// colour of its own, and the saver's scene drawn frame after frame onto boxes that clear in part or in full.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "platform/win32/dib_picture_box.h"
#include "platform/win32/dib_picture_box_options.h"
#include "saver/ball.h"
#include "saver/cube_scene.h"

namespace vantrel::test {

using win32::Dib;
using win32::DibPictureBox;

inline constexpr Rgb Black { 0, 0, 0 };
inline constexpr Rgb White { 255, 255, 255 };

// A colour as the image's pixels hold it.
constexpr std::uint32_t Packed(Rgb c) { return (std::uint32_t { c.r } << 16) | (std::uint32_t { c.g } << 8) | c.b; }

// A box of the size, every pixel in the back colour.
inline void MakeBox(DibPictureBox& box, int width, int height, Rgb back)
{
    box.SetBackColour(back);
    box.Resize(width, height);
}

// A whole box of one colour copied onto another at (x, y).
inline void PaintDot(DibPictureBox& target, Rgb colour, int x, int y)
{
    DibPictureBox dot;
    MakeBox(dot, 1, 1, colour);
    target.Blit(x, y, dot.Width(), dot.Height(), dot, 0, 0, RasterOp::SrcCopy);
}

inline std::vector<std::uint32_t> Row(const DibPictureBox& box, int y)
{
    std::vector<std::uint32_t> row;
    for (int x = 0; x < box.Width(); ++x)
        row.push_back(box.Image().Pixel(x, y));
    return row;
}

// Every pixel, rows top-down.
inline std::vector<std::uint32_t> PixelsOf(const Dib& image)
{
    const std::uint32_t* p = image.Pixels();
    std::vector<std::uint32_t> out(p, p + static_cast<std::size_t>(image.Width()) * image.Height());
    for (auto& v : out)
        v &= 0xFFFFFF;
    return out;
}

// How many pixels two images of one size differ in; images of different
// sizes differ everywhere.
inline int DifferingPixels(const Dib& a, const Dib& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return std::numeric_limits<int>::max();
    const std::uint32_t* pa = a.Pixels();
    const std::uint32_t* pb = b.Pixels();
    int count = 0;
    for (int i = 0; i < a.Width() * a.Height(); ++i)
        count += (pa[i] & 0xFFFFFF) != (pb[i] & 0xFFFFFF);
    return count;
}

// The colour FillCoded gives pixel (x, y): x in red and green, y in blue.
constexpr std::uint32_t Coded(int x, int y)
{
    return (static_cast<std::uint32_t>(x) << 8) | static_cast<std::uint32_t>(y);
}

// A box of the size whose every pixel has a colour of its own, Coded(x, y).
inline void FillCoded(DibPictureBox& box, int width, int height)
{
    box.Resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = Coded(x, y);
            box.SetLineColour(MakeRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
            box.Line(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x) + 1, static_cast<float>(y));
        }
}

// The bounding rectangle of the pixels that are not the back colour.
inline RECT Painted(const Dib& image, std::uint32_t back = 0)
{
    RECT r { image.Width(), image.Height(), 0, 0 };
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != back) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

// A picture of many colours for a backdrop: slanted lines three rows apart.
inline void MakeStripedPicture(DibPictureBox& picture, int width, int height)
{
    picture.Resize(width, height);
    for (int y = 0; y < height; y += 3) {
        picture.SetLineColour(MakeRgb(y % 256, (y * 7) % 256, 255 - y % 256));
        picture.Line(0, static_cast<float>(y), static_cast<float>(width), static_cast<float>(y) + 40);
    }
}

// Full clears forget what was drawn before each clear and so restore the
// whole image every time: the reference the partial clear is held to.
enum class Clearing { Partial, Full };

// The saver's frames drawn onto a box: the cube's edges, and the ball
// composited through its mask when the canvas has one.
class SceneCanvas final : public FrameCanvas {
public:
    SceneCanvas(DibPictureBox& box, Clearing clearing)
        : m_box(box)
        , m_clearing(clearing)
    {
    }
    SceneCanvas(DibPictureBox& box, Clearing clearing, const BallMeasures& ball)
        : SceneCanvas(box, clearing)
    {
        m_ballSize = ball.Size;
        MakeBox(m_ball, m_ballSize, m_ballSize, Black);
        PaintBall(m_ball.Context(), 80, 0, 70, ball.Scale);
        MakeBox(m_mask, m_ballSize, m_ballSize, White);
        PaintBallMask(m_mask.Context());
    }

    // Where the next frame composites the ball.
    BallCorner ballAt;
    // A backdrop the next frame's event pump puts in place, as a slideshow
    // tick dispatched there does; null: none.
    const DibPictureBox* nextBackdrop = nullptr;

    void PumpEvents() override
    {
        if (nextBackdrop)
            m_box.SetBackdropFrom(*nextBackdrop);
    }
    void Clear() override
    {
        if (m_clearing == Clearing::Full)
            win32::DibPictureBoxReferences::MarkAllDrawn(m_box);
        m_box.Clear();
    }
    void SetLineColour(Rgb colour) override { m_box.SetLineColour(colour); }
    void DrawLine(float x1, float y1, float x2, float y2) override { m_box.Line(x1, y1, x2, y2); }
    void CompositeBall() override
    {
        if (m_ballSize == 0)
            return;
        m_box.Blit(ballAt.Left, ballAt.Top, m_ballSize, m_ballSize, m_mask, 0, 0, RasterOp::SrcAnd);
        m_box.Blit(ballAt.Left, ballAt.Top, m_ballSize, m_ballSize, m_ball, 0, 0, RasterOp::SrcInvert);
    }
    void MoveBall() override { }

private:
    DibPictureBox& m_box;
    Clearing m_clearing;
    std::int32_t m_ballSize = 0; // no ball
    DibPictureBox m_ball;
    DibPictureBox m_mask;
};

// Turns the cube one step and draws that frame onto every canvas.
inline void DrawNextFrame(
    CubeScene& scene, const ScenePlacement& placement, std::initializer_list<SceneCanvas*> canvases)
{
    AdvanceAngles(scene);
    const Mat4 view = BuildViewMatrix(scene.Angles);
    for (SceneCanvas* canvas : canvases)
        DrawScene(scene.Vertices, scene.Edges, view, placement, *canvas);
}

}
