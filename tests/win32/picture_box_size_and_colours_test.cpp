// A picture box's size and back colour: a new size painted in the back colour, and a clear without a
// backdrop, or after a new back colour, repainting the whole image in it.
#include <gtest/gtest.h>

#include <cstdint>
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

// A size the box can make an image of says so; one it cannot leaves the
// box without an image, 0 x 0, and a backdrop taken from such a box fails
// and leaves the backdrop as it was.
TEST(PictureBoxSizeAndColours, ASizeWithoutAnImageFailsAndSaysSo)
{
    struct Case {
        std::int32_t width, height;
        bool made;
    };
    const Case cases[] = { { 96, 71, true }, { 1, 1, true }, { 0, 71, false }, { 96, 0, false }, { -4, 71, false } };
    for (const Case& c : cases) {
        DibPictureBox box;
        box.SetBackColour({ 10, 20, 30 });
        EXPECT_EQ(box.Resize(c.width, c.height), c.made) << c.width << " x " << c.height;
        EXPECT_EQ(box.Width(), c.made ? c.width : 0) << c.width << " x " << c.height;
        EXPECT_EQ(static_cast<bool>(box.Image()), c.made) << c.width << " x " << c.height;
        DibPictureBox placed;
        EXPECT_EQ(placed.Place(5, 6, c.width, c.height), c.made) << c.width << " x " << c.height;
        EXPECT_EQ(placed.Origin().x, 5) << "the place is taken all the same";
    }
    DibPictureBox display;
    MakeBox(display, 8, 8, test::Black);
    DibPictureBox picture;
    MakeBox(picture, 8, 8, { 10, 20, 30 });
    ASSERT_TRUE(display.SetBackdropFrom(picture));
    DibPictureBox empty;
    EXPECT_FALSE(empty.Resize(0, 0));
    EXPECT_FALSE(display.SetBackdropFrom(empty));
    display.Line(0, 0, 7, 7);
    display.Clear();
    EXPECT_EQ(display.Image().Pixel(3, 3), 0x0A141Eu) << "the backdrop before the failed one";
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
