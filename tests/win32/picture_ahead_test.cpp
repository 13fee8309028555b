// A picture decoded ahead on a worker thread: the load that follows shows
// exactly what a load without it shows, whatever happened to the file in
// between.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/win32/dib_picture_box.h"
#include "../support/orientation_cases.h"
#include "../support/test_files.h"

namespace vantrel::win32 {
namespace {

std::string TempPath(const std::string& name) { return test::Narrow(test::TempFolder()) + name; }

void Write(const std::string& path, const std::string& bytes) { test::WriteBytes(test::Widen(path), bytes); }

Text Wide(const std::string& text) { return Text(text.begin(), text.end()); }

const std::string SampleJpeg = std::string(VANTREL_SOURCE_DIR) + "/assets/sample.jpg";
const std::string QuadrantsJpeg = std::string(VANTREL_SOURCE_DIR) + "/tests/e2e/pictures/quadrants.jpg";

bool SameImage(const DibPictureBox& a, const DibPictureBox& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Image().Pixel(x, y) != b.Image().Pixel(x, y))
                return false;
    return true;
}

class PictureAheadTest : public ::testing::Test {
protected:
    void TearDown() override { DeleteFileA(path.c_str()); }
    const std::string path = TempPath("vantrel-ahead.jpg");
};

TEST_F(PictureAheadTest, ShowsWhatALoadWithoutItShows)
{
    for (const std::string& bytes :
        { test::FileBytes(SampleJpeg), test::WithOrientation(test::FileBytes(QuadrantsJpeg), 6) }) {
        Write(path, bytes);
        DibPictureBox plain;
        ASSERT_TRUE(plain.LoadPicture(Wide(path)));
        DibPictureBox ahead;
        ahead.LoadPictureAhead(Wide(path));
        ASSERT_TRUE(ahead.LoadPicture(Wide(path)));
        EXPECT_TRUE(SameImage(plain, ahead));
    }
}

TEST_F(PictureAheadTest, AFileRemovedOrBrokenInBetweenFailsTheLoad)
{
    const std::string good = test::FileBytes(QuadrantsJpeg);
    for (const std::string& broken : { std::string(), good.substr(0, good.size() / 2), std::string("no picture") }) {
        DibPictureBox box;
        ASSERT_TRUE(box.LoadPicture(Wide(SampleJpeg)));
        Write(path, good);
        box.LoadPictureAhead(Wide(path));
        Sleep(200);
        if (broken.empty())
            ASSERT_TRUE(DeleteFileA(path.c_str()));
        else
            Write(path, broken);
        EXPECT_FALSE(box.LoadPicture(Wide(path))) << broken.size();
        EXPECT_EQ(box.Width(), 400) << "the box keeps its picture";
    }
}

TEST_F(PictureAheadTest, AFileReplacedInBetweenShowsTheNewPicture)
{
    const std::string quadrants = test::FileBytes(QuadrantsJpeg);
    DibPictureBox reference;
    Write(path, test::WithOrientation(quadrants, 8));
    ASSERT_TRUE(reference.LoadPicture(Wide(path)));

    // Replaced once the worker is done, and replaced while it is still at
    // work; by a file of another size, and by one of the same size (the
    // picture turned the other way).
    for (const std::string& before : { test::FileBytes(SampleJpeg), test::WithOrientation(quadrants, 6) }) {
        ASSERT_TRUE(before.size() != quadrants.size() || before != test::WithOrientation(quadrants, 8));
        for (DWORD wait : { 300u, 0u }) {
            Write(path, before);
            DibPictureBox box;
            box.LoadPictureAhead(Wide(path));
            Sleep(wait);
            Write(path, test::WithOrientation(quadrants, 8));
            ASSERT_TRUE(box.LoadPicture(Wide(path))) << wait;
            EXPECT_TRUE(SameImage(box, reference)) << wait << " " << before.size();
        }
    }
}

TEST_F(PictureAheadTest, ALoadOfAnotherFileOrARepeatedStartShowsTheFileLoaded)
{
    Write(path, test::FileBytes(QuadrantsJpeg));
    DibPictureBox box;
    box.LoadPictureAhead(Wide(SampleJpeg));
    ASSERT_TRUE(box.LoadPicture(Wide(path)));
    EXPECT_EQ(box.Width(), test::QuadrantsWidth);

    box.LoadPictureAhead(Wide(path));
    box.LoadPictureAhead(Wide(SampleJpeg));
    ASSERT_TRUE(box.LoadPicture(Wide(SampleJpeg)));
    EXPECT_EQ(box.Width(), 400);
    ASSERT_TRUE(box.LoadPicture(Wide(path))) << "nothing prepared: loaded as usual";
    EXPECT_EQ(box.Width(), test::QuadrantsWidth);
}

}
}
