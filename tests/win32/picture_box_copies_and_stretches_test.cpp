// Copies between picture boxes: block copies and colour-on-colour stretches land on exactly the target
// rectangle, clipped to the image, and a stretch repeats or drops whole source pixels, never blends them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "win32/picture_box_fixture.h"

namespace vantrel::win32 {
namespace {

using test::Coded;
using test::MakeBox;
using test::Packed;
using test::Painted;
using test::Row;

constexpr Rgb Blue { 0, 0, 255 };
constexpr std::uint32_t B = 0x000000; // the stripes' black and white
constexpr std::uint32_t W = 0xFFFFFF;

std::string Corners(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + ","
        + std::to_string(r.bottom);
}

TEST(PictureBoxCopies, BlockCopiesLandUnscaledAndAreClipped)
{
    DibPictureBox source;
    test::FillCoded(source, 40, 30);
    ASSERT_EQ(source.Image().Pixel(7, 9), Coded(7, 9));
    struct Case {
        int x, y;
        RECT painted;
    };
    const Case cases[]
        = { { 10, 20, { 10, 20, 50, 50 } }, { -15, -4, { 0, 0, 25, 26 } }, { 90, 60, { 90, 60, 100, 80 } } };
    for (const Case& c : cases) {
        DibPictureBox target;
        target.Resize(100, 80);
        target.Blit(c.x, c.y, 40, 30, source, 0, 0, RasterOp::SrcCopy);
        const RECT painted = Painted(target.Image());
        EXPECT_TRUE(EqualRect(&painted, &c.painted)) << c.x << "," << c.y << ": " << Corners(painted);
        const int x = std::max(c.x, 0) + 1, y = std::max(c.y, 0) + 1;
        EXPECT_EQ(target.Image().Pixel(x, y), Coded(x - c.x, y - c.y));
    }
}

TEST(PictureBoxCopies, CopiesFromAnEmptyBoxOrOfNoSizeChangeNothing)
{
    DibPictureBox empty;
    DibPictureBox source;
    test::FillCoded(source, 4, 4);
    DibPictureBox target;
    MakeBox(target, 20, 20, Blue);
    target.Blit(0, 0, 10, 10, empty, 0, 0, RasterOp::SrcCopy);
    target.StretchBltFrom(empty, 0, 0, 0, 0, 20, 20);
    target.StretchBltFrom(source, 4, 4, 0, 0, 0, 20);
    target.StretchBltFrom(source, 9, 9, 0, 0, 20, 20); // more than the source holds
    target.Blit(2, 2, 0, 5, source, 0, 0, RasterOp::SrcCopy);
    const RECT painted = Painted(target.Image(), Packed(Blue));
    EXPECT_TRUE(IsRectEmpty(&painted)) << Corners(painted);
}

// Over a back colour no source pixel has: the target rectangle is painted
// whole, nothing outside it, and only with the source's own colours.
TEST(PictureBoxStretches, LandOnExactlyTheTargetRectangleInWholeSourcePixels)
{
    DibPictureBox source;
    test::FillCoded(source, 40, 30);
    std::set<std::uint32_t> sourceColours;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            sourceColours.insert(source.Image().Pixel(x, y));
    ASSERT_EQ(sourceColours.count(Packed(Blue)), 0u);

    struct Case {
        int x, y, width, height;
        RECT painted;
    };
    const Case cases[] = {
        { 0, 0, 128, 96, { 0, 0, 128, 96 } },    // enlarged 3.2 both ways
        { 13, 5, 57, 71, { 13, 5, 70, 76 } },    // each axis on its own
        { 0, -7, 128, 110, { 0, 0, 128, 103 } }, // cut at the top
        { 20, 10, 17, 13, { 20, 10, 37, 23 } },  // reduced
        { 0, 0, 40, 30, { 0, 0, 40, 30 } },      // unscaled
    };
    for (const Case& c : cases) {
        DibPictureBox target;
        MakeBox(target, 128, 120, Blue);
        target.SetStretchMode(StretchMode::ColorOnColor);
        target.StretchBltFrom(source, 40, 30, c.x, c.y, c.width, c.height);
        const RECT painted = Painted(target.Image(), Packed(Blue));
        EXPECT_TRUE(EqualRect(&painted, &c.painted)) << c.width << "x" << c.height << ": " << Corners(painted);
        int foreign = 0;
        for (LONG y = painted.top; y < painted.bottom; ++y)
            for (LONG x = painted.left; x < painted.right; ++x)
                foreign += sourceColours.count(target.Image().Pixel(x, y)) == 0;
        EXPECT_EQ(foreign, 0) << "no blended pixel, " << c.width << "x" << c.height;
    }

    // Enlarged, the corners are the source's corners.
    DibPictureBox enlarged;
    enlarged.Resize(128, 96);
    enlarged.SetStretchMode(StretchMode::ColorOnColor);
    enlarged.StretchBltFrom(source, 40, 30, 0, 0, 128, 96);
    EXPECT_EQ(enlarged.Image().Pixel(0, 0), Coded(0, 0));
    EXPECT_EQ(enlarged.Image().Pixel(127, 95), Coded(39, 29));

    // Unscaled, every pixel lands on its own place.
    DibPictureBox unscaled;
    MakeBox(unscaled, 128, 120, Blue);
    unscaled.SetStretchMode(StretchMode::ColorOnColor);
    unscaled.StretchBltFrom(source, 40, 30, 0, 0, 40, 30);
    int moved = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            moved += unscaled.Image().Pixel(x, y) != Coded(x, y);
    EXPECT_EQ(moved, 0);
}

// Columns black, white, black, white, stretched: each column repeated or
// dropped whole.
TEST(PictureBoxStretches, RepeatAndDropWholeColumnsWithoutBlending)
{
    DibPictureBox source;
    MakeBox(source, 4, 1, test::White);
    test::PaintDot(source, test::Black, 0, 0);
    test::PaintDot(source, test::Black, 2, 0);
    ASSERT_EQ(Row(source, 0), (std::vector<std::uint32_t> { B, W, B, W }));

    struct Case {
        const char* what;
        int targetWidth;
        Rgb back;
        int width; // of the stretch, from x = 0
        std::vector<std::uint32_t> row;
    };
    const Case cases[] = {
        { "doubled", 8, test::Black, 8, { B, B, W, W, B, B, W, W } },
        // Past the image's edges (the preview's extent over the image its
        // border leaves): clipped, the scale that of the whole extent.
        { "doubled past the edge", 6, Blue, 8, { B, B, W, W, B, B } },
    };
    for (const Case& c : cases) {
        DibPictureBox target;
        MakeBox(target, c.targetWidth, 1, c.back);
        target.SetStretchMode(StretchMode::ColorOnColor);
        target.StretchBltFrom(source, 4, 1, 0, 0, c.width, 1);
        EXPECT_EQ(Row(target, 0), c.row) << c.what;
    }

    // Red and green columns halved: each pixel is one of the two, not a
    // blend of them (HALFTONE) nor their AND (the default BLACKONWHITE).
    DibPictureBox colours;
    MakeBox(colours, 4, 1, { 255, 0, 0 });
    test::PaintDot(colours, { 0, 255, 0 }, 1, 0);
    test::PaintDot(colours, { 0, 255, 0 }, 3, 0);
    DibPictureBox narrow;
    MakeBox(narrow, 2, 1, test::White);
    narrow.SetStretchMode(StretchMode::ColorOnColor);
    narrow.StretchBltFrom(colours, 4, 1, 0, 0, 2, 1);
    for (std::uint32_t pixel : Row(narrow, 0))
        EXPECT_TRUE(pixel == 0xFF0000 || pixel == 0x00FF00) << std::hex << pixel << " is a mix";
}

}
}
