// Phone photographs stand upright in the slideshow: a 64 x 48 JPEG whose four
// quarters are red, green, blue and white, stored with each of the eight
// orientation tags, shown fitted to the screen. The corners on the screen
// must be those of the picture turned upright, and the quarter turns (5 to 8)
// must be fitted as a 48 x 64 portrait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/saver_driver.h"
#include "support/orientation_cases.h"
#include "support/settings_file_builder.h"
#include "support/test_files.h"

namespace vantrel::e2e {
namespace {

constexpr std::uint32_t Black = 0x000000;

std::wstring Quadrants()
{
    const std::string path = std::string(VANTREL_SOURCE_DIR) + "/tests/e2e/pictures/quadrants.jpg";
    return std::wstring(path.begin(), path.end());
}

// The settings file for a slideshow of one folder, fitted, changing the
// picture once a minute.
std::string SlideshowSettings(const std::wstring& folder)
{
    using test::SettingsKey;
    return test::SettingsFileBuilder()
        .Section()
        .Value(SettingsKey::ImageFolder, test::Narrow(folder)) // a temporary folder's path is ASCII
        .Number(SettingsKey::ImageKind2, 1)
        .Number(SettingsKey::SizeMode, 1)
        .Number(SettingsKey::IntervalSeconds, 60)
        .Number(SettingsKey::UseSample, 0)
        .Bytes();
}

class Orientation : public ::testing::TestWithParam<test::OrientationCase> { };

TEST_P(Orientation, TheSlideshowShowsThePictureUpright)
{
    const test::OrientationCase& c = GetParam();
    const std::string stored = test::ReadBytes(Quadrants()).value_or("");
    ASSERT_GT(stored.size(), 100u) << "the test picture is missing";

    SaverFolder folder;
    const std::wstring pictures = folder.File(L"pictures");
    ASSERT_TRUE(CreateDirectoryW(pictures.c_str(), nullptr));
    ASSERT_TRUE(test::WriteBytes(pictures + L"\\photo.jpg", test::WithOrientation(stored, c.Orientation)));
    ASSERT_TRUE(test::WriteBytes(folder.File(L"Vantrel.ini"), SlideshowSettings(pictures)));

    MoveMouse(40, 40);
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    // Three looks at the screen: the cube and the ball travel across it, and
    // a place counts as showing a colour when most of the 7 x 7 pixels round
    // it have that colour in one of the looks.
    std::vector<ScreenPixels> shots;
    for (int look = 0; look < 3; ++look) {
        Sleep(look == 0 ? 1000 : 350);
        shots.push_back(CaptureScreen());
    }
    ASSERT_TRUE(saver.Running());
    Click(300, 200);
    EXPECT_TRUE(saver.WaitForExit(2000));
    const auto shows = [&](int x, int y, std::uint32_t colour) {
        for (const ScreenPixels& shot : shots) {
            int matching = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    matching += test::NearColour(shot.At(x + dx, y + dy), colour);
            if (matching >= 40)
                return true;
        }
        return false;
    };

    // Fitted on 1024 x 768: 64 x 48 fills the screen; 48 x 64 is 576 x 768 at
    // (224, 0), with black left and right of it.
    const int width = shots[0].Width;
    const int height = shots[0].Height;
    const bool portrait = c.Portrait();
    const int left = portrait ? 224 : 0;
    const int right = portrait ? 800 : width;
    const int inset = 12;
    EXPECT_TRUE(shows(left + inset, inset, c.TopLeft)) << "top left";
    EXPECT_TRUE(shows(right - 1 - inset, inset, c.TopRight)) << "top right";
    EXPECT_TRUE(shows(left + inset, height - 1 - inset, c.BottomLeft)) << "bottom left";
    EXPECT_TRUE(shows(right - 1 - inset, height - 1 - inset, c.BottomRight)) << "bottom right";
    if (portrait) {
        EXPECT_TRUE(shows(100, 100, Black)) << "left of the portrait";
        EXPECT_TRUE(shows(width - 100, height - 100, Black)) << "right of the portrait";
        EXPECT_TRUE(shows(left + 8, 100, c.TopLeft)) << "the portrait's left edge";
        EXPECT_TRUE(shows(left - 5, 100, Black)) << "just left of the portrait";
    }
}

INSTANTIATE_TEST_SUITE_P(EachTag, Orientation, ::testing::ValuesIn(test::OrientationCases),
    [](const ::testing::TestParamInfo<test::OrientationCase>& instance) {
        return std::to_string(instance.param.Orientation);
    });

}
}
