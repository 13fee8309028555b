// Copies between picture boxes: unscaled block copies and colour-on-colour
// stretches land on exactly the destination rectangle, clipped to the
// image, and a stretch only ever repeats or drops whole source pixels.
#include <gtest/gtest.h>

#include <set>

#include "platform/win32/dib_picture_box.h"
#include "saver/cube_scene.h"

namespace vantrel::win32 {
namespace {

// Gives source boxes colours that encode each pixel's coordinates, copies them into target boxes
// and reads the targets back to find where the copy landed and which source pixel it shows.
// FillCoded paints the encoding and Coded computes it, so an expected colour needs no lookup in
// the source. Painted takes black for untouched, which relies on a freshly resized box being
// black. The last test drives the cube renderer through a canvas and compares two boxes, frame by
// frame, that differ only in how much they clear.
constexpr std::uint32_t Black = 0x000000;

// A box whose pixel (x, y) has a colour of its own: x in red and green, y in blue.
void FillCoded(DibPictureBox& box, int width, int height)
{
    box.Resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // y has the low byte to itself, so codes stay distinct only while y is below 256; x
            // starts at bit 8. Pixel (7, 9) gives 0x000709: red 0, green 7, blue 9.
            const std::uint32_t c = (static_cast<std::uint32_t>(x) << 8) | static_cast<std::uint32_t>(y);
            box.SetLineColour(MakeRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
            // One step to the right per pixel. Going left to right, any paint on the end point is
            // overwritten by the next x, and at the last x the end point lies outside the box.
            box.Line(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x) + 1, static_cast<float>(y));
        }
}

std::uint32_t Coded(int x, int y) { return (static_cast<std::uint32_t>(x) << 8) | static_cast<std::uint32_t>(y); }

// The bounding rectangle of the pixels that are not black.
RECT Painted(const Dib& image)
{
    // Starts inside out, so the first coloured pixel sets all four sides. An all-black image
    // returns it unchanged, with right below left, which IsRectEmpty reports as empty.
    RECT r { image.Width(), image.Height(), 0, 0 };
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != Black) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                // Right and bottom are exclusive, as RECT has them, hence the + 1.
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

TEST(PictureCopy, BlockCopiesLandUnscaledAndAreClipped)
{
    DibPictureBox source;
    FillCoded(source, 40, 30);
    // Checks the encoding itself first, since the later comparisons mean nothing if the source was
    // painted wrongly.
    ASSERT_EQ(source.Image().Pixel(7, 9), Coded(7, 9));
    struct Case {
        int x, y;
        RECT painted;
    };
    // Expected is the 40 x 30 block moved to (x, y) and cut to the 100 x 80 target: at (-15, -4)
    // it ends at 40 - 15 = 25 and 30 - 4 = 26; at (90, 60) it would reach 130 and 90 and is cut to
    // 100 and 80.
    const Case cases[] = { { 10, 20, { 10, 20, 50, 50 } }, { -15, -4, { 0, 0, 25, 26 } }, { 90, 60, { 90, 60, 100, 80 } } };
    for (const Case& c : cases) {
        DibPictureBox target;
        target.Resize(100, 80);
        target.Blit(c.x, c.y, 40, 30, source, 0, 0, RasterOp::SrcCopy);
        const RECT painted = Painted(target.Image());
        EXPECT_TRUE(EqualRect(&painted, &c.painted)) << c.x << "," << c.y << ": " << painted.left << ","
                                                     << painted.top << " " << painted.right << "," << painted.bottom;
        // One pixel inside the visible corner, because source pixel (0, 0) is itself coded black.
        // For (-15, -4) this is target (1, 1), which must show source (16, 5).
        const int x = std::max(c.x, 0) + 1, y = std::max(c.y, 0) + 1;
        EXPECT_EQ(target.Image().Pixel(x, y), Coded(x - c.x, y - c.y));
    }
}

TEST(PictureCopy, ColourOnColourStretchesRepeatWholePixelsOntoTheExactRectangle)
{
    DibPictureBox source;
    FillCoded(source, 40, 30);
    std::set<std::uint32_t> sourceColours;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            sourceColours.insert(source.Image().Pixel(x, y));

    struct Case {
        int x, y, width, height;
        RECT painted;
    };
    // Expected is x, y, x + width, y + height, cut to the 128 x 120 target; in the third case the
    // bottom is 110 - 7 = 103.
    const Case cases[] = {
        { 0, 0, 128, 96, { 0, 0, 128, 96 } },     // enlarged 3.2 both ways
        { 13, 5, 57, 71, { 13, 5, 70, 76 } },     // each axis on its own
        { 0, -7, 128, 110, { 0, 0, 128, 103 } },  // cut at the top
        { 20, 10, 17, 13, { 20, 10, 37, 23 } },   // reduced
    };
    for (const Case& c : cases) {
        DibPictureBox target;
        target.Resize(128, 120);
        target.SetStretchMode(StretchMode::ColorOnColor);
        target.StretchBltFrom(source, 40, 30, c.x, c.y, c.width, c.height);
        const RECT painted = Painted(target.Image());
        EXPECT_TRUE(EqualRect(&painted, &c.painted)) << c.width << "x" << c.height << ": " << painted.left << ","
                                                     << painted.top << " " << painted.right << "," << painted.bottom;
        int foreign = 0;
        for (LONG y = painted.top; y < painted.bottom; ++y)
            for (LONG x = painted.left; x < painted.right; ++x)
                foreign += sourceColours.count(target.Image().Pixel(x, y)) == 0;
        EXPECT_EQ(foreign, 0) << "no blended pixel, " << c.width << "x" << c.height;
    }
    // Enlarged, the corners are the source's corners.
    DibPictureBox target;
    target.Resize(128, 96);
    target.SetStretchMode(StretchMode::ColorOnColor);
    target.StretchBltFrom(source, 40, 30, 0, 0, 128, 96);
    EXPECT_EQ(target.Image().Pixel(0, 0), Coded(0, 0));
    // The scale is 128 / 40 = 3.2, so 127 / 3.2 = 39.7 and 95 / 3.2 = 29.7; dropping the fractions
    // gives the source's last pixel (39, 29).
    EXPECT_EQ(target.Image().Pixel(127, 95), Coded(39, 29));
}

TEST(PictureCopy, CopiesFromAnEmptyBoxOrOfNoSizeChangeNothing)
{
    // Never resized, so it has no picture to copy from.
    DibPictureBox empty;
    DibPictureBox source;
    FillCoded(source, 4, 4);
    DibPictureBox target;
    target.Resize(20, 20);
    target.Blit(0, 0, 10, 10, empty, 0, 0, RasterOp::SrcCopy);
    target.StretchBltFrom(empty, 0, 0, 0, 0, 20, 20);
    target.StretchBltFrom(source, 4, 4, 0, 0, 0, 20);
    target.StretchBltFrom(source, 9, 9, 0, 0, 20, 20); // more than the source holds
    target.Blit(2, 2, 0, 5, source, 0, 0, RasterOp::SrcCopy);
    // All five calls went to the same target, so one look at the end covers them together.
    const RECT painted = Painted(target.Image());
    EXPECT_TRUE(IsRectEmpty(&painted));
}

// A frame whose event pump puts a new backdrop in place, as a slideshow tick
// dispatched there does.
class SwappingCanvas final : public FrameCanvas {
public:
    // Takes the address of the caller's pointer, so the test can choose a new backdrop between
    // frames without touching the canvas. Both box and pointer are borrowed and must outlive it.
    SwappingCanvas(DibPictureBox& box, bool fullClear, const DibPictureBox* const* next)
        : m_box(box)
        , m_fullClear(fullClear)
        , m_next(next)
    {
    }
    void PumpEvents() override
    {
        // Null means keep the present backdrop; while the pointer is set, each pump puts that
        // backdrop in again.
        if (*m_next)
            m_box.SetBackdropFrom(**m_next);
    }
    void Clear() override
    {
        // Has to come before the box's Clear, which then treats the whole box as drawn on; this
        // makes the canvas the reference for the one that clears in part.
        if (m_fullClear)
            m_box.MarkAllDrawn();
        m_box.Clear();
    }
    void SetLineColour(Rgb colour) override { m_box.SetLineColour(colour); }
    void DrawLine(float x1, float y1, float x2, float y2) override { m_box.Line(x1, y1, x2, y2); }
    void CompositeBall() override { }
    void MoveBall() override { }

private:
    DibPictureBox& m_box;
    bool m_fullClear;
    const DibPictureBox* const* m_next;
};

int DifferingPixels(const Dib& a, const Dib& b)
{
    int count = 0;
    // The range is taken from a, so b must be at least as large.
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            count += a.Pixel(x, y) != b.Pixel(x, y);
    return count;
}

TEST(PictureCopy, ABackdropChangedInsideAFrameShowsInFullInThatFrame)
{
    DibPictureBox first, second;
    FillCoded(first, 200, 150);
    second.Resize(200, 150);
    second.SetStretchMode(StretchMode::ColorOnColor);
    // Doubles the picture and shifts it by 50, which still covers the whole box but changes its
    // pixels: (5, 5) now comes from about 55 / 2 = 27 on each axis, so the two backdrops can be
    // told apart there.
    second.StretchBltFrom(first, 200, 150, -50, -50, 400, 300);
    DibPictureBox partial, full;
    for (DibPictureBox* box : { &partial, &full }) {
        box->Resize(200, 150);
        box->SetBackdropFrom(first);
    }
    const DibPictureBox* next = nullptr;
    // Both canvases read the same pointer, so both boxes change backdrop in the same frame.
    SwappingCanvas partialCanvas(partial, false, &next);
    SwappingCanvas fullCanvas(full, true, &next);
    CubeScene scene;
    InitCube(scene);
    for (int frame = 0; frame < 40; ++frame) {
        // Set for single frames only: the second backdrop comes in at frame 20 and the first
        // returns at frame 30, with cube frames before, between and after.
        next = frame == 20 ? &second : (frame == 30 ? &first : nullptr);
        AdvanceAngles(scene);
        // Computed once and used for both boxes, so a difference can only come from clearing and
        // backdrop handling.
        const Mat4 view = BuildViewMatrix(scene.Angles);
        DrawScene(scene.Vertices, scene.Edges, view, { 100, 75, 0, 0 }, partialCanvas);
        DrawScene(scene.Vertices, scene.Edges, view, { 100, 75, 0, 0 }, fullCanvas);
        ASSERT_EQ(DifferingPixels(partial.Image(), full.Image()), 0) << "frame " << frame;
        if (frame == 20) {
            EXPECT_EQ(partial.Image().Pixel(5, 5), second.Image().Pixel(5, 5)) << "the new backdrop is shown";
        }
    }
    // Away from the cube the frame shows the backdrop of frame 30.
    EXPECT_EQ(partial.Image().Pixel(5, 5), first.Image().Pixel(5, 5));
    EXPECT_EQ(partial.Image().Pixel(195, 145), first.Image().Pixel(195, 145));
}

}
}
