// A picture box's size and back colour: a new size painted in the back colour, and a clear without a
// backdrop, or after a new back colour, repainting the whole image in it.
#include <gtest/gtest.h>

#include <vector>

#include "win32/picture_box_fixture.h"

namespace vantrel::win32 {
namespace {

using test::MakeBox;
using test::PaintDot;
using test::Row;

TEST(PictureBoxSizeAndColours, ResizeGivesTheNewSizeInTheBackColour)
{
    DibPictureBox box;
    MakeBox(box, 96, 96, test::Black);
    EXPECT_EQ(box.Image().Pixel(0, 0), 0u);
    EXPECT_EQ(box.Image().Pixel(95, 95), 0u);

    // The dialog's preview: a 100 x 75 box with its border is a 96 x 71 image.
    box.SetBackColour({ 10, 20, 30 });
    box.Resize(96, 71);
    EXPECT_EQ(box.Width(), 96);
    EXPECT_EQ(box.Height(), 71);
    EXPECT_EQ(box.Image().Width(), 96);
    EXPECT_EQ(box.Image().Height(), 71);
    EXPECT_EQ(box.Image().Pixel(0, 0), 0x0A141Eu);
    EXPECT_EQ(box.Image().Pixel(95, 70), 0x0A141Eu);

    box.SetLineColour({ 200, 200, 200 });
    box.Line(0, 5, 95, 5);
    EXPECT_EQ(box.Image().Pixel(30, 5), 0xC8C8C8u);
    box.Clear();
    EXPECT_EQ(box.Image().Pixel(30, 5), 0x0A141Eu) << "without a backdrop a clear restores the back colour";
}

TEST(PictureBoxSizeAndColours, ANewBackColourRepaintsTheWholeImageAtTheNextClear)
{
    DibPictureBox box;
    MakeBox(box, 13, 13, test::White);
    PaintDot(box, test::Black, 6, 6);
    box.Context().Edge(0, 0, 13, 13, EdgeStyle::Raised);
    box.SetBackColour({ 255, 255, 0 });
    box.Clear();
    for (int y = 0; y < 13; ++y)
        EXPECT_EQ(Row(box, y), std::vector<std::uint32_t>(13, 0xFFFF00)) << y;

    // The same colour again, after a resize to the same size: still the
    // whole image, as the empty preview needs it.
    PaintDot(box, test::Black, 3, 3);
    box.Resize(13, 13);
    box.SetBackColour({ 255, 255, 0 });
    box.Clear();
    EXPECT_EQ(box.Image().Pixel(3, 3), 0xFFFF00u);
}

}
}
