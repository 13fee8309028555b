// The partial clear of a picture box must leave exactly the image a full
// clear gives, frame after frame, however the drawing moves.
#include <gtest/gtest.h>

#include "platform/win32/dib_picture_box.h"
#include "saver/ball.h"
#include "saver/cube_scene.h"
#include "saver/screen_form.h"

namespace vantrel::win32 {
namespace {

// Draws frames, the ball included, onto a box; the reference forgets what
// it drew before each clear and so restores the whole image every time.
class BoxCanvas final : public FrameCanvas {
public:
    BoxCanvas(DibPictureBox& box, bool fullClear, const BallMeasures& ball = BallMeasuresAt(1))
        : m_box(box)
        , m_fullClear(fullClear)
        , m_size(ball.Size)
    {
        m_ball.Resize(m_size, m_size);
        PaintBall(m_ball.Context(), 80, 0, 70, ball.Scale);
        m_mask.SetBackColour({ 255, 255, 255 });
        m_mask.Resize(m_size, m_size);
        PaintBallMask(m_mask.Context());
    }
    BallCorner ballAt;
    void PumpEvents() override { }
    void Clear() override
    {
        if (m_fullClear)
            m_box.MarkAllDrawn();
        m_box.Clear();
    }
    void SetLineColour(Rgb colour) override { m_box.SetLineColour(colour); }
    void DrawLine(float x1, float y1, float x2, float y2) override { m_box.Line(x1, y1, x2, y2); }
    void CompositeBall() override
    {
        m_box.Blit(ballAt.Left, ballAt.Top, m_size, m_size, m_mask, 0, 0, RasterOp::SrcAnd);
        m_box.Blit(ballAt.Left, ballAt.Top, m_size, m_size, m_ball, 0, 0, RasterOp::SrcInvert);
    }
    void MoveBall() override { }

private:
    DibPictureBox& m_box;
    bool m_fullClear;
    std::int32_t m_size;
    DibPictureBox m_ball;
    DibPictureBox m_mask;
};

int DifferingPixels(const Dib& a, const Dib& b)
{
    const std::uint32_t* pa = a.Pixels();
    const std::uint32_t* pb = b.Pixels();
    int count = 0;
    for (int i = 0; i < a.Width() * a.Height(); ++i)
        count += (pa[i] & 0xFFFFFF) != (pb[i] & 0xFFFFFF);
    return count;
}

constexpr int Width = 400;
constexpr int Height = 300;

void MakeBackground(DibPictureBox& background)
{
    background.Resize(Width, Height);
    for (int y = 0; y < Height; y += 3) {
        background.SetLineColour(MakeRgb(y % 256, (y * 7) % 256, 255 - y % 256));
        background.Line(0, static_cast<float>(y), Width, static_cast<float>(y) + 40);
    }
}

// At every display scale: wider edges and a larger ball change more pixels
// round their ends, and the partial clear must restore them all.
class PartialClears : public ::testing::TestWithParam<double> { };

TEST_P(PartialClears, MatchFullClearsFrameAfterFrame)
{
    const SceneScale scale = SceneScaleAt(static_cast<std::int32_t>(GetParam() * 96));
    DibPictureBox background;
    MakeBackground(background);
    DibPictureBox partial;
    DibPictureBox full;
    for (DibPictureBox* box : { &partial, &full }) {
        box->Resize(Width, Height);
        box->SetBackdropFrom(background);
    }
    ASSERT_EQ(DifferingPixels(partial.Image(), background.Image()), 0) << "the backdrop shows at once";

    CubeScene scene;
    InitCube(scene);
    for (DibPictureBox* box : { &partial, &full })
        box->SetDrawWidth(scale.EdgeWidth);
    BoxCanvas partialCanvas(partial, false, scale.Ball);
    BoxCanvas fullCanvas(full, true, scale.Ball);
    // The cube walks off the left and bottom edges and back, so clipped
    // drawing and restores at the image border are covered too.
    int offsetX = 0;
    int offsetY = 0;
    int stepX = -7;
    int stepY = 5;
    for (int frame = 0; frame < 200; ++frame) {
        AdvanceAngles(scene);
        const Mat4 view = BuildViewMatrix(scene.Angles);
        const ScenePlacement placement { Width / 2, Height / 2, static_cast<std::int16_t>(offsetX),
            static_cast<std::int16_t>(offsetY), scale.CubeFactor };
        partialCanvas.ballAt = fullCanvas.ballAt = BallTopLeft(placement.CenterX, placement.CenterY,
            placement.BallOffsetX, placement.BallOffsetY, scale.Ball.Half);
        DrawScene(scene.Vertices, scene.Edges, view, placement, partialCanvas);
        DrawScene(scene.Vertices, scene.Edges, view, placement, fullCanvas);
        ASSERT_EQ(DifferingPixels(partial.Image(), full.Image()), 0) << "frame " << frame << " at scale " << GetParam();
        offsetX += stepX;
        offsetY += stepY;
        if (offsetX < -Width / 2 - 20 || offsetX > Width / 2 + 20)
            stepX = -stepX;
        if (offsetY < -Height / 2 - 20 || offsetY > Height / 2 + 20)
            stepY = -stepY;
    }
    // And the drawing really changed the image.
    EXPECT_GT(DifferingPixels(partial.Image(), background.Image()), 100);
}

INSTANTIATE_TEST_SUITE_P(DibPictureBox, PartialClears, ::testing::Values(1.0, 1.5, 2.0, 3.0));

TEST(DibPictureBox, NewBackdropReplacesTheWholeImage)
{
    DibPictureBox first;
    first.Resize(Width, Height);
    DibPictureBox second;
    MakeBackground(second);
    DibPictureBox display;
    display.Resize(Width, Height);
    display.SetBackdropFrom(first);
    display.SetLineColour({ 255, 255, 255 });
    display.Line(10, 10, 300, 200);
    display.SetBackdropFrom(second);
    EXPECT_EQ(DifferingPixels(display.Image(), second.Image()), 0);
    display.Line(10, 10, 300, 200);
    display.Clear();
    EXPECT_EQ(DifferingPixels(display.Image(), second.Image()), 0);
}

// A box whose backdrop is another box's image itself shows, clear after
// clear, exactly what a box with a copy of that image shows, a change of the
// picture in the middle included; and a picture drawn into the backdrop
// shows whole at the next clear, never in parts, even when the box is not
// told of the change.
TEST(DibPictureBox, ASharedBackdropShowsWhatACopyShows)
{
    DibPictureBox background;
    MakeBackground(background);
    DibPictureBox copied;
    DibPictureBox shared;
    shared.ShareBackdropOf(&background);
    for (DibPictureBox* box : { &copied, &shared }) {
        box->Resize(Width, Height);
        box->SetBackdropFrom(background);
    }
    EXPECT_FALSE(shared.OwnBackdrop()) << "no image of its own for the backdrop";
    EXPECT_TRUE(copied.OwnBackdrop());
    ASSERT_EQ(DifferingPixels(shared.Image(), background.Image()), 0);

    DibPictureBox next;
    next.SetBackColour({ 20, 200, 40 });
    next.Resize(Width / 2, Height / 2);
    CubeScene scene;
    InitCube(scene);
    BoxCanvas copiedCanvas(copied, false);
    BoxCanvas sharedCanvas(shared, false);
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 30) {
            // A picture change: a new picture drawn into the background, then
            // the backdrop refreshed.
            background.Blit(40, 30, next.Width(), next.Height(), next, 0, 0, RasterOp::SrcCopy);
            for (DibPictureBox* box : { &copied, &shared })
                box->SetBackdropFrom(background);
            ASSERT_EQ(DifferingPixels(shared.Image(), background.Image()), 0) << "the new picture at once";
        }
        AdvanceAngles(scene);
        const Mat4 view = BuildViewMatrix(scene.Angles);
        const ScenePlacement placement { Width / 2, Height / 2, static_cast<std::int16_t>(frame * 3),
            static_cast<std::int16_t>(frame * 2) };
        copiedCanvas.ballAt = sharedCanvas.ballAt
            = BallTopLeft(placement.CenterX, placement.CenterY, placement.BallOffsetX, placement.BallOffsetY);
        DrawScene(scene.Vertices, scene.Edges, view, placement, copiedCanvas);
        DrawScene(scene.Vertices, scene.Edges, view, placement, sharedCanvas);
        ASSERT_EQ(DifferingPixels(shared.Image(), copied.Image()), 0) << "frame " << frame;
    }

    // A picture drawn into the background while the cube moves, and no
    // refresh: the next clear restores all of the new picture, not just where
    // the cube was.
    background.SetStretchMode(StretchMode::ColorOnColor);
    background.StretchBltFrom(next, next.Width(), next.Height(), 0, 0, Width, Height);
    shared.SetLineColour({ 255, 255, 255 });
    shared.Line(10, 10, 60, 40);
    shared.Clear();
    EXPECT_EQ(DifferingPixels(shared.Image(), background.Image()), 0);

    // Back to a copy: a later draw into the background no longer shows.
    shared.ShareBackdropOf(nullptr);
    shared.SetBackdropFrom(background);
    EXPECT_TRUE(shared.OwnBackdrop());
    background.Resize(Width, Height + 1);
    shared.Line(10, 10, 60, 40);
    shared.Clear();
    EXPECT_EQ(shared.Image().Pixel(5, 5), 0x14C828u) << "the copy, not the resized background";
}

TEST(DibPictureBox, TheSharedBackdropsLinkEndsWithEitherBox)
{
    DibPictureBox display;
    display.SetBackColour({ 0, 0, 255 });
    display.Resize(8, 8);
    {
        DibPictureBox background;
        background.Resize(8, 8);
        display.ShareBackdropOf(&background);
        display.SetBackdropFrom(background);
        EXPECT_EQ(display.Image().Pixel(3, 3), 0u);
    }
    display.Line(0, 0, 7, 7);
    display.Clear();
    EXPECT_EQ(display.Image().Pixel(3, 3), 0x0000FFu) << "no backdrop left: the back colour";

    DibPictureBox background;
    background.Resize(8, 8);
    {
        DibPictureBox gone;
        gone.ShareBackdropOf(&background);
    }
    background.Line(0, 0, 7, 7); // would mark the gone box
    SUCCEED();
}

TEST(DibPictureBox, ResizeFillsWithTheBackColour)
{
    DibPictureBox box;
    box.SetBackColour({ 0, 0, 0 });
    box.Resize(64, 48);
    EXPECT_EQ(box.Image().Width(), 64);
    EXPECT_EQ(box.Image().Height(), 48);
    EXPECT_EQ(box.Image().Pixel(0, 0), 0u);
    EXPECT_EQ(box.Image().Pixel(63, 47), 0u);
    box.SetLineColour({ 200, 200, 200 });
    box.Line(0, 5, 63, 5);
    EXPECT_EQ(box.Image().Pixel(30, 5), 0xC8C8C8u);
    box.Clear();
    EXPECT_EQ(box.Image().Pixel(30, 5), 0u) << "without a backdrop a clear restores the back colour";
}

}
}
