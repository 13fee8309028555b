// The picture box as the settings dialog uses it: a new size painted in the
// back colour, a change of the back colour repainting the whole image at the
// next clear, a copy of another box's picture, a scaled copy that drops or
// repeats whole rows and columns instead of blending them, and the
// platform's bevels on the drawing context.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/dib_picture_box.h"

namespace vantrel::win32 {
namespace {

constexpr Rgb Black { 0, 0, 0 };
constexpr Rgb White { 255, 255, 255 };

std::vector<std::uint32_t> Row(const DibPictureBox& box, int y)
{
    std::vector<std::uint32_t> row;
    for (int x = 0; x < box.Width(); ++x)
        row.push_back(box.Image().Pixel(x, y));
    return row;
}

void MakeBox(DibPictureBox& box, int width, int height, Rgb back)
{
    box.SetBackColour(back);
    box.Resize(width, height);
}

// A whole box of one colour painted onto another at (x, y).
void PaintDot(DibPictureBox& target, Rgb colour, int x, int y)
{
    DibPictureBox dot;
    MakeBox(dot, 1, 1, colour);
    target.Blit(x, y, dot.Width(), dot.Height(), dot, 0, 0, RasterOp::SrcCopy);
}

// Columns black, white, black, white.
void PaintStripes(DibPictureBox& source)
{
    source.SetBackColour(White);
    source.Clear();
    PaintDot(source, Black, 0, 0);
    PaintDot(source, Black, 2, 0);
}

TEST(PictureBoxCopies, ResizeGivesTheNewSizeInTheBackColour)
{
    // The dialog's preview: a 100 x 75 box with its border is a 96 x 71 image.
    DibPictureBox box;
    MakeBox(box, 96, 96, Black);
    box.SetBackColour({ 10, 20, 30 });
    box.Resize(96, 71);
    EXPECT_EQ(box.Width(), 96);
    EXPECT_EQ(box.Height(), 71);
    EXPECT_EQ(box.Image().Pixel(0, 0), 0x0A141Eu);
    EXPECT_EQ(box.Image().Pixel(95, 70), 0x0A141Eu);
}

TEST(PictureBoxCopies, ANewBackColourRepaintsTheWholeImageAtTheNextClear)
{
    DibPictureBox box;
    MakeBox(box, 13, 13, White);
    PaintDot(box, Black, 6, 6);
    box.Context().Edge(0, 0, 13, 13, EdgeStyle::Raised);
    box.SetBackColour({ 255, 255, 0 });
    box.Clear();
    for (int y = 0; y < 13; ++y)
        EXPECT_EQ(Row(box, y), std::vector<std::uint32_t>(13, 0xFFFF00)) << y;

    // The same colour again, after a resize to the same size: still the
    // whole image, as the empty preview needs it.
    PaintDot(box, Black, 3, 3);
    box.Resize(13, 13);
    box.SetBackColour({ 255, 255, 0 });
    box.Clear();
    EXPECT_EQ(box.Image().Pixel(3, 3), 0xFFFF00u);
}

TEST(PictureBoxCopies, StretchDropsAndRepeatsColumnsWithoutBlending)
{
    DibPictureBox source;
    MakeBox(source, 4, 1, White);
    PaintStripes(source);
    ASSERT_EQ(Row(source, 0), (std::vector<std::uint32_t> { 0, 0xFFFFFF, 0, 0xFFFFFF }));

    DibPictureBox wide;
    MakeBox(wide, 8, 1, Black);
    wide.SetStretchMode(StretchMode::ColorOnColor);
    wide.StretchBltFrom(source, 4, 1, 0, 0, 8, 1);
    EXPECT_EQ(Row(wide, 0), (std::vector<std::uint32_t> { 0, 0, 0xFFFFFF, 0xFFFFFF, 0, 0, 0xFFFFFF, 0xFFFFFF }));

    // Red and green columns halved: each pixel is one of the two, not a
    // blend of them (HALFTONE) nor their AND (the default BLACKONWHITE).
    DibPictureBox colours;
    MakeBox(colours, 4, 1, { 255, 0, 0 });
    PaintDot(colours, { 0, 255, 0 }, 1, 0);
    PaintDot(colours, { 0, 255, 0 }, 3, 0);
    DibPictureBox narrow;
    MakeBox(narrow, 2, 1, White);
    narrow.SetStretchMode(StretchMode::ColorOnColor);
    narrow.StretchBltFrom(colours, 4, 1, 0, 0, 2, 1);
    for (std::uint32_t pixel : Row(narrow, 0))
        EXPECT_TRUE(pixel == 0xFF0000 || pixel == 0x00FF00) << std::hex << pixel << " is a mix";

    // Only the target rectangle is drawn; the rest keeps the back colour.
    DibPictureBox larger;
    MakeBox(larger, 6, 2, { 0, 0, 255 });
    larger.SetStretchMode(StretchMode::ColorOnColor);
    larger.StretchBltFrom(source, 4, 1, 0, 0, 4, 1);
    EXPECT_EQ(Row(larger, 0), (std::vector<std::uint32_t> { 0, 0xFFFFFF, 0, 0xFFFFFF, 0xFF, 0xFF }));
    EXPECT_EQ(Row(larger, 1), (std::vector<std::uint32_t>(6, 0xFF)));

    // Stretched past the image's edges (the preview's extent over the image
    // its border leaves): clipped, the scale that of the whole extent.
    DibPictureBox clipped;
    MakeBox(clipped, 6, 1, { 0, 0, 255 });
    clipped.SetStretchMode(StretchMode::ColorOnColor);
    clipped.StretchBltFrom(source, 4, 1, 0, 0, 8, 1);
    EXPECT_EQ(Row(clipped, 0), (std::vector<std::uint32_t> { 0, 0, 0xFFFFFF, 0xFFFFFF, 0, 0 }));
}

TEST(PictureBoxCopies, EdgesAreThePlatformsBevelsOnTheImage)
{
    for (const EdgeStyle style : { EdgeStyle::Raised, EdgeStyle::Sunken }) {
        DibPictureBox box;
        MakeBox(box, 13, 13, { 255, 255, 0 });
        box.Context().Edge(0, 0, 13, 13, style);

        // The same bevel drawn by the platform on a plain image.
        Dib expected(13, 13);
        expected.Fill({ 0, 0, 13, 13 }, { 255, 255, 0 });
        RECT area { 0, 0, 13, 13 };
        DrawEdge(expected.Dc(), &area, style == EdgeStyle::Raised ? EDGE_RAISED : EDGE_SUNKEN, BF_RECT);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(box.Image().Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
        EXPECT_EQ(box.Image().Pixel(6, 6), 0xFFFF00u) << "the inside stays";
        EXPECT_NE(box.Image().Pixel(0, 6), 0xFFFF00u) << "two pixels of bevel";
        EXPECT_NE(box.Image().Pixel(1, 6), 0xFFFF00u);
        EXPECT_EQ(box.Image().Pixel(2, 6), 0xFFFF00u);
    }
}

}
}
