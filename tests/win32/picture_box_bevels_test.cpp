// The bevels a picture box's drawing context draws on its image: the
// platform's own raised and sunken edges, two pixels wide.
#include <gtest/gtest.h>

#include "win32/picture_box_fixture.h"

namespace vantrel::win32 {
namespace {

TEST(PictureBoxBevels, EdgesAreThePlatformsBevelsOnTheImage)
{
    for (const EdgeStyle style : { EdgeStyle::Raised, EdgeStyle::Sunken }) {
        DibPictureBox box;
        test::MakeBox(box, 13, 13, { 255, 255, 0 });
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
