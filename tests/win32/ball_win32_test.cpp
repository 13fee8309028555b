// The ball on the real drawing path: its GDI painting and mask at each display scale, the composite over a
// picture and its clipping, the GDI objects over thousands of paintings, and the clock-seeded random numbers.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "platform/win32/clock_random.h"
#include "platform/win32/dib_picture_box.h"
#include "saver/ball.h"

#include "support/saver_setup.h"
#include "win32/picture_box_fixture.h"

namespace vantrel::win32 {
namespace {

constexpr std::uint32_t White = 0xFFFFFF;

// The ten base colours of the program's table, red, green and blue.
std::vector<std::array<std::int16_t, 3>> BaseColours()
{
    std::vector<std::array<std::int16_t, 3>> colours;
    for (const BallColour& colour : BallPalette)
        colours.push_back({ colour.Red, colour.Green, colour.Blue });
    return colours;
}

using test::MakeBox;
using test::Packed;
using test::PixelsOf;

// The box starts white because the painter only has to supply the black disc; the corners keep the
// white that SrcAnd needs.
void MakeMask(DibPictureBox& mask)
{
    MakeBox(mask, BallSize, BallSize, { 255, 255, 255 });
    PaintBallMask(mask.Context());
}

// The ball at a display scale s: its square of round(72 s) pixels.
struct DisplayScale {
    double Scale;
    std::int32_t Size;
    std::int32_t Half() const { return Size / 2; }
};

// 100 % and the scaled displays.
const DisplayScale DisplayScales[]
    = { { 1.0, 72 }, { 1.25, 90 }, { 1.5, 108 }, { 1.75, 126 }, { 2.0, 144 }, { 3.0, 216 } };

std::string ScaleName(const ::testing::TestParamInfo<DisplayScale>& info)
{
    return "At" + std::to_string(static_cast<int>(info.param.Scale * 100)) + "Percent";
}

// The pixels PaintBall sets: painted once over black and once over white,
// a pixel it sets reads the same in both.
std::vector<bool> PaintedPixels(const std::array<std::int16_t, 3>& colour, const DisplayScale& at)
{
    DibPictureBox overBlack;
    DibPictureBox overWhite;
    MakeBox(overBlack, at.Size, at.Size, { 0, 0, 0 });
    MakeBox(overWhite, at.Size, at.Size, { 255, 255, 255 });
    PaintBall(overBlack.Context(), colour[0], colour[1], colour[2], at.Scale);
    PaintBall(overWhite.Context(), colour[0], colour[1], colour[2], at.Scale);
    const auto black = PixelsOf(overBlack.Image());
    const auto white = PixelsOf(overWhite.Image());
    std::vector<bool> painted(black.size());
    for (std::size_t i = 0; i < black.size(); ++i)
        painted[i] = black[i] == white[i];
    return painted;
}

// The ball and its mask at each display scale: painted at round(72 s), so
// that on a scaled display they look as they do at 100 %.
class BallAtEachScale : public ::testing::TestWithParam<DisplayScale> { };

// The mask's disc is exactly the disc of step 0 and holds every pixel the
// painter sets, in every base colour.
TEST_P(BallAtEachScale, EveryPixelThePainterSetsIsInsideTheMasksBlackDisc)
{
    const DisplayScale at = GetParam();
    ASSERT_EQ(BallMeasuresAt(at.Scale).Size, at.Size);
    const int last = at.Size - 1;
    DibPictureBox mask;
    MakeBox(mask, at.Size, at.Size, { 255, 255, 255 });
    PaintBallMask(mask.Context());
    const auto maskPixels = PixelsOf(mask.Image());
    int black = 0;
    for (std::uint32_t p : maskPixels) {
        ASSERT_TRUE(p == 0 || p == White) << "the mask has two colours";
        black += p == 0;
    }
    std::printf("black pixels of the mask at %g: %d\n", at.Scale, black);
    // A raster disc touching the four sides of the square: pi r^2 pixels,
    // less 4 % or more 3 % for its staircase edge (at 100 %, radius 36: 3909 to 4193).
    const double disc = 3.14159265 * at.Half() * at.Half();
    EXPECT_GT(black, disc * 0.96);
    EXPECT_LT(black, disc * 1.03);
    for (int x : { 0, last })
        EXPECT_EQ(mask.Image().Pixel(x, at.Half()), 0u) << "touches the side at column " << x;
    for (int y : { 0, last })
        EXPECT_EQ(mask.Image().Pixel(at.Half(), y), 0u) << "touches the side at row " << y;
    EXPECT_EQ(mask.Image().Pixel(0, 0), White);
    EXPECT_EQ(mask.Image().Pixel(last, last), White);

    const auto colours = BaseColours();
    ASSERT_EQ(colours.size(), 10u);
    for (const auto& colour : colours) {
        const std::vector<bool> painted = PaintedPixels(colour, at);
        int outside = 0;
        int uncovered = 0;
        for (std::size_t i = 0; i < painted.size(); ++i) {
            outside += painted[i] && maskPixels[i] != 0;
            uncovered += !painted[i] && maskPixels[i] == 0;
        }
        EXPECT_EQ(outside, 0) << "painted pixels outside the mask's disc, colour " << colour[0] << "-" << colour[1]
                              << "-" << colour[2];
        EXPECT_EQ(uncovered, 0) << "the mask's disc is exactly the disc of step 0";
    }
}

TEST_P(BallAtEachScale, RimInTheBaseColourHighlightWhiteAndRepaintsLeaveNoTrace)
{
    const DisplayScale at = GetParam();
    const int last = at.Size - 1;
    for (const auto& colour : BaseColours()) {
        DibPictureBox ball;
        MakeBox(ball, at.Size, at.Size, { 0, 0, 0 });
        PaintBall(ball.Context(), colour[0], colour[1], colour[2], at.Scale);
        const std::uint32_t base = Packed(MakeRgb(colour[0], colour[1], colour[2]));
        EXPECT_EQ(ball.Image().Pixel(last, at.Half()), base) << "the rim is the base colour, on the right";
        EXPECT_EQ(ball.Image().Pixel(at.Half(), at.Size - 2), base) << "and at the bottom";
        EXPECT_EQ(ball.Image().Pixel(at.Half() / 2 + 1, at.Half() / 2 + 1), White)
            << "the highlight is white, above and left of the centre";
        EXPECT_EQ(ball.Image().Pixel(0, 0), 0u) << "the corners stay black";
        EXPECT_EQ(ball.Image().Pixel(last, last), 0u);
    }

    DibPictureBox ball;
    MakeBox(ball, at.Size, at.Size, { 0, 0, 0 });
    PaintBall(ball.Context(), 0, 0, 88, at.Scale);
    EXPECT_EQ(ball.Image().Pixel(last, at.Half()), 0x000058u) << "the rim is the base colour";
    const auto first = PixelsOf(ball.Image());
    PaintBall(ball.Context(), 0, 0, 88, at.Scale);
    EXPECT_EQ(PixelsOf(ball.Image()), first) << "the same colour again gives the same picture";

    PaintBall(ball.Context(), 82, 26, 0, at.Scale);
    DibPictureBox fresh;
    MakeBox(fresh, at.Size, at.Size, { 0, 0, 0 });
    PaintBall(fresh.Context(), 82, 26, 0, at.Scale);
    EXPECT_EQ(PixelsOf(ball.Image()), PixelsOf(fresh.Image())) << "no trace of the earlier colour";
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, BallAtEachScale, ::testing::ValuesIn(DisplayScales), ScaleName);

// Passes every call on to a box's context and keeps the brushes it made.
class BrushWatch final : public DrawingContext {
public:
    explicit BrushWatch(DrawingContext& inner)
        : m_inner(inner)
    {
    }
    std::vector<Object> created;
    std::int32_t InnerWidth() const noexcept override { return m_inner.InnerWidth(); }
    std::int32_t InnerHeight() const noexcept override { return m_inner.InnerHeight(); }
    Object NullPen() noexcept override { return m_inner.NullPen(); }
    Object CreateSolidBrush(Rgb colour) noexcept override
    {
        const Object brush = m_inner.CreateSolidBrush(colour);
        created.push_back(brush);
        return brush;
    }
    Object Select(Object object) noexcept override { return m_inner.Select(object); }
    void Release(Object object) noexcept override { m_inner.Release(object); }
    void Circle(std::int32_t x, std::int32_t y, std::int32_t radius) noexcept override { m_inner.Circle(x, y, radius); }
    void Edge(
        std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, EdgeStyle style) noexcept override
    {
        m_inner.Edge(left, top, right, bottom, style);
    }

private:
    // Not owned: the box whose context this is must outlive the watch.
    DrawingContext& m_inner;
};

TEST(BallPainting, EveryBrushIsDeletedAndThePenAndBrushPutBack)
{
    DibPictureBox ball;
    MakeBox(ball, BallSize, BallSize, { 0, 0, 0 });
    HDC dc = ball.Image().Dc();
    // The handles selected before any painting. Finding the same ones afterwards shows that the
    // painter put them back, which also matters for deletion, as GDI does not delete a brush that
    // is still selected into a device context.
    const HGDIOBJ penBefore = GetCurrentObject(dc, OBJ_PEN);
    const HGDIOBJ brushBefore = GetCurrentObject(dc, OBJ_BRUSH);
    const auto colours = BaseColours();
    for (int i = 0; i < 200; ++i) {
        BrushWatch watch(ball.Context());
        const auto& c = colours[static_cast<std::size_t>(i) % colours.size()];
        PaintBall(watch, c[0], c[1], c[2]);
        // An empty list would let the check for live brushes pass without testing anything, so the
        // exact number made is asserted first.
        ASSERT_EQ(watch.created.size(), 64u);
        // GetObjectType answers 0 for a handle that no longer names an object, so the sum counts
        // the brushes not deleted.
        int live = 0;
        for (DrawingContext::Object brush : watch.created)
            live += GetObjectType(reinterpret_cast<HGDIOBJ>(brush)) != 0;
        ASSERT_EQ(live, 0) << "painting " << i << " left brushes alive";
        ASSERT_EQ(GetCurrentObject(dc, OBJ_PEN), penBefore);
        ASSERT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brushBefore);
    }
    EXPECT_EQ(ball.Context().HeldBrushes(), 0u);
}

TEST(BallPainting, GdiObjectsStayFlatOverThousandsOfBounces)
{
    // On a screen 80 pixels square the ball turns every few frames.
    test::SaverSetup saver(80, 80);
    ASSERT_TRUE(saver.Start());
    auto& window = saver.window;
    auto& form = saver.form;
    ShowWindow(window.Handle(), SW_HIDE);
    for (int i = 0; i < 20; ++i)
        form.OnFrameTick();
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    int bounces = 0;
    for (int i = 0; i < 6000; ++i) {
        const BallFields was = form.Ball();
        form.OnFrameTick();
        bounces += form.Ball().StepX != was.StepX || form.Ball().StepY != was.StepY;
    }
    const DWORD after = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // Wine 8 and 10 answer 0 for every process; Windows counts.
    std::printf(
        "%d bounces; GDI objects of the process (GetGuiResources): %lu before, %lu after\n", bounces, before, after);
    EXPECT_GE(bounces, 1000);
    EXPECT_EQ(after, before);
    EXPECT_EQ(static_cast<DibPictureBox&>(window.BallSprite()).Context().HeldBrushes(), 0u);
}

// The composite of a frame: mask with SRCAND, ball with SRCINVERT, at a
// top-left corner, over a box showing a picture.
struct Composite {
    DibPictureBox picture;
    DibPictureBox display;
    DibPictureBox ball;
    DibPictureBox mask;

    Composite(int width, int height, Rgb colour)
    {
        MakeBox(picture, width, height, colour);
        MakeBox(display, width, height, { 0, 0, 0 });
        display.SetBackdropFrom(picture);
        // The ball's box must be black outside the disc: SrcInvert is an exclusive or, and only 0
        // leaves the picture there as it is.
        MakeBox(ball, BallSize, BallSize, { 0, 0, 0 });
        PaintBall(ball.Context(), 0, 48, 62);
        MakeMask(mask);
    }
    void Draw(int left, int top)
    {
        // The order matters. Over orange 0xC87828 a corner gives 0xC87828 & 0xFFFFFF, then ^ 0,
        // which is orange again; inside the disc & 0 gives 0, then ^ ball gives the ball's own
        // colour. With the ball drawn first, the mask would black it out.
        display.Blit(left, top, BallSize, BallSize, mask, 0, 0, RasterOp::SrcAnd);
        display.Blit(left, top, BallSize, BallSize, ball, 0, 0, RasterOp::SrcInvert);
    }
    // What the display must show with the ball at (left, top).
    std::uint32_t Expected(int x, int y, int left, int top, std::uint32_t back) const
    {
        // Display coordinates become coordinates in the ball's square: with the ball at (100, 60),
        // display pixel (171, 96) is ball pixel (71, 36). Outside the square the picture must
        // show.
        const int bx = x - left;
        const int by = y - top;
        if (bx < 0 || by < 0 || bx >= BallSize || by >= BallSize)
            return back;
        return mask.Image().Pixel(bx, by) == 0 ? ball.Image().Pixel(bx, by) : back;
    }
    // Goes over the whole display and not just the ball's square, so a stray pixel anywhere is
    // counted.
    int Mismatches(int left, int top, std::uint32_t back) const
    {
        int count = 0;
        for (int y = 0; y < display.Image().Height(); ++y)
            for (int x = 0; x < display.Image().Width(); ++x)
                count += display.Image().Pixel(x, y) != Expected(x, y, left, top, back);
        return count;
    }
};

TEST(BallComposite, CornersShowThePictureAndTheDiscShowsTheBall)
{
    const Rgb orange { 200, 120, 40 };
    Composite frame(300, 200, orange);
    frame.Draw(100, 60);
    EXPECT_EQ(frame.Mismatches(100, 60, Packed(orange)), 0);
    EXPECT_EQ(frame.display.Image().Pixel(100, 60), Packed(orange)) << "a corner is transparent, not black";
    EXPECT_EQ(frame.display.Image().Pixel(100 + 71, 60 + 36), 0x00303Eu) << "the rim";
    // The next clear takes the ball away again.
    frame.display.Clear();
    EXPECT_EQ(frame.Mismatches(-1000, -1000, Packed(orange)), 0);
}

TEST(BallComposite, APartlyOffScreenBallIsClippedAndLeavesTheRestUntouched)
{
    const Rgb teal { 30, 140, 150 };
    struct Place {
        int left, top;
    };
    // Beyond each edge by up to 3 pixels, and far into a corner.
    const Place places[]
        = { { -3, 50 }, { 300 - 69, 80 }, { 120, -3 }, { 40, 200 - 69 }, { -40, -50 }, { 300 - 20, 200 - 30 } };
    for (const Place& at : places) {
        Composite frame(300, 200, teal);
        frame.Draw(at.left, at.top);
        EXPECT_EQ(frame.Mismatches(at.left, at.top, Packed(teal)), 0) << at.left << "," << at.top;
        frame.display.Clear();
        EXPECT_EQ(frame.Mismatches(-1000, -1000, Packed(teal)), 0) << "cleared " << at.left << "," << at.top;
    }
}

// The saver's own frames over a non-black picture: the window is hidden and
// Display's backdrop is replaced by a solid colour after the load step.
TEST(BallComposite, SaverFramesKeepThePictureOutsideTheMasksDisc)
{
    test::SaverSetup saver(320, 240);
    ASSERT_TRUE(saver.Start());
    auto& window = saver.window;
    auto& form = saver.form;
    ShowWindow(window.Handle(), SW_HIDE);
    const Rgb violet { 150, 60, 200 };
    DibPictureBox picture;
    MakeBox(picture, 320, 240, violet);
    window.Display().SetBackdropFrom(picture);

    auto& display = static_cast<DibPictureBox&>(window.Display());
    const auto& mask = static_cast<DibPictureBox&>(window.BallMask()).Image();
    int cornerPixels = 0;
    int cornerPicture = 0;
    int cornerWrong = 0;
    int discWrong = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const BallCorner at = BallTopLeft(
            form.Measures().CenterX, form.Measures().CenterY, form.Ball().BallOffsetX, form.Ball().BallOffsetY);
        const std::vector<std::uint32_t> ballBefore
            = PixelsOf(static_cast<DibPictureBox&>(window.BallSprite()).Image());
        form.OnFrameTick();
        for (int by = 0; by < BallSize; ++by)
            for (int bx = 0; bx < BallSize; ++bx) {
                const int x = at.Left + bx;
                const int y = at.Top + by;
                if (x < 0 || y < 0 || x >= 320 || y >= 240)
                    continue;
                const std::uint32_t p = display.Image().Pixel(x, y);
                const bool grey = ((p >> 16) & 0xFF) == ((p >> 8) & 0xFF) && ((p >> 8) & 0xFF) == (p & 0xFF);
                if (mask.Pixel(bx, by) != 0) {
                    // Outside the disc: the picture, or a cube edge (grey, 55 and up).
                    ++cornerPixels;
                    cornerPicture += p == Packed(violet);
                    cornerWrong += p != Packed(violet) && !(grey && (p & 0xFF) >= 55);
                } else {
                    // Inside: the ball as it was before this frame's recolour, or a near edge.
                    const std::uint32_t ballPixel = ballBefore[static_cast<std::size_t>(by) * BallSize + bx];
                    discWrong += p != ballPixel && !(grey && (p & 0xFF) >= 200);
                }
            }
    }
    EXPECT_EQ(cornerWrong, 0) << "no corner pixel is black or mixed with the ball";
    EXPECT_EQ(discWrong, 0);
    EXPECT_GT(cornerPicture, cornerPixels * 9 / 10) << "the picture shows through the corners";
}

TEST(ClockRandom, BackToBackReseedsDrawDifferentValues)
{
    ClockRandom random;
    int repeated = 0;
    std::set<int> colours;
    std::set<int> directions;
    for (int i = 0; i < 500; ++i) {
        random.Reseed();
        const float first = random.NextUnit();
        random.Reseed();
        const float second = random.NextUnit();
        repeated += first == second;
        ASSERT_GE(first, 0.0f);
        ASSERT_LT(first, 1.0f);
        colours.insert(DrawColourIndex(first));
        directions.insert(DrawDirection(second));
    }
    EXPECT_LE(repeated, 5) << "two reseeds a moment apart must not read the same clock value";
    EXPECT_EQ(colours.size(), 10u);
    EXPECT_EQ(directions.size(), 4u);
}

}
}
