// The saver's background: where the pictures land (the sample stretched over
// the screen, slideshow pictures at natural size or fitted, pictures without
// area), and the slideshow on a fake host: the first picture at load, a
// change every interval, the decode ahead and the waits for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/numeric.h"
#include "saver/background.h"
#include "saver/screen_form.h"
#include "settings/settings_file.h"

#include "support/fake_picture_box.h"
#include "support/fake_screen_host.h"

namespace vantrel {
namespace {

// The expected placement lists Stretch, the source width and height, then X, Y, width and height
// on the screen.
struct PlacementCase {
    const char* name;
    std::int16_t sizeMode;
    float w, h;
    std::int32_t screenWidth, screenHeight;
    BackgroundPlacement expected;
};

// Placements are compared as text so that a failure prints both readably. A field left out of this
// text would not be compared by the table test, so a new field belongs here too.
std::string Describe(const BackgroundPlacement& p)
{
    return std::string(p.Stretch ? "stretch " : "copy ") + std::to_string(p.SourceWidth) + "x"
        + std::to_string(p.SourceHeight) + " to " + std::to_string(p.X) + "," + std::to_string(p.Y) + " "
        + std::to_string(p.Width) + "x" + std::to_string(p.Height);
}

TEST(BackgroundPlacement, FittedAndNaturalPicturesLandWhereTheirSizeSays)
{
    // A fitted picture that is wider than tall takes the full screen width: 640x480 on 1280x1024
    // gives 480 * 1280 / 640 = 960 high, and (1024 - 960) / 2 = 32 from the top. Any other, a
    // square included, takes the full height: 300x400 on 1024x768 gives 300 * 768 / 400 = 576 wide
    // and (1024 - 576) / 2 = 224 from the left. At natural size only the centring is done, so a
    // large picture gets a negative corner: (1024 - 1600) / 2 = -288.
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
    // 900 * 1024 / 1000 is 921.6, which a single cannot hold exactly. The check against the double
    // 921.6 therefore has to differ, and would fail if the size were kept in double precision.
    const FittedSize wide = FitToScreen(1000, 900, 1024, 768);
    EXPECT_EQ(wide.tw, 1024.0f);
    EXPECT_EQ(wide.th, Single(921.6));
    EXPECT_NE(static_cast<double>(wide.th), 921.6) << "th is kept as a single";
    // 303 * 1024 / 403 is about 769.906. The fraction has to survive in the target size, since
    // rounding to 770 is the business of the placement.
    const FittedSize odd = FitToScreen(403, 303, 1024, 768);
    EXPECT_EQ(odd.th, Single(303.0 * 1024 / 403));
    EXPECT_GT(odd.th, 769.9f);
    const FittedSize tall = FitToScreen(300, 400, 1024, 768);
    EXPECT_EQ(tall.th, 768.0f);
    EXPECT_EQ(tall.tw, 576.0f);
}

// 1280x1024 and 3840x2160 do not have the sample's 4:3 proportions. The sample is distorted to
// fill them, with no border and no cut, unlike a fitted slideshow picture.
TEST(BackgroundPlacement, SampleFillsTheScreenWhateverItsProportions)
{
    EXPECT_EQ(SamplePlacement(400, 300, 1024, 768), (BackgroundPlacement { true, 400, 300, 0, 0, 1024, 768 }));
    EXPECT_EQ(SamplePlacement(400, 300, 1280, 1024), (BackgroundPlacement { true, 400, 300, 0, 0, 1280, 1024 }));
    EXPECT_EQ(SamplePlacement(400, 300, 3840, 2160), (BackgroundPlacement { true, 400, 300, 0, 0, 3840, 2160 }));
}

// One side of zero is enough to make the placement empty, in natural and fitted mode alike. Such a
// picture has no proportions to fit, and the default placement has nothing to draw.
TEST(BackgroundPlacement, APictureWithoutAreaPlacesNothing)
{
    for (std::int16_t mode : { 0, 1 }) {
        EXPECT_EQ(SlideshowPlacement(mode, 0, 0, 1024, 768), BackgroundPlacement {});
        EXPECT_EQ(SlideshowPlacement(mode, 0, 300, 1024, 768), BackgroundPlacement {});
        EXPECT_EQ(SlideshowPlacement(mode, 400, 0, 1024, 768), BackgroundPlacement {});
    }
}

// The slideshow.

using test::FakeScreenHost;

// The position must have been taken from this same log, and the log not cleared since: a position
// beyond the end would make an invalid range. A position equal to the size gives an empty result,
// which is how a quiet tick is recognised.
std::vector<std::string> Since(const std::vector<std::string>& log, std::size_t from)
{
    return std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
}

// The background's share of a log, in its order: Backdrop's sizing and drawing,
// NaturalPicture's loads, the slideshow's timer and the backdrop taken from Backdrop. The
// whole load step's order is the business of one test
// (ScreenForm.LoadStepRunsInOrderAndDrawsNothing); the background's tests
// look at these entries alone, so a reordering elsewhere does not fail them.
std::vector<std::string> BackgroundSteps(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& entry : log) {
        // rfind with position 0 tests for a prefix. The timer's prefix also lets "slideshow timer
        // start failed" through, which the test of the failing timer needs, while Display's entry
        // must match in full because Display logs much else.
        const bool background = entry.rfind("Backdrop ", 0) == 0 || entry.rfind("NaturalPicture ", 0) == 0
            || entry.rfind("slideshow timer start", 0) == 0 || entry == "Display backdrop from Backdrop";
        if (background)
            out.push_back(entry);
    }
    return out;
}

using PictureEntries = std::vector<std::pair<Text, test::FakePictureSize>>;

// The settings and the list of a slideshow of entries, in their order.
LoadedSettings SlideshowSettings(
    const PictureEntries& entries, std::int16_t interval, std::int16_t sizeMode, std::int16_t useSample)
{
    // Only the paths go into the list. The sizes are what the fake window answers when a path is
    // loaded, so the form cannot know them beforehand.
    LoadedSettings settings;
    settings.Values.UseSample = useSample;
    settings.Values.SizeMode = sizeMode;
    settings.Values.IntervalSeconds = interval;
    for (const auto& entry : entries)
        settings.Images.Add(entry.first);
    return settings;
}

// A form together with the fake window it runs on. The window is declared first because members
// are built in that order and the form is given the window in its constructor; on destruction the
// form goes first, while its window still exists. Tests change the window's state between
// construction and Start.
struct Slideshow {
    FakeScreenHost window;
    ScreenForm form;

    // By default pictures are fitted and the sample is off, so most tests give just the entries
    // and the interval.
    Slideshow(PictureEntries entries, std::int16_t interval, std::int16_t sizeMode = 1, std::int16_t useSample = 0)
        : form(SlideshowSettings(entries, interval, sizeMode, useSample), window, false)
    {
        // The screen is given in units of 15 to the pixel, making 1024 by 768 pixels. A test that
        // wants another screen overwrites this before Start, when the backdrop is sized.
        window.screen = { 1024 * 15.0, 768 * 15.0, 15, 15 };
        // An entry without a width is kept out of the window's files, so its load fails although
        // the list names it. The tests write such entries as {}. Filling the files after the form
        // is built is early enough, since the first picture is loaded in Start.
        for (auto& [path, size] : entries)
            if (size.Width > 0)
                window.files[path] = size;
    }

    // The log of one the slideshow timer tick.
    std::vector<std::string> Tick()
    {
        // The handler is called directly, not through the fake timer, so a test decides exactly
        // when each second passes.
        const std::size_t from = window.log.size();
        form.OnSlideshowTick();
        return Since(window.log, from);
    }
};

TEST(Background, TheSampleIsStretchedOverTheScreenAndTheSlideshowTimerNeverStarts)
{
    for (const auto& [width, height] : { std::pair { 1024, 768 }, std::pair { 1280, 1024 } }) {
        // The list has a picture and the interval is 5, so nothing but UseSample 1 keeps the
        // slideshow from running. Size mode 0 would place a slideshow picture at natural size; the
        // sample is stretched all the same.
        Slideshow s({ { u"C:\\pics\\a.bmp", { 640, 480 } } }, 5, 0, 1);
        s.window.screen = { width * 15.0, height * 15.0, 15, 15 };
        s.form.Start();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        // No load of a.bmp and no timer start may appear among these steps. The sample is already
        // in NaturalPicture, at 400x300.
        const std::vector<std::string> expected = { "Backdrop resize " + size, "Backdrop stretch mode colour-on-colour",
            "Backdrop stretch NaturalPicture 400x300 to 0,0 " + size, "Display backdrop from Backdrop" };
        EXPECT_EQ(BackgroundSteps(s.window.log), expected);
        const auto& log = s.window.log;
        EXPECT_NE(std::find(log.begin(), log.end(), "size " + size), log.end()) << "the window covers the screen";
        EXPECT_NE(std::find(log.begin(), log.end(), "Display place 0,0 " + size), log.end());
        EXPECT_FALSE(s.window.slideshowTimerRunning);
    }
}

TEST(Background, TheFirstPictureIsDrawnAtLoadAndTheListIsWalkedEveryInterval)
{
    Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } }, { u"c.bmp", { 500, 500 } } }, 5);
    s.form.Start();
    const std::vector<std::string> atLoad = { "Backdrop resize 1024x768", "NaturalPicture load a.bmp",
        "Backdrop stretch mode colour-on-colour", "Backdrop stretch NaturalPicture 400x300 to 0,0 1024x768",
        "slideshow timer start", "Display backdrop from Backdrop" };
    EXPECT_EQ(BackgroundSteps(s.window.log), atLoad);
    // ImageIndex is the number of the entry used last, counted from 1, so the next change takes
    // the entry after it.
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 1);
    EXPECT_EQ(s.form.Slideshow().SecondsElapsed, 0);

    // Entries 1 (load), 2 (tick 5), 3 (tick 10), 1 (tick 15), 2 (tick 20).
    const std::pair<int, std::string> changes[] = { { 5, "b.bmp" }, { 10, "c.bmp" }, { 15, "a.bmp" }, { 20, "b.bmp" } };
    // After the third and last entry the index is 0 and not 3, so that the following change takes
    // entry 1.
    const std::int32_t indexAfter[] = { 2, 0, 1, 2 };
    int tick = 0;
    for (int change = 0; change < 4; ++change) {
        // The increment in the condition leaves tick at the number of the changing tick when the
        // loop ends: ticks 1 to 4 must log nothing, and the Tick call after the loop is number 5.
        // The next round goes on with 6 to 9 and then 10.
        while (++tick < changes[change].first) {
            EXPECT_TRUE(s.Tick().empty()) << "tick " << tick;
            EXPECT_EQ(s.form.Slideshow().SecondsElapsed, tick % 5);
        }
        const std::vector<std::string> log = s.Tick();
        ASSERT_GE(log.size(), 2u) << "tick " << tick;
        // The new picture is loaded first and the backdrop is handed to Display last, after the
        // drawing.
        EXPECT_EQ(log.front(), "NaturalPicture load " + changes[change].second) << "tick " << tick;
        EXPECT_EQ(log.back(), "Display backdrop from Backdrop") << "tick " << tick;
        EXPECT_EQ(s.form.Slideshow().ImageIndex, indexAfter[change]) << "tick " << tick;
        EXPECT_EQ(s.form.Slideshow().SecondsElapsed, 0);
    }
}

TEST(Background, EachPictureIsPlacedByTheSizeMode)
{
    // An interval of 1 makes the first tick a change, so the second entry's placement can be read
    // from that tick's log alone.
    Slideshow fitted({ { u"wide.bmp", { 1000, 900 } }, { u"tall.bmp", { 300, 400 } } }, 1, 1);
    fitted.form.Start();
    EXPECT_EQ(fitted.Tick(),
        (std::vector<std::string> { "NaturalPicture load tall.bmp", "Backdrop stretch mode colour-on-colour",
            "Backdrop stretch NaturalPicture 300x400 to 224,0 576x768", "Display backdrop from Backdrop" }));

    // Natural size is a plain copy, so no stretch mode is set before it. The first picture is
    // larger than the screen and is copied whole to a negative corner, leaving the cut to the
    // backdrop's edges.
    Slideshow natural({ { u"big.bmp", { 1600, 1200 } }, { u"odd.bmp", { 401, 301 } } }, 1, 0);
    natural.form.Start();
    EXPECT_NE(std::find(natural.window.log.begin(), natural.window.log.end(),
                  "Backdrop blit copy NaturalPicture 0,0 1600x1200 at -288,-216"),
        natural.window.log.end());
    EXPECT_EQ(natural.Tick(),
        (std::vector<std::string> { "NaturalPicture load odd.bmp",
            "Backdrop blit copy NaturalPicture 0,0 401x301 at 312,234", "Display backdrop from Backdrop" }));
}

TEST(Background, AFailingLastEntryCountsAsUsedAndTheWalkWrapsToEntryOne)
{
    // The third entry has no size and so fails to load. Being last, it shows that a failure moves
    // the index on and wraps it just as a success does; otherwise the slideshow would try the same
    // broken file at every change.
    Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 640, 480 } }, { u"gone.jpg", {} } }, 1);
    s.form.Start();
    EXPECT_EQ(s.Tick().front(), "NaturalPicture load b.bmp");
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 2);
    // The failed change draws nothing; the backdrop keeps the picture before it.
    EXPECT_EQ(s.Tick(),
        (std::vector<std::string> { "NaturalPicture load failed gone.jpg", "Display backdrop from Backdrop" }));
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 0);
    EXPECT_EQ(s.Tick().front(), "NaturalPicture load a.bmp");
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 1);
}

TEST(Background, AFailedFirstPictureLeavesBlackAndTheSlideshowStillStarts)
{
    // The failing entry comes first, so the load step itself meets the failure. Nothing is drawn
    // between the failed load and the timer's start, and the backdrop is still handed to Display.
    // The index is 1 afterwards, which lets the next change take b.bmp.
    Slideshow s({ { u"empty.jpg", {} }, { u"b.bmp", { 400, 300 } } }, 1);
    s.form.Start();
    const std::vector<std::string> expected = { "Backdrop resize 1024x768", "NaturalPicture load failed empty.jpg",
        "slideshow timer start", "Display backdrop from Backdrop" };
    EXPECT_EQ(BackgroundSteps(s.window.log), expected) << "never the sample";
    EXPECT_TRUE(s.window.slideshowTimerRunning);
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 1);
    EXPECT_EQ(s.Tick().front(), "NaturalPicture load b.bmp");

    // The only entry failing: the index returns to 0 at once, and every change tries it again.
    Slideshow single({ { u"broken.gif", {} } }, 1);
    single.form.Start();
    EXPECT_TRUE(single.window.slideshowTimerRunning);
    EXPECT_EQ(single.form.Slideshow().ImageIndex, 0);
    EXPECT_EQ(single.Tick().front(), "NaturalPicture load failed broken.gif");
    EXPECT_EQ(single.form.Slideshow().ImageIndex, 0);
}

TEST(Background, ASlideshowTimerThatCannotStartLeavesTheFirstPictureShown)
{
    // 512x384 is half the screen in both directions, so the fitted picture fills it exactly. The
    // failing start comes after the drawing, which is why the first picture is on the backdrop
    // already.
    Slideshow s({ { u"a.bmp", { 512, 384 } }, { u"b.bmp", { 400, 300 } } }, 1);
    s.window.failing = { "slideshow timer start" };
    s.form.Start();
    const std::vector<std::string> expected = { "Backdrop resize 1024x768", "NaturalPicture load a.bmp",
        "Backdrop stretch mode colour-on-colour", "Backdrop stretch NaturalPicture 512x384 to 0,0 1024x768",
        "slideshow timer start failed", "Display backdrop from Backdrop" };
    EXPECT_EQ(BackgroundSteps(s.window.log), expected);
    EXPECT_FALSE(s.window.slideshowTimerRunning);
    EXPECT_EQ(s.window.log.back(), "topmost") << "the load step goes on to its end";
}

TEST(Background, EachChangeHintsAtThePictureOfTheNextChange)
{
    // The middle entry fails to load. The hint after it must still name c.bmp, which shows that a
    // failed change prepares the next one too.
    Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"gone.jpg", {} }, { u"c.bmp", { 500, 500 } } }, 2);
    s.form.Start();
    // The hint names a file that will turn out not to load; the list alone decides what is hinted
    // at.
    EXPECT_EQ(s.window.naturalPicture.Ahead, std::vector<Text> { u"gone.jpg" })
        << "after the first picture, the second";
    for (int tick = 0; tick < 6; ++tick)
        s.Tick();
    // Changes at ticks 2, 4 and 6 drew entries 2, 3 and 1; each hinted at the following one.
    EXPECT_EQ(s.window.naturalPicture.Ahead, (std::vector<Text> { u"gone.jpg", u"c.bmp", u"a.bmp", u"gone.jpg" }));

    // A list of one hints at its own entry, once after the load step and once after the change,
    // because the walk returns to it each time.
    Slideshow single({ { u"only.bmp", { 400, 300 } } }, 1);
    single.form.Start();
    single.Tick();
    EXPECT_EQ(single.window.naturalPicture.Ahead, (std::vector<Text> { u"only.bmp", u"only.bmp" }));

    Slideshow sample({ { u"a.bmp", { 400, 300 } } }, 1, 1, 1);
    sample.form.Start();
    EXPECT_TRUE(sample.window.naturalPicture.Ahead.empty()) << "no slideshow, no hint";
}

// The rule handed to NaturalPicture takes a picture's size and answers with its place in the
// backdrop, so it can be asked for sizes that are not in the list. It has to agree with
// SlideshowPlacement: 1000x900 fitted gives 1024x922 at 0,-77 in both. The last two numbers are
// the backdrop's own size.
TEST(Background, NaturalPictureIsToldHowItsPicturesLandInTheBackdrop)
{
    // On the 1024 x 768 screen of these tests, as the placements say.
    struct Case {
        std::int16_t sizeMode;
        std::int32_t w, h;
        PictureDrawing drawing;
    };
    const Case cases[] = {
        { 1, 1000, 900, { true, 0, -77, 1024, 922, 1024, 768 } },
        { 1, 300, 400, { true, 224, 0, 576, 768, 1024, 768 } },
        { 1, 403, 303, { true, 0, -1, 1024, 770, 1024, 768 } },
        { 0, 1600, 1200, { false, -288, -216, 1600, 1200, 1024, 768 } },
        { 0, 401, 301, { false, 312, 234, 401, 301, 1024, 768 } },
    };
    for (const Case& c : cases) {
        Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } } }, 1, c.sizeMode);
        s.form.Start();
        const DrawingRule& rule = s.window.naturalPicture.KeptAs;
        // The rule is called in the next step, so an empty one has to end the test here.
        ASSERT_TRUE(rule);
        EXPECT_EQ(rule(c.w, c.h), c.drawing) << c.w << " x " << c.h << " in size mode " << c.sizeMode;
    }

    Slideshow sample({ { u"a.bmp", { 400, 300 } } }, 1, 1, 1);
    sample.form.Start();
    EXPECT_FALSE(sample.window.naturalPicture.KeptAs) << "the sample is stretched whole";
}

// The log of one frame tick.
std::vector<std::string> Frame(Slideshow& s)
{
    const std::size_t from = s.window.log.size();
    s.form.OnFrameTick();
    return Since(s.window.log, from);
}

// Follows one change from the tick that makes it due to the frame that draws it. The tick must not
// block on the decode: it records the entry it waits for and returns, and each frame then looks at
// the picture once before doing its own work.
TEST(Background, AChangeWhosePictureIsStillDecodedWaitsWhileFramesAndTheMouseGoOn)
{
    Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } }, { u"c.bmp", { 500, 500 } } }, 1);
    s.form.Start();
    // Three looks answer "pending" and the fourth finds the picture ready. They are the tick
    // below, the frame at 1500, and the two frames after 2100.
    s.window.naturalPicture.Decoding[u"b.bmp"] = 3;
    s.window.nowMs = 1000;
    EXPECT_EQ(s.Tick(), std::vector<std::string> { "NaturalPicture pending b.bmp" }) << "no backdrop while it waits";
    // ImageIndex moves when the change is finished, not when it becomes due. Until then
    // WaitingEntry holds the entry that is to follow.
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 1) << "entry 1 is still the one on the screen";
    EXPECT_EQ(s.form.Slideshow().WaitingEntry, 2);

    // Every frame is drawn meanwhile, each after one more look at the picture.
    s.window.nowMs = 1500;
    std::vector<std::string> frame = Frame(s);
    ASSERT_GE(frame.size(), 3u);
    // The look comes before the messages are pumped and the display is cleared, so a picture that
    // is ready gets into the same frame.
    EXPECT_EQ(frame[0], "NaturalPicture pending b.bmp");
    EXPECT_EQ(frame[1], "pump");
    EXPECT_EQ(frame[2], "Display clear");
    // The scene has moved on by one frame, so waiting for a picture does not stop the animation.
    EXPECT_EQ(s.form.Scene().Angles, (std::array<std::int16_t, 3> { 1, 2, 1 }));
    // A slideshow tick that comes due meanwhile starts no second change.
    EXPECT_EQ(s.Tick(), std::vector<std::string> {});
    EXPECT_EQ(s.form.Slideshow().SecondsElapsed, 0);
    // The form still answers frames after this in the test, as the fake window just records the
    // end.
    s.form.OnPointerDown();
    EXPECT_EQ(s.window.log.back(), "end") << "a click is handled at once";

    // The frame after the decode draws the picture, before it clears Display.
    s.window.nowMs = 2100;
    EXPECT_EQ(Frame(s).front(), "NaturalPicture pending b.bmp");
    frame = Frame(s);
    const std::vector<std::string> change(frame.begin(), frame.begin() + 6);
    EXPECT_EQ(change,
        (std::vector<std::string> { "NaturalPicture load b.bmp", "Backdrop stretch mode colour-on-colour",
            "Backdrop stretch NaturalPicture 300x400 to 224,0 576x768", "Display backdrop from Backdrop", "pump",
            "Display clear" }));
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 2);
    // Zero means that no entry is waiting, which works because entries count from 1.
    EXPECT_EQ(s.form.Slideshow().WaitingEntry, 0);
    EXPECT_EQ(s.window.naturalPicture.Ahead.back(), u"c.bmp") << "the change hints at the next one";
    // The frame starts with the pump again, without a look at any picture.
    EXPECT_EQ(Frame(s).front(), "pump") << "nothing waits any more";
    EXPECT_EQ(s.Tick().front(), "NaturalPicture load c.bmp");
}

TEST(Background, TheWindowShowsWhileTheFirstPictureDecodesAndThePictureFollowsItsDecode)
{
    Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } } }, 5);
    // Two looks answer "pending": the one in Start and the one in the first frame. The second
    // frame draws the picture.
    s.window.naturalPicture.Decoding[u"a.bmp"] = 2;
    s.window.nowMs = 100;
    s.form.Start();
    // The load step runs to its end, the backdrop black: nothing drawn into it.
    const std::vector<std::string>& log = s.window.log;
    ASSERT_GE(log.size(), 3u);
    // The backdrop is handed over and the window shown without waiting for the decode, so the user
    // sees the running saver at once, on black.
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
        (std::vector<std::string> { "Display backdrop from Backdrop", "show", "topmost" }));
    EXPECT_EQ(std::count(log.begin(), log.end(), "NaturalPicture pending a.bmp"), 1);
    EXPECT_EQ(std::find_if(
                  log.begin(), log.end(), [](const std::string& line) { return line.starts_with("Backdrop stretch"); }),
        log.end());
    // No entry has been used yet, so the index is still 0 while entry 1 is waited for.
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 0);
    EXPECT_EQ(s.form.Slideshow().WaitingEntry, 1);

    // Frames run meanwhile, past a change's wait: a picture of many pixels
    // may take longer.
    s.window.nowMs = 100 + ChangeWaitLimitMs + 1;
    EXPECT_EQ(Frame(s).front(), "NaturalPicture pending a.bmp");
    // The frame after its decode draws it and hands the backdrop to Display.
    const std::vector<std::string> frame = Frame(s);
    ASSERT_GE(frame.size(), 5u);
    // Display took the black backdrop during the load step, so it has to take it once more now
    // that the picture is drawn.
    EXPECT_EQ(std::vector<std::string>(frame.begin(), frame.begin() + 5),
        (std::vector<std::string> { "NaturalPicture load a.bmp", "Backdrop stretch mode colour-on-colour",
            "Backdrop stretch NaturalPicture 400x300 to 0,0 1024x768", "Display backdrop from Backdrop", "pump" }));
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 1);
    EXPECT_EQ(s.window.naturalPicture.Ahead.back(), u"b.bmp") << "and hints at the next one";

    // One that never comes counts as a failed load of entry 1 after the
    // first picture's limit.
    Slideshow stuck({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } } }, 5);
    // A count of -1 stands for a decode that never finishes.
    stuck.window.naturalPicture.Decoding[u"a.bmp"] = -1;
    stuck.form.Start();
    // The wait began in Start, with the clock still at its starting value, so these times are
    // measured from 0. One millisecond before the limit the entry is still waited for; exactly at
    // the limit it is given up.
    stuck.window.nowMs = FirstPictureWaitLimitMs - 1;
    Frame(stuck);
    EXPECT_EQ(stuck.form.Slideshow().WaitingEntry, 1);
    stuck.window.nowMs = FirstPictureWaitLimitMs;
    // The frame looks once more before it gives up, so a picture that is ready at the last moment
    // would still be drawn.
    EXPECT_EQ(Frame(stuck).front(), "NaturalPicture pending a.bmp");
    EXPECT_EQ(stuck.form.Slideshow().WaitingEntry, 0);
    // Entry 1 counts as used, and the next change goes to b.bmp.
    EXPECT_EQ(stuck.form.Slideshow().ImageIndex, 1);
}

// A decode that never ends must not stop the slideshow. Giving up has the same results as a load
// that fails: the index moves on, the old picture stays and the backdrop is handed over once.
TEST(Background, AChangeThatWaitsPastTheLimitCountsAsAFailedLoadOfItsEntry)
{
    // The picture waited for is the middle entry, and the last one: past the
    // limit the walk goes on with the entry after it, or round to entry 1.
    struct Case {
        PictureEntries entries;
        std::int32_t indexAfter;
        std::string nextLoad;
    };
    // In the list of three the index is 2 afterwards and c.bmp follows. In the list of two the
    // stuck entry is the last, so the index wraps to 0 and a.bmp is next.
    const Case cases[] = {
        { { { u"a.bmp", { 400, 300 } }, { u"stuck.jpg", { 640, 480 } }, { u"c.bmp", { 500, 500 } } }, 2,
            "NaturalPicture load c.bmp" },
        { { { u"a.bmp", { 400, 300 } }, { u"stuck.jpg", { 640, 480 } } }, 0, "NaturalPicture load a.bmp" },
    };
    for (const Case& c : cases) {
        Slideshow s(c.entries, 1);
        s.form.Start();
        // Set after Start, so that the first picture is drawn as usual and the wait belongs to a
        // change.
        s.window.naturalPicture.Decoding[u"stuck.jpg"] = -1;
        s.window.nowMs = 10'000;
        EXPECT_EQ(s.Tick(), std::vector<std::string> { "NaturalPicture pending stuck.jpg" });
        // Ticks come due and frames run until the limit, counted from the
        // tick that made the change due.
        s.window.nowMs = 10'000 + ChangeWaitLimitMs - 1;
        // This tick must not restart the wait. If it did, ticks coming every second would keep
        // pushing the limit away, and the entry would never be given up.
        EXPECT_TRUE(s.Tick().empty());
        EXPECT_EQ(Frame(s).front(), "NaturalPicture pending stuck.jpg");
        EXPECT_EQ(s.form.Slideshow().WaitingEntry, 2);

        // The picture before it stays: nothing is drawn into Backdrop, and the
        // backdrop is taken as after any failed load.
        s.window.nowMs = 10'000 + ChangeWaitLimitMs;
        const std::vector<std::string> frame = Frame(s);
        ASSERT_GE(frame.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(frame.begin(), frame.begin() + 3),
            (std::vector<std::string> {
                "NaturalPicture pending stuck.jpg", "Display backdrop from Backdrop", "pump" }));
        EXPECT_EQ(s.form.Slideshow().WaitingEntry, 0);
        EXPECT_EQ(s.form.Slideshow().ImageIndex, c.indexAfter);
        // With the wait over, ticks count again, and an interval of 1 makes the very next one a
        // change.
        EXPECT_EQ(s.Tick().front(), c.nextLoad) << "the slideshow goes on";
    }
}

TEST(Background, OnlyUseSampleOneShowsTheSample)
{
    // The values are compared with 1 and not merely tested for zero: 2 has to behave like 0.
    Slideshow two({ { u"a.bmp", { 400, 300 } } }, 5, 1, 2);
    two.form.Start();
    EXPECT_TRUE(two.window.slideshowTimerRunning) << "UseSample 2 runs the slideshow like 0";
    EXPECT_NE(
        std::find(two.window.log.begin(), two.window.log.end(), "NaturalPicture load a.bmp"), two.window.log.end());

    // An empty list starts no timer, as there is nothing to change to, and attempts no load. The
    // backdrop is still sized and handed over, so the display has a background.
    Slideshow none({}, 5, 1, 2);
    none.form.Start();
    EXPECT_FALSE(none.window.slideshowTimerRunning);
    const std::vector<std::string> black = { "Backdrop resize 1024x768", "Display backdrop from Backdrop" };
    EXPECT_EQ(BackgroundSteps(none.window.log), black) << "no pictures: black";
}

// An interval below 1 must neither stop the slideshow nor cause several changes in one tick. With
// two entries the loads alternate, and the second count is back at 0 after each tick.
TEST(Background, AnIntervalOfOneOrLessChangesAtEveryTick)
{
    for (std::int16_t interval : { 1, 0, -7 }) {
        Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 400, 300 } } }, interval);
        s.form.Start();
        for (const char* expected :
            { "NaturalPicture load b.bmp", "NaturalPicture load a.bmp", "NaturalPicture load b.bmp" }) {
            const std::vector<std::string> log = s.Tick();
            ASSERT_FALSE(log.empty()) << interval;
            EXPECT_EQ(log.front(), expected) << interval;
            EXPECT_EQ(s.form.Slideshow().SecondsElapsed, 0) << interval;
        }
    }
}

TEST(Background, ATickInsideAFrameChangesTheBackdropBeforeTheFrameClears)
{
    Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 640, 480 } } }, 1);
    s.form.Start();
    // Clearing the log makes the frame's own entries start at position 0.
    s.window.log.clear();
    // The fake window needs the form to call its slideshow handler from inside the pump, the way a
    // timer message would arrive while a frame handles its messages.
    s.window.form = &s.form;
    s.window.slideshowTimerDuringPump = true;
    s.form.OnFrameTick();
    ASSERT_GE(s.window.log.size(), 6u);
    const std::vector<std::string> start(s.window.log.begin(), s.window.log.begin() + 6);
    // The whole change fits between the pump and the clear, so the frame is drawn over the new
    // backdrop and does not mix it with the old one.
    EXPECT_EQ(start,
        (std::vector<std::string> { "pump", "NaturalPicture load b.bmp", "Backdrop stretch mode colour-on-colour",
            "Backdrop stretch NaturalPicture 640x480 to 0,0 1024x768", "Display backdrop from Backdrop",
            "Display clear" }));
}

}
}
