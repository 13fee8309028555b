// The settings dialog's picture boxes as the preview uses them: a new size
// painted in the back colour, and a scaled copy that drops or repeats whole
// rows and columns instead of blending them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/dialog_picture_box.h"

namespace vantrel::win32 {
namespace {

constexpr Rgb Black { 0, 0, 0 };
constexpr Rgb White { 255, 255, 255 };

std::vector<std::uint32_t> Row(const DibDialogBox& box, int y)
{
    std::vector<std::uint32_t> row;
    for (int x = 0; x < box.ScaleWidth(); ++x)
        row.push_back(box.Image().Pixel(x, y));
    return row;
}

// Columns black, white, black, white.
void PaintStripes(DibDialogBox& source)
{
    DibDialogBox dot(1, 1, false, Black, false);
    source.SetBackColour(White);
    source.PaintPicture(dot, 0, 0);
    source.PaintPicture(dot, 2, 0);
}

TEST(DialogPictureBox, ResizeGivesTheNewSizeInTheBackColour)
{
    DibDialogBox box(100, 100, true, Black, false);
    box.SetBackColour({ 10, 20, 30 });
    box.Resize(100, 75);
    EXPECT_EQ(box.Width(), 100);
    EXPECT_EQ(box.Height(), 75);
    EXPECT_EQ(box.ScaleWidth(), 96) << "the border stays";
    EXPECT_EQ(box.ScaleHeight(), 71);
    EXPECT_EQ(box.Image().Pixel(0, 0), 0x0A141Eu);
    EXPECT_EQ(box.Image().Pixel(95, 70), 0x0A141Eu);
}

TEST(DialogPictureBox, StretchDropsAndRepeatsColumnsWithoutBlending)
{
    DibDialogBox source(4, 1, false, White, false);
    PaintStripes(source);
    ASSERT_EQ(Row(source, 0), (std::vector<std::uint32_t> { 0, 0xFFFFFF, 0, 0xFFFFFF }));

    DibDialogBox wide(8, 1, false, Black, false);
    wide.StretchPicture(source, 4, 1, 8, 1);
    EXPECT_EQ(Row(wide, 0), (std::vector<std::uint32_t> { 0, 0, 0xFFFFFF, 0xFFFFFF, 0, 0, 0xFFFFFF, 0xFFFFFF }));

    // Red and green columns halved: each pixel is one of the two, not a
    // blend of them (HALFTONE) nor their AND (the default BLACKONWHITE).
    DibDialogBox colours(4, 1, false, { 255, 0, 0 }, false);
    DibDialogBox green(1, 1, false, { 0, 255, 0 }, false);
    colours.PaintPicture(green, 1, 0);
    colours.PaintPicture(green, 3, 0);
    DibDialogBox narrow(2, 1, false, White, false);
    narrow.StretchPicture(colours, 4, 1, 2, 1);
    for (std::uint32_t pixel : Row(narrow, 0))
        EXPECT_TRUE(pixel == 0xFF0000 || pixel == 0x00FF00) << std::hex << pixel << " is a mix";

    // Only the target rectangle is drawn; the rest keeps the back colour.
    DibDialogBox larger(6, 2, false, { 0, 0, 255 }, false);
    larger.StretchPicture(source, 4, 1, 4, 1);
    EXPECT_EQ(Row(larger, 0), (std::vector<std::uint32_t> { 0, 0xFFFFFF, 0, 0xFFFFFF, 0xFF, 0xFF }));
    EXPECT_EQ(Row(larger, 1), (std::vector<std::uint32_t>(6, 0xFF)));
}

}
}
