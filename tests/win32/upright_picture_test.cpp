// JPEG photographs with an orientation tag load into a picture box upright,
// with the upright natural size; others load as they are stored.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/win32/dib_picture_box.h"
#include "support/orientation_cases.h"
#include "support/test_files.h"

namespace vantrel::win32 {
namespace {

// Writes the bytes into the temporary folder and returns the narrow path, which callers widen for
// LoadPicture and pass to DeleteFileA afterwards.
std::string TempFile(const std::string& name, const std::string& bytes)
{
    const std::string path = test::Narrow(test::TempFolder()) + name;
    test::WriteBytes(test::Widen(path), bytes);
    return path;
}

// Copies char by char with no code page conversion, so only ASCII paths keep their meaning.
Text Wide(const std::string& text) { return Text(text.begin(), text.end()); }

const std::string Quadrants = std::string(VANTREL_SOURCE_DIR) + "/tests/e2e/pictures/quadrants.jpg";

class UprightPicture : public ::testing::TestWithParam<test::OrientationCase> { };

TEST_P(UprightPicture, LoadsWithTheUprightSizeAndCorners)
{
    const test::OrientationCase& c = GetParam();
    const std::string stored = test::FileBytes(Quadrants);
    ASSERT_GT(stored.size(), 100u);
    const std::string path = TempFile(
        "vantrel-orientation-" + std::to_string(c.Orientation) + ".jpg", test::WithOrientation(stored, c.Orientation));
    DibPictureBox box;
    ASSERT_TRUE(box.LoadPicture(Wide(path)));
    // Goes before the size assertions, since a failing ASSERT returns from the test at once.
    DeleteFileA(path.c_str());
    const int width = c.Portrait() ? test::QuadrantsHeight : test::QuadrantsWidth;
    const int height = c.Portrait() ? test::QuadrantsWidth : test::QuadrantsHeight;
    // Fatal when wrong, because the sample points below are computed from these sizes.
    ASSERT_EQ(box.Width(), width);
    ASSERT_EQ(box.Height(), height);
    const Dib& image = box.Image();
    // Columns 2 and width - 3 both leave two pixels outside them, and the rows likewise; colours
    // are compared loosely because JPEG is lossy.
    EXPECT_PRED2(test::NearColour, image.Pixel(2, 2), c.TopLeft);
    EXPECT_PRED2(test::NearColour, image.Pixel(width - 3, 2), c.TopRight);
    EXPECT_PRED2(test::NearColour, image.Pixel(2, height - 3), c.BottomLeft);
    EXPECT_PRED2(test::NearColour, image.Pixel(width - 3, height - 3), c.BottomRight);
}

INSTANTIATE_TEST_SUITE_P(EachTag, UprightPicture, ::testing::ValuesIn(test::OrientationCases),
    [](const ::testing::TestParamInfo<test::OrientationCase>& instance) {
        // The tag becomes the end of the test's name, so it must be unique among the cases.
        return std::to_string(instance.param.Orientation);
    });

TEST(UprightPicture, OutOfRangeTagsAndNoTagLoadAsStored)
{
    const std::string stored = test::FileBytes(Quadrants);
    // 0 and 9 lie just outside the valid 1 to 8; 0x0106 has a low byte of 6, so reading one byte
    // alone would turn the picture.
    for (int tag : { 0, 9, 0x0106 }) {
        const std::string path = TempFile("vantrel-orientation-odd.jpg", test::WithOrientation(stored, tag));
        DibPictureBox box;
        ASSERT_TRUE(box.LoadPicture(Wide(path))) << tag;
        EXPECT_EQ(box.Width(), test::QuadrantsWidth) << tag;
        // A mirror or half turn would move the red corner; a flip about the diagonal keeps it but
        // swaps the sides, which the width shows.
        EXPECT_PRED2(test::NearColour, box.Image().Pixel(2, 2), test::QuarterRed) << tag;
        DeleteFileA(path.c_str());
    }
    DibPictureBox box;
    ASSERT_TRUE(box.LoadPicture(Wide(Quadrants)));
    EXPECT_EQ(box.Width(), test::QuadrantsWidth);
    EXPECT_EQ(box.Height(), test::QuadrantsHeight);
    EXPECT_PRED2(test::NearColour, box.Image().Pixel(test::QuadrantsWidth - 3, 2), test::QuarterGreen);
}

}
}
