// The saver while the display is off: no frame, no picture change and no
// decode ahead, the clocks stopped, the mouse rule as ever; and, with the
// display back, the frame, the ball and the slideshow going on from where
// they stood, the slideshow's second and a waiting change's wait included.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "saver/screen_form.h"
#include "settings/settings_file.h"

#include "support/fake_screen_host.h"

namespace vantrel {
namespace {

using test::FakeScreenHost;

std::vector<std::string> Since(const std::vector<std::string>& log, std::size_t from)
{
    return { log.begin() + static_cast<std::ptrdiff_t>(from), log.end() };
}

// The saver with the sample (no slideshow), or with a slideshow of the
// given pictures, on a 1024 x 768 screen; the ball's colour entry 3 and its
// direction 3 (3 left and 3 down a frame).
struct Saver {
    FakeScreenHost window;
    ScreenForm form;

    explicit Saver(std::vector<std::pair<Text, test::FakePictureSize>> pictures = {}, std::int16_t interval = 3)
        : form(Settings(pictures, interval, window), window, false)
    {
        window.screen = { 1024 * 15.0, 768 * 15.0, 15, 15 };
        window.random.values = { 0.35f, 0.8f };
    }

    static LoadedSettings Settings(const std::vector<std::pair<Text, test::FakePictureSize>>& pictures,
        std::int16_t interval, FakeScreenHost& window)
    {
        LoadedSettings settings;
        settings.Values.UseSample = pictures.empty() ? 1 : 0;
        settings.Values.SizeMode = 1;
        settings.Values.IntervalSeconds = interval;
        for (const auto& [path, size] : pictures) {
            settings.Images.Add(path);
            window.files[path] = size;
        }
        return settings;
    }

    void Start()
    {
        form.Start();
        window.form = nullptr; // the pump delivers nothing unless a test says so
        window.log.clear();
    }
    std::vector<std::string> Frame()
    {
        const std::size_t from = window.log.size();
        form.OnFrameTick();
        return Since(window.log, from);
    }
    std::vector<std::string> Tick()
    {
        const std::size_t from = window.log.size();
        form.OnSlideshowTick();
        return Since(window.log, from);
    }
    std::vector<std::string> Power(DisplayPower power)
    {
        const std::size_t from = window.log.size();
        form.OnDisplayPower(power);
        return Since(window.log, from);
    }
};

using Angles = std::array<std::int16_t, 3>;

TEST(DisplayOff, NoFrameIsDrawnAndTheNextOneAfterItGoesOnFromWhereTheLastLeftOff)
{
    Saver saver;
    saver.Start();
    for (int frame = 0; frame < 5; ++frame)
        saver.Frame();
    ASSERT_EQ(saver.form.Scene().Angles, (Angles { 5, 10, 5 }));
    ASSERT_EQ(saver.form.Ball().BallOffsetX, -15);
    ASSERT_EQ(saver.form.Ball().BallOffsetY, 15);
    ASSERT_EQ(saver.form.Ball().BallColourIndex, 3);

    // No slideshow runs: only the frame timer stops.
    EXPECT_EQ(saver.Power(DisplayPower::Off), std::vector<std::string> { "frame timer stop" });
    EXPECT_TRUE(saver.form.Dark());
    EXPECT_FALSE(saver.window.frameTimerRunning);
    // Ticks that come all the same draw nothing and move nothing.
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_TRUE(saver.Frame().empty()) << tick;
        EXPECT_TRUE(saver.Tick().empty()) << tick;
    }
    EXPECT_EQ(saver.form.Scene().Angles, (Angles { 5, 10, 5 }));
    EXPECT_EQ(saver.form.Ball().BallOffsetX, -15);
    EXPECT_EQ(saver.form.Ball().BallOffsetY, 15);

    EXPECT_EQ(saver.Power(DisplayPower::On), std::vector<std::string> { "frame timer start" });
    EXPECT_FALSE(saver.form.Dark());
    const std::vector<std::string> frame = saver.Frame();
    ASSERT_EQ(frame.size(), 16u) << "a whole frame";
    EXPECT_EQ(frame[0], "pump");
    EXPECT_EQ(frame[1], "Display clear");
    // The ball where the fifth frame left it: the screen centre (512, 384)
    // less its half, moved 15 left and 15 down.
    EXPECT_EQ(frame[10], "Display blit and BallMask 0,0 72x72 at 461,363");
    EXPECT_EQ(saver.form.Scene().Angles, (Angles { 6, 12, 6 })) << "the sixth frame";
    EXPECT_EQ(saver.form.Ball().BallOffsetX, -18);
    EXPECT_EQ(saver.form.Ball().BallOffsetY, 18);
    EXPECT_EQ(saver.form.Ball().BallColourIndex, 3);
}

// Every report from each state: only a change between seen (on, dimmed)
// and not seen (off) does anything, and never anything to the window.
TEST(DisplayOff, OnlyAChangeBetweenSeenAndOffStopsOrStartsTheClocks)
{
    struct Case {
        const char* name;
        std::vector<DisplayPower> before;
        DisplayPower report;
        std::vector<std::string> log;
        bool dark;
    };
    const std::vector<std::string> stop = { "frame timer stop", "slideshow timer stop" };
    const std::vector<std::string> start = { "slideshow timer resume after 1000 ms", "frame timer start" };
    const Case cases[] = {
        { "on while drawing", {}, DisplayPower::On, {}, false },
        { "dimmed while drawing", {}, DisplayPower::Dimmed, {}, false },
        { "off while drawing", {}, DisplayPower::Off, stop, true },
        { "off while dimmed", { DisplayPower::Dimmed }, DisplayPower::Off, stop, true },
        { "off again", { DisplayPower::Off }, DisplayPower::Off, {}, true },
        { "on after off", { DisplayPower::Off }, DisplayPower::On, start, false },
        { "dimmed after off", { DisplayPower::Off }, DisplayPower::Dimmed, start, false },
        { "on after dimmed after off", { DisplayPower::Off, DisplayPower::Dimmed }, DisplayPower::On, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Saver saver({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 400, 300 } } });
        saver.window.nowMs = 5000;
        saver.Start();
        for (DisplayPower power : c.before)
            saver.Power(power);
        EXPECT_EQ(saver.Power(c.report), c.log);
        EXPECT_EQ(saver.form.Dark(), c.dark);
        EXPECT_EQ(saver.window.frameTimerRunning, !c.dark);
        EXPECT_EQ(saver.window.slideshowTimerRunning, !c.dark);
    }
}

TEST(DisplayOff, NoPictureChangesAndNoDecodeAheadStartsAndTheIntervalCountsOn)
{
    Saver saver({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } }, { u"c.bmp", { 500, 500 } } }, 3);
    saver.window.nowMs = 10'000;
    saver.Start();
    const std::vector<Text> ahead = saver.window.naturalPicture.Ahead;
    ASSERT_EQ(ahead, std::vector<Text> { u"b.bmp" });
    saver.window.nowMs = 11'000;
    saver.Tick();
    saver.window.nowMs = 12'000;
    saver.Tick();
    ASSERT_EQ(saver.form.Slideshow().SecondsElapsed, 2);

    saver.window.nowMs = 12'400;
    saver.Power(DisplayPower::Off);
    // An hour of ticks that come all the same, each of them due to change
    // the picture had they counted.
    for (int second = 1; second <= 3600; ++second) {
        saver.window.nowMs = 12'400 + second * 1000;
        ASSERT_TRUE(saver.Tick().empty()) << second;
        ASSERT_TRUE(saver.Frame().empty()) << second;
    }
    EXPECT_EQ(saver.form.Slideshow().SecondsElapsed, 2);
    EXPECT_EQ(saver.form.Slideshow().ImageIndex, 1);
    EXPECT_EQ(saver.window.naturalPicture.Ahead, ahead) << "no decode ahead was started";

    // Back on: the timer's next tick comes after the 600 ms that were left
    // of its second, and it is the interval's third.
    saver.window.nowMs = 3'612'400;
    EXPECT_EQ(saver.Power(DisplayPower::On),
        (std::vector<std::string> { "slideshow timer resume after 600 ms", "frame timer start" }));
    saver.window.nowMs = 3'613'000;
    const std::vector<std::string> change = saver.Tick();
    ASSERT_FALSE(change.empty());
    EXPECT_EQ(change.front(), "NaturalPicture load b.bmp");
    EXPECT_EQ(saver.form.Slideshow().ImageIndex, 2);
    EXPECT_EQ(saver.window.naturalPicture.Ahead.back(), u"c.bmp");
}

// The rest of the second the slideshow timer stopped in, from when it
// ticked last (or started): what its first tick after the display comes
// back waits for.
TEST(DisplayOff, TheSlideshowTimerResumesWithTheRestOfItsSecond)
{
    struct Case {
        const char* name;
        std::vector<std::int64_t> ticksAt; // after the start at 10 000 ms
        std::int64_t offAt;
        std::int32_t restMs;
    };
    const Case cases[] = {
        { "just after the start", {}, 10'001, 999 },
        { "at the start itself", {}, 10'000, 1000 },
        { "within the second after a tick", { 11'000, 12'000 }, 12'400, 600 },
        { "with a tick late", { 11'000, 12'030 }, 12'400, 630 },
        { "with the next tick overdue", { 11'000 }, 12'200, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Saver saver({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } } }, 100);
        saver.window.nowMs = 10'000;
        saver.Start();
        for (std::int64_t at : c.ticksAt) {
            saver.window.nowMs = at;
            saver.Tick();
        }
        saver.window.nowMs = c.offAt;
        saver.Power(DisplayPower::Off);
        saver.window.nowMs = c.offAt + 7'777'777;
        EXPECT_EQ(
            saver.Power(DisplayPower::On).front(), "slideshow timer resume after " + std::to_string(c.restMs) + " ms");
        EXPECT_EQ(saver.form.Slideshow().SecondsElapsed, static_cast<std::int32_t>(c.ticksAt.size()));
    }
}

TEST(DisplayOff, ADisplayOffAgainBeforeTheFirstTickKeepsWhatWasLeftOfTheSecond)
{
    Saver saver({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } } }, 100);
    saver.window.nowMs = 10'000;
    saver.Start();
    saver.window.nowMs = 10'400;
    saver.Power(DisplayPower::Off);
    saver.window.nowMs = 20'000;
    EXPECT_EQ(saver.Power(DisplayPower::On).front(), "slideshow timer resume after 600 ms");
    // 250 of the 600 ms have run when it goes off again.
    saver.window.nowMs = 20'250;
    saver.Power(DisplayPower::Off);
    saver.window.nowMs = 30'000;
    EXPECT_EQ(saver.Power(DisplayPower::On).front(), "slideshow timer resume after 350 ms");
    // And once it has ticked, the second runs from that tick.
    saver.window.nowMs = 30'350;
    saver.Tick();
    saver.window.nowMs = 30'500;
    saver.Power(DisplayPower::Off);
    saver.window.nowMs = 40'000;
    EXPECT_EQ(saver.Power(DisplayPower::On).front(), "slideshow timer resume after 850 ms");
    EXPECT_EQ(saver.form.Slideshow().SecondsElapsed, 1);
}

TEST(DisplayOff, AChangeWaitingForItsPictureWaitsNoLongerForTheTimeTheDisplayWasOff)
{
    Saver saver({ { u"a.bmp", { 400, 300 } }, { u"stuck.jpg", { 640, 480 } }, { u"c.bmp", { 500, 500 } } }, 1);
    saver.window.nowMs = 9'000;
    saver.Start();
    saver.window.naturalPicture.Decoding[u"stuck.jpg"] = -1;
    saver.window.nowMs = 10'000;
    EXPECT_EQ(saver.Tick(), std::vector<std::string> { "NaturalPicture pending stuck.jpg" });
    saver.window.nowMs = 11'000;
    EXPECT_EQ(saver.Frame().front(), "NaturalPicture pending stuck.jpg");

    // Off for an hour, 1000 ms into the wait; no frame looks at the picture meanwhile.
    saver.Power(DisplayPower::Off);
    saver.window.nowMs = 1'000'000;
    EXPECT_TRUE(saver.Frame().empty());
    saver.window.nowMs = 3'611'000;
    saver.Power(DisplayPower::On);

    // The wait goes on: 1999 ms more are within the limit, 2000 are not.
    saver.window.nowMs = 3'611'000 + 1'999;
    EXPECT_EQ(saver.Frame().front(), "NaturalPicture pending stuck.jpg");
    EXPECT_EQ(saver.form.Slideshow().WaitingEntry, 2);
    saver.window.nowMs = 3'611'000 + 2'000;
    const std::vector<std::string> frame = saver.Frame();
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[1], "Display backdrop from Backdrop") << "counted as a failed load";
    EXPECT_EQ(saver.form.Slideshow().WaitingEntry, 0);
    EXPECT_EQ(saver.form.Slideshow().ImageIndex, 2);
}

TEST(DisplayOff, TheMouseEndsTheSaverAsEver)
{
    Saver clicked;
    clicked.Start();
    clicked.Power(DisplayPower::Off);
    clicked.form.OnPointerDown();
    EXPECT_EQ(clicked.window.log.back(), "end");

    // The move that wakes the display: the first report is kept, a second
    // one off it on both axes ends the saver.
    Saver moved;
    moved.Start();
    moved.Power(DisplayPower::Off);
    moved.form.OnPointerMove(400, 300);
    EXPECT_NE(moved.window.log.back(), "end");
    moved.form.OnPointerMove(401, 302);
    EXPECT_EQ(moved.window.log.back(), "end");
}

// The system reports the display's state as soon as the window registers,
// which may be before the load step has run.
TEST(DisplayOff, ASaverThatStartsWhileTheDisplayIsOffLoadsAndWaitsForIt)
{
    Saver saver({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } } }, 2);
    saver.window.nowMs = 10'000;
    EXPECT_EQ(saver.Power(DisplayPower::Off), std::vector<std::string> { "frame timer stop" });
    saver.form.Start();
    const auto& log = saver.window.log;
    EXPECT_NE(std::find(log.begin(), log.end(), "NaturalPicture load a.bmp"), log.end()) << "the first picture";
    EXPECT_NE(std::find(log.begin(), log.end(), "show"), log.end());
    EXPECT_EQ(log.back(), "topmost");
    EXPECT_EQ(std::find(log.begin(), log.end(), "slideshow timer start"), log.end()) << "not while off";
    EXPECT_FALSE(saver.window.slideshowTimerRunning);
    saver.window.log.clear();
    EXPECT_TRUE(saver.Frame().empty());

    saver.window.nowMs = 50'000;
    EXPECT_EQ(saver.Power(DisplayPower::On),
        (std::vector<std::string> { "slideshow timer resume after 1000 ms", "frame timer start" }));
    EXPECT_EQ(saver.Frame()[0], "pump");
    EXPECT_EQ(saver.form.Scene().Angles, (Angles { 1, 2, 1 }));
    saver.Tick();
    EXPECT_EQ(saver.Tick().front(), "NaturalPicture load b.bmp");
}

// The report comes while a frame's pump runs the waiting messages: that
// frame is drawn whole, and the tick the pump held back for the next frame
// draws nothing.
TEST(DisplayOff, AReportDuringAFrameEndsTheFramesAfterIt)
{
    Saver saver;
    saver.Start();
    saver.window.form = &saver.form;
    saver.window.displayPowerDuringPump = DisplayPower::Off;
    const std::vector<std::string> frame = saver.Frame();
    ASSERT_EQ(frame.size(), 17u);
    EXPECT_EQ(frame[0], "pump");
    EXPECT_EQ(frame[1], "frame timer stop");
    EXPECT_EQ(frame[2], "Display clear");
    EXPECT_EQ(frame[16], "Display line 250");
    EXPECT_EQ(saver.form.Scene().Angles, (Angles { 1, 2, 1 }));
    EXPECT_TRUE(saver.Frame().empty());
    EXPECT_EQ(saver.form.Scene().Angles, (Angles { 1, 2, 1 }));
}

}
}
