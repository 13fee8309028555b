// Where the background pictures land: the sample stretched over the screen,
// slideshow pictures at natural size or fitted, pictures without area.
#include <gtest/gtest.h>

#include "core/numeric.h"
#include "saver/background.h"

namespace vantrel {
namespace {

struct PlacementCase {
    const char* name;
    std::int16_t sizeMode;
    float w, h;
    std::int32_t screenWidth, screenHeight;
    BackgroundPlacement expected;
};

std::string Describe(const BackgroundPlacement& p)
{
    return std::string(p.Stretch ? "stretch " : "copy ") + std::to_string(p.SourceWidth) + "x"
        + std::to_string(p.SourceHeight) + " to " + std::to_string(p.X) + "," + std::to_string(p.Y) + " "
        + std::to_string(p.Width) + "x" + std::to_string(p.Height);
}

TEST(BackgroundPlacement, FittedAndNaturalPicturesLandWhereTheirSizeSays)
{
    const PlacementCase cases[] = {
        { "fitted 400x300", 1, 400, 300, 1024, 768, { true, 400, 300, 0, 0, 1024, 768 } },
        { "fitted 640x480 on 1280x1024", 1, 640, 480, 1280, 1024, { true, 640, 480, 0, 32, 1280, 960 } },
        // Wider than tall but less wide than the screen: taller than the screen, cut at top and bottom.
        { "fitted 1000x900", 1, 1000, 900, 1024, 768, { true, 1000, 900, 0, -77, 1024, 922 } },
        { "fitted 300x400 portrait", 1, 300, 400, 1024, 768, { true, 300, 400, 224, 0, 576, 768 } },
        { "fitted 500x500 square", 1, 500, 500, 1024, 768, { true, 500, 500, 128, 0, 768, 768 } },
        { "fitted 403x303", 1, 403, 303, 1024, 768, { true, 403, 303, 0, -1, 1024, 770 } },
        { "fitted 300x400 on 1280x1024", 1, 300, 400, 1280, 1024, { true, 300, 400, 256, 0, 768, 1024 } },
        { "fitted 6000x4000 on 1920x1080", 1, 6000, 4000, 1920, 1080, { true, 6000, 4000, 0, -100, 1920, 1280 } },
        // Any size mode but 0 fits.
        { "size mode -1 fits", -1, 300, 400, 1024, 768, { true, 300, 400, 224, 0, 576, 768 } },
        { "size mode 2 fits", 2, 500, 500, 1024, 768, { true, 500, 500, 128, 0, 768, 768 } },
        // Halves go to the even neighbour: 311.5 -> 312, 233.5 -> 234, 310.5 -> 310, 232.5 -> 232.
        { "natural 401x301", 0, 401, 301, 1024, 768, { false, 401, 301, 312, 234, 401, 301 } },
        { "natural 403x303", 0, 403, 303, 1024, 768, { false, 403, 303, 310, 232, 403, 303 } },
        { "natural 1600x1200", 0, 1600, 1200, 1024, 768, { false, 1600, 1200, -288, -216, 1600, 1200 } },
        { "natural 401x301 on 1280x1024", 0, 401, 301, 1280, 1024, { false, 401, 301, 440, 362, 401, 301 } },
        { "natural 1x1", 0, 1, 1, 1024, 768, { false, 1, 1, 512, 384, 1, 1 } },
    };
    for (const PlacementCase& c : cases) {
        const BackgroundPlacement placement = SlideshowPlacement(c.sizeMode, c.w, c.h, c.screenWidth, c.screenHeight);
        EXPECT_EQ(Describe(placement), Describe(c.expected)) << c.name;
    }
}

TEST(BackgroundPlacement, TargetSizesAreSingles)
{
    const FittedSize wide = FitToScreen(1000, 900, 1024, 768);
    EXPECT_EQ(wide.tw, 1024.0f);
    EXPECT_EQ(wide.th, Single(921.6));
    EXPECT_NE(static_cast<double>(wide.th), 921.6) << "th is kept as a single";
    const FittedSize odd = FitToScreen(403, 303, 1024, 768);
    EXPECT_EQ(odd.th, Single(303.0 * 1024 / 403));
    EXPECT_GT(odd.th, 769.9f);
    const FittedSize tall = FitToScreen(300, 400, 1024, 768);
    EXPECT_EQ(tall.th, 768.0f);
    EXPECT_EQ(tall.tw, 576.0f);
}

TEST(BackgroundPlacement, SampleFillsTheScreenWhateverItsProportions)
{
    EXPECT_EQ(SamplePlacement(400, 300, 1024, 768), (BackgroundPlacement { true, 400, 300, 0, 0, 1024, 768 }));
    EXPECT_EQ(SamplePlacement(400, 300, 1280, 1024), (BackgroundPlacement { true, 400, 300, 0, 0, 1280, 1024 }));
    EXPECT_EQ(SamplePlacement(400, 300, 3840, 2160), (BackgroundPlacement { true, 400, 300, 0, 0, 3840, 2160 }));
}

TEST(BackgroundPlacement, APictureWithoutAreaPlacesNothing)
{
    for (std::int16_t mode : { 0, 1 }) {
        EXPECT_EQ(SlideshowPlacement(mode, 0, 0, 1024, 768), BackgroundPlacement {});
        EXPECT_EQ(SlideshowPlacement(mode, 0, 300, 1024, 768), BackgroundPlacement {});
        EXPECT_EQ(SlideshowPlacement(mode, 400, 0, 1024, 768), BackgroundPlacement {});
    }
}

}
}
