// The saver's form when the displays change while it runs: the screen
// measured again, the window and the screen-sized boxes at the new size, the
// background composed again, the ball brought inside the new edges, and the
// cube, the ball's colour, the slideshow and the mouse rule going on as they
// were.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "saver/ball.h"
#include "saver/screen_form.h"
#include "settings/settings_file.h"

#include "support/fake_picture_box.h"
#include "support/fake_screen_host.h"

namespace vantrel {
namespace {

using test::FakeScreenHost;

ScreenTwips ScreenOf(int width, int height, double twipsPerPixel = 15)
{
    return { width * twipsPerPixel, height * twipsPerPixel, twipsPerPixel, twipsPerPixel };
}

std::vector<std::string> Since(const std::vector<std::string>& log, std::size_t from)
{
    return { log.begin() + static_cast<std::ptrdiff_t>(from), log.end() };
}

// The top-left corner of the ball's block in a frame's log entries.
std::string BallBlit(const std::vector<std::string>& frame)
{
    for (const std::string& entry : frame)
        if (entry.rfind("Display blit invert", 0) == 0)
            return entry.substr(entry.find(" at ") + 4);
    return "none";
}

TEST(BallInside, OffsetsComeBackIntoTheTravelRangeAndStepsTakeTheSpeed)
{
    struct Case {
        const char* what;
        BallMotion before;
        std::int32_t centerX, centerY, half;
        std::int16_t speed;
        BallMotion after;
    };
    const Case cases[] = {
        { "inside stays", { 100, -50, 3, -3 }, 640, 360, 36, 3, { 100, -50, 3, -3 } },
        { "on the limits stays", { 604, -324, 3, 3 }, 640, 360, 36, 3, { 604, -324, 3, 3 } },
        { "beyond the right and the bottom", { 900, 500, 3, 3 }, 640, 360, 36, 3, { 604, 324, 3, 3 } },
        { "beyond the left and the top", { -900, -500, -3, -3 }, 640, 360, 36, 3, { -604, -324, -3, -3 } },
        { "a screen narrower than the ball", { 30, -30, 3, -3 }, 20, 30, 36, 3, { 0, 0, 3, -3 } },
        { "a larger scale: a larger ball and step", { 600, 300, -3, 3 }, 640, 360, 72, 6, { 568, 288, -6, 6 } },
        { "back to the unscaled step", { 0, 0, -6, 6 }, 512, 384, 36, 3, { 0, 0, -3, 3 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BringBallInside(c.before, c.centerX, c.centerY, c.half, c.speed), c.after) << c.what;
}

struct PictureEntry {
    Text Path;
    test::FakePictureSize Size;
};

LoadedSettings SettingsOf(
    const std::vector<PictureEntry>& pictures, std::int16_t useSample, std::int16_t sizeMode, std::int16_t interval)
{
    LoadedSettings settings;
    settings.Values.UseSample = useSample;
    settings.Values.SizeMode = sizeMode;
    settings.Values.IntervalSeconds = interval;
    for (const PictureEntry& picture : pictures)
        settings.Images.Add(picture.Path);
    return settings;
}

// A saver started on a screen of the given size, its pictures loadable.
struct Saver {
    FakeScreenHost window;
    ScreenForm form;

    Saver(ScreenTwips screen, const std::vector<PictureEntry>& pictures = {}, std::int16_t useSample = 0,
        std::int16_t sizeMode = 1, std::int16_t interval = 5)
        : form(SettingsOf(pictures, useSample, sizeMode, interval), window, false)
    {
        window.screen = screen;
        // A picture of no size stands for a file that does not load.
        for (const PictureEntry& picture : pictures)
            if (picture.Size.Width > 0)
                window.files[picture.Path] = picture.Size;
        window.random.values = { 0.15f, 0.1f }; // colour 1, direction 0: right and down
        form.Start();
        window.form = &form;
    }

    // The log of the form's answer to a change to the given screen.
    std::vector<std::string> ChangeTo(ScreenTwips screen)
    {
        window.screen = screen;
        const std::size_t from = window.log.size();
        form.OnDisplayChange();
        return Since(window.log, from);
    }
};

TEST(DisplayChange, TheWindowAndTheScreenSizedBoxesTakeTheNewSizeAndTheBackgroundIsComposedAgain)
{
    const std::vector<PictureEntry> pictures = { { u"wide.bmp", { 400, 300 } }, { u"big.bmp", { 1600, 1200 } } };
    struct Case {
        const char* what;
        int fromWidth, fromHeight, toWidth, toHeight;
        std::int16_t useSample, sizeMode;
        std::vector<PictureEntry> pictures;
        // Between Backdrop's resize and Display's new backdrop: a slideshow
        // picture placed again from what was kept of it, then loaded for the
        // new size (at once, as these boxes load) and placed from that.
        std::vector<std::string> background;
    };
    const Case cases[] = {
        { "the sample, grown", 1280, 720, 1920, 1080, 1, 0, {},
            { "Backdrop stretch mode colour-on-colour", "Backdrop stretch NaturalPicture 400x300 to 0,0 1920x1080" } },
        { "the sample, shrunk", 1920, 1080, 800, 600, 1, 0, {},
            { "Backdrop stretch mode colour-on-colour", "Backdrop stretch NaturalPicture 400x300 to 0,0 800x600" } },
        { "a fitted picture", 1024, 768, 1280, 1024, 0, 1, { pictures[0] },
            { "Backdrop stretch mode colour-on-colour", "Backdrop stretch NaturalPicture 400x300 to 0,32 1280x960",
                "NaturalPicture load wide.bmp", "Backdrop stretch mode colour-on-colour",
                "Backdrop stretch NaturalPicture 400x300 to 0,32 1280x960" } },
        { "a picture at its natural size", 1024, 768, 1920, 1080, 0, 0, { pictures[1] },
            { "Backdrop blit copy NaturalPicture 0,0 1600x1200 at 160,-60", "NaturalPicture load big.bmp",
                "Backdrop blit copy NaturalPicture 0,0 1600x1200 at 160,-60" } },
        { "black: no sample and no pictures", 1920, 1080, 1280, 720, 0, 1, {}, {} },
        // NaturalPicture still holds the sample; it is not the background.
        { "a first picture that did not load", 1024, 768, 1280, 720, 0, 1, { { u"gone.bmp", { 0, 0 } } }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saver saver(ScreenOf(c.fromWidth, c.fromHeight), c.pictures, c.useSample, c.sizeMode);
        const std::string size = std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight);
        std::vector<std::string> expected
            = { "size " + size, "move 0,0", "Display place 0,0 " + size, "Backdrop resize " + size };
        expected.insert(expected.end(), c.background.begin(), c.background.end());
        expected.insert(expected.end(), { "Display backdrop from Backdrop", "topmost" });
        EXPECT_EQ(saver.ChangeTo(ScreenOf(c.toWidth, c.toHeight)), expected);
        EXPECT_EQ(saver.form.Measures().ScreenWidthPx, c.toWidth);
        EXPECT_EQ(saver.form.Measures().CenterY, c.toHeight / 2);
        EXPECT_EQ(saver.window.display.Width(), c.toWidth);
        EXPECT_EQ(saver.window.backdrop.Height(), c.toHeight);
    }
}

TEST(DisplayChange, AChangeThatLeavesThePrimaryAsItWasOnlyKeepsTheWindowTopmost)
{
    Saver saver(ScreenOf(1280, 720), {}, 1);
    for (int frame = 0; frame < 10; ++frame)
        saver.form.OnFrameTick();
    const BallFields ball = saver.form.Ball();
    EXPECT_EQ(saver.ChangeTo(ScreenOf(1280, 720)), (std::vector<std::string> { "topmost" }));
    EXPECT_EQ(saver.form.Ball().BallOffsetX, ball.BallOffsetX);
}

TEST(DisplayChange, TheBallComesInsideTheShrunkScreenAndBouncesOffItsNewEdges)
{
    Saver saver(ScreenOf(1920, 1080), {}, 1);
    for (int frame = 0; frame < 150; ++frame)
        saver.form.OnFrameTick();
    const CubeScene scene = saver.form.Scene();
    const MouseState mouse = saver.form.Mouse();
    ASSERT_EQ(saver.form.Ball().BallOffsetX, 450);
    ASSERT_EQ(saver.form.Ball().BallOffsetY, 450);

    saver.ChangeTo(ScreenOf(1280, 720));
    // 450 is inside 640 - 36 across; 450 is beyond 360 - 36 down.
    EXPECT_EQ(saver.form.Ball().BallOffsetX, 450);
    EXPECT_EQ(saver.form.Ball().BallOffsetY, 324);
    EXPECT_EQ(saver.form.Ball().StepX, 3);
    EXPECT_EQ(saver.form.Ball().StepY, 3);
    EXPECT_EQ(saver.form.Ball().BallColourIndex, 1) << "the colour is kept";
    EXPECT_EQ(saver.form.Scene().Angles, scene.Angles) << "the cube's pose is kept";
    EXPECT_EQ(saver.form.Mouse().Seen, mouse.Seen);

    // The next frame draws the ball touching the new bottom edge, then turns
    // it back up (a bounce: a new colour).
    saver.window.random.values = { 0.55f };
    std::size_t from = saver.window.log.size();
    saver.form.OnFrameTick();
    EXPECT_EQ(BallBlit(Since(saver.window.log, from)), "1054,648");
    EXPECT_EQ(saver.form.Ball().StepY, -3);
    EXPECT_EQ(saver.form.Ball().BallColourIndex, 5);

    // From then on the ball's block stays within the new screen but for the
    // three pixels of the frame that turns it.
    for (int frame = 0; frame < 1200; ++frame) {
        from = saver.window.log.size();
        saver.form.OnFrameTick();
        const std::string at = BallBlit(Since(saver.window.log, from));
        const int left = std::stoi(at);
        const int top = std::stoi(at.substr(at.find(',') + 1));
        ASSERT_GE(left, -3) << frame;
        ASSERT_LE(left + 72, 1280 + 3) << frame;
        ASSERT_GE(top, -3) << frame;
        ASSERT_LE(top + 72, 720 + 3) << frame;
    }
}

TEST(DisplayChange, TheSlideshowKeepsItsPlaceItsCountAndItsTimer)
{
    Saver saver(ScreenOf(1024, 768),
        { { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } }, { u"c.bmp", { 640, 480 } } }, 0, 1, 5);
    for (int tick = 0; tick < 7; ++tick) // b.bmp at tick 5, then two seconds
        saver.form.OnSlideshowTick();
    const SlideshowState before = saver.form.Slideshow();
    ASSERT_EQ(before.ImageIndex, 2);
    ASSERT_EQ(before.SecondsElapsed, 2);
    saver.window.naturalPicture.Ahead.clear();

    const std::vector<std::string> log = saver.ChangeTo(ScreenOf(1920, 1080));
    EXPECT_NE(std::find(log.begin(), log.end(), "Backdrop stretch NaturalPicture 300x400 to 555,0 810x1080"), log.end())
        << "the picture on screen placed again";
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.find("load") != e.npos; }), 1)
        << "and loaded again for the new size, nothing else";
    EXPECT_NE(std::find(log.begin(), log.end(), "NaturalPicture load b.bmp"), log.end());
    EXPECT_EQ(saver.form.Slideshow().ImageIndex, before.ImageIndex);
    EXPECT_EQ(saver.form.Slideshow().SecondsElapsed, before.SecondsElapsed);
    EXPECT_TRUE(saver.window.slideshowTimerRunning);
    // The next picture decoded ahead again, for the new size.
    ASSERT_EQ(saver.window.naturalPicture.Ahead, (std::vector<Text> { u"c.bmp" }));
    ASSERT_TRUE(saver.window.naturalPicture.KeptAs);
    EXPECT_EQ(saver.window.naturalPicture.KeptAs(640, 480), (PictureDrawing { true, 0, -180, 1920, 1440, 1920, 1080 }));

    // The change after it comes at tick 10, drawn for the new size.
    for (int tick = 7; tick < 9; ++tick)
        saver.form.OnSlideshowTick();
    const std::size_t from = saver.window.log.size();
    saver.form.OnSlideshowTick();
    const std::vector<std::string> change = Since(saver.window.log, from);
    EXPECT_NE(std::find(change.begin(), change.end(), "Backdrop stretch NaturalPicture 640x480 to 0,-180 1920x1440"),
        change.end());
}

TEST(DisplayChange, AChangeInsideAFrameTakesEffectOnceTheFrameIsDone)
{
    Saver saver(ScreenOf(1920, 1080), {}, 1);
    for (int frame = 0; frame < 150; ++frame)
        saver.form.OnFrameTick();
    saver.window.displayChangeDuringPump = ScreenOf(1280, 720);
    const std::size_t from = saver.window.log.size();
    saver.form.OnFrameTick();
    const std::vector<std::string> log = Since(saver.window.log, from);
    const auto resized = std::find(log.begin(), log.end(), "size 1280x720");
    ASSERT_NE(resized, log.end());
    // The whole frame at the old size, the ball at the old centre: (960, 540)
    // - 36 + 450.
    EXPECT_EQ(BallBlit({ log.begin(), resized }), "1374,954");
    const auto lastLine
        = std::find_if(log.rbegin(), log.rend(), [](const std::string& e) { return e.rfind("Display line", 0) == 0; });
    EXPECT_LT(lastLine.base() - 1 - log.begin(), resized - log.begin());
    EXPECT_EQ(log.back(), "topmost");
    // That frame moved the ball on to (453, 453), before it came inside.
    EXPECT_EQ(saver.form.Ball().BallOffsetX, 453);
    EXPECT_EQ(saver.form.Ball().BallOffsetY, 324);

    // The next frame is wholly at the new size.
    const std::size_t next = saver.window.log.size();
    saver.form.OnFrameTick();
    EXPECT_EQ(BallBlit(Since(saver.window.log, next)), "1057,648");
}

TEST(DisplayChange, ANewScaleScalesTheCubeAndTheBallAsAtStartCappedByTheScreen)
{
    struct Case {
        const char* what;
        std::int32_t fromDpi;
        ScreenTwips from;
        std::int32_t toDpi;
        ScreenTwips to;
        std::int32_t ballSize;
        std::int16_t step;
        const char* width; // of the lines of the next frame, as logged
    };
    const Case cases[] = {
        { "100 % to 200 %", 96, ScreenOf(1024, 768), 192, ScreenOf(1024, 768, 7.5), 144, 6, " width 2" },
        { "200 % to 100 %", 192, ScreenOf(1024, 768, 7.5), 96, ScreenOf(1024, 768), 72, 3, "" },
        { "1000 %, held by the shorter side", 96, ScreenOf(1920, 1080), 1000, ScreenOf(640, 480, 1.44), 143, 6,
            " width 2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeScreenHost window;
        window.dotsPerInch = c.fromDpi;
        window.screen = c.from;
        window.random.values = { 0.45f, 0.8f }; // colour 4, direction 3: left and down
        ScreenForm form(LoadedSettings {}, window, false);
        form.Start();
        window.dotsPerInch = c.toDpi;
        window.screen = c.to;
        window.log.clear();
        form.OnDisplayChange();
        const auto& log = window.log;
        const std::string size = std::to_string(c.ballSize) + "x" + std::to_string(c.ballSize);
        for (const std::string& entry : { "BallMask resize " + size, std::string("BallMask paint"),
                 "BallSprite resize " + size, std::string("BallSprite paint") })
            EXPECT_NE(std::find(log.begin(), log.end(), entry), log.end()) << entry;
        EXPECT_EQ(form.Ball().StepX, -c.step) << "the direction is kept";
        EXPECT_EQ(form.Ball().StepY, c.step);
        EXPECT_EQ(form.Ball().BallColourIndex, 4);
        // The ball repainted in its colour, entry 4 (82, 26, 0), at its rim.
        const auto& ball = window.ballSprite.Raster();
        EXPECT_EQ(ball.At(c.ballSize / 2, c.ballSize - 2), (Rgb { 82, 26, 0 }));
        window.log.clear();
        form.OnFrameTick();
        ASSERT_GE(window.log.size(), 3u);
        const std::string& line = window.log[2];
        ASSERT_EQ(line.rfind("Display line ", 0), 0u) << line;
        const std::size_t width = line.find(" width");
        EXPECT_EQ(width == std::string::npos ? std::string() : line.substr(width), c.width) << line;
    }
}

}
}
