// The preview's start-up: the host pane's number, the window's placement
// in the pane, and every failure that ends the program.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/resource_ids.h"
#include "preview/preview_start.h"
#include "support/fake_picture_box.h"

namespace vantrel {
namespace {

TEST(ReadPaneHandle, ReadsTheNumberFromTheFourthCharacter)
{
    struct Case {
        const char16_t* argumentText;
        std::int32_t handle;
    };
    const Case cases[] = {
        // Separators: the character between the letter and the number is skipped.
        { u"/p 1234", 1234 },
        { u"/p:1234", 1234 },
        { u"/P 1234", 1234 },
        { u"-p 1234", 1234 },
        { u"/p1234", 234 },
        { u"/p", 0 },
        { u"/p ", 0 },
        { u"", 0 },
        // Blanks, tabs and line feeds anywhere are ignored; a carriage return is not.
        { u"/p  1234", 1234 },
        { u"/p 12 34", 1234 },
        { u"/p \t1\n2 3\t4 ", 1234 },
        { u"/p 12\r34", 12 },
        { u"/p - 5", -5 },
        { u"/p 1 e 3", 1000 },
        // Reading stops where the number cannot go on.
        { u"/p abc", 0 },
        { u"/p 12abc", 12 },
        { u"/p 12,34", 12 },
        { u"/p 0x10", 0 },
        { u"/p &H10", 0 },
        { u"/p 1.2.3", 1 },
        { u"/p 12e", 12 },
        { u"/p 12e+", 12 },
        { u"/p .", 0 },
        { u"/p -", 0 },
        { u"/p １２", 0 },
        // Sign.
        { u"/p -5", -5 },
        { u"/p +5", 5 },
        { u"/p --5", 0 },
        { u"/p -0", 0 },
        // Fractions: nearest integer, a half to the even neighbour.
        { u"/p 1234.5", 1234 },
        { u"/p 1235.5", 1236 },
        { u"/p 12.7", 13 },
        { u"/p 12.3", 12 },
        { u"/p 12.", 12 },
        { u"/p .5", 0 },
        { u"/p .51", 1 },
        { u"/p -2.5", -2 },
        { u"/p -3.5", -4 },
        { u"/p 1234.50000000000000000001", 1235 },
        // Exponents.
        { u"/p 1e3", 1000 },
        { u"/p 1E3", 1000 },
        { u"/p 12.5e1", 125 },
        { u"/p 1234e-1", 123 },
        { u"/p 1235e-1", 124 },
        { u"/p 5e-1", 0 },
        { u"/p 1e-9999999999999999999999", 0 },
        // The 32-bit signed range, decided after rounding.
        { u"/p 2147483647", 2147483647 },
        { u"/p 2147483647.4", 2147483647 },
        { u"/p 2147483647.5", 0 },
        { u"/p 2147483648", 0 },
        { u"/p -2147483648", std::numeric_limits<std::int32_t>::min() },
        { u"/p -2147483648.5", std::numeric_limits<std::int32_t>::min() },
        { u"/p -2147483649", 0 },
        { u"/p 99999999999", 0 },
        { u"/p 1e10", 0 },
        { u"/p 1e999999999999999", 0 },
        { u"/p 00000000000000000000001234", 1234 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadPaneHandle(c.argumentText), c.handle) << ::testing::PrintToString(Text(c.argumentText));
}

TEST(PreviewPlacementFor, IsTheHostsOuterSizeInTwips)
{
    // The host's position on the screen drops out and just its size counts: 452 - 300 = 152 pixels
    // at 15 twips are 2280, and 312 - 200 = 112 are 1680.
    const TwipsPlacement pane = PreviewPlacementFor({ 300, 200, 452, 312 }, { 0, 0, 15, 15 });
    EXPECT_EQ(pane.Left, 0);
    EXPECT_EQ(pane.Top, 0);
    EXPECT_EQ(pane.Width, 2280);
    EXPECT_EQ(pane.Height, 1680);

    const TwipsPlacement large = PreviewPlacementFor({ 0, 0, 200, 150 }, { 0, 0, 12, 12 });
    EXPECT_EQ(large.Width, 2400);
    EXPECT_EQ(large.Height, 1800);

    // Each side is rounded half to even on its own.
    const TwipsPlacement halves = PreviewPlacementFor({ 0, 0, 1, 3 }, { 0, 0, 12.5, 12.5 });
    // 1 * 12.5 is 12.5 and goes down to 12; 3 * 12.5 is 37.5 and goes up to 38.
    EXPECT_EQ(halves.Width, 12);
    EXPECT_EQ(halves.Height, 38);
}

TEST(PreviewPlacementFor, ASideBeyondSixteenBitTwipsStaysZero)
{
    // 2184 pixels are 32760 twips; 2185 would be 32775.
    const TwipsPlacement edge = PreviewPlacementFor({ 0, 0, 2184, 100 }, { 0, 0, 15, 15 });
    EXPECT_EQ(edge.Width, 32760);
    EXPECT_EQ(edge.Height, 1500);
    const TwipsPlacement wide = PreviewPlacementFor({ 0, 0, 2185, 100 }, { 0, 0, 15, 15 });
    EXPECT_EQ(wide.Width, 0);
    EXPECT_EQ(wide.Height, 1500);
    const TwipsPlacement tall = PreviewPlacementFor({ 0, 0, 100, 4000 }, { 0, 0, 15, 15 });
    EXPECT_EQ(tall.Width, 1500);
    EXPECT_EQ(tall.Height, 0);
    // The full 32-bit span does not overflow on the way.
    const TwipsPlacement huge = PreviewPlacementFor(
        { std::numeric_limits<std::int32_t>::min(), 0, std::numeric_limits<std::int32_t>::max(), 1 }, { 0, 0, 15, 15 });
    EXPECT_EQ(huge.Width, 0);
    EXPECT_EQ(huge.Height, 15);
}

// Logs every call as text; a call that can fail fails when its entry
// begins with one of failing, and is logged with " failed" after it.
class FakePreviewHost final : public PreviewHost {
public:
    FakePreviewHost()
        : m_thumbnail("Thumbnail", log)
    {
        m_thumbnail.BuiltIn[VANTREL_PREVIEW_THUMBNAIL] = { 152, 112 };
    }

    std::vector<std::string> log;
    std::set<std::int32_t> windows { 1234 };
    PixelRect hostRect { 10, 20, 162, 132 };
    ScreenTwips screen { 1024 * 15.0, 768 * 15.0, 15, 15 };
    std::set<std::string> failing;
    int parentRefusals = 0; // SetParent calls refused before the rest go through
    // What the host's rectangle and the screen are once measured in the host's awareness.
    std::optional<std::pair<PixelRect, ScreenTwips>> inHostAwareness;

    bool PaneExists(std::int32_t host) noexcept override
    {
        log.push_back("exists " + std::to_string(host));
        return windows.count(host) != 0;
    }
    std::optional<PixelRect> PaneRect(std::int32_t host) noexcept override
    {
        if (!Step("rect " + std::to_string(host)))
            return std::nullopt;
        return hostRect;
    }
    ScreenTwips Screen() noexcept override
    {
        log.push_back("twips");
        return screen;
    }
    bool Load() noexcept override { return Step("load"); }
    void SetBackColour(Rgb c) noexcept override
    {
        log.push_back("back " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
    PictureBox& Thumbnail() noexcept override { return m_thumbnail; }
    void PlaceThumbnail(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) noexcept override
    {
        log.push_back("image " + Rect(l, t, w, h));
    }
    bool AddChildStyle() noexcept override { return Step("child style"); }
    bool SetParent(std::int32_t host) noexcept override
    {
        if (parentRefusals > 0) {
            --parentRefusals;
            log.push_back("parent " + std::to_string(host) + " failed");
            return false;
        }
        return Step("parent " + std::to_string(host));
    }
    bool LoadInPaneAwareness(std::int32_t host) noexcept override
    {
        if (!Step("load in host awareness " + std::to_string(host)))
            return false;
        if (inHostAwareness) {
            hostRect = inHostAwareness->first;
            screen = inHostAwareness->second;
        }
        return true;
    }
    bool Place(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) noexcept override
    {
        return Step("place " + Rect(l, t, w, h));
    }
    void Show() noexcept override { log.push_back("show"); }
    bool PostCloseRequest() noexcept override { return Step("post close"); }
    void EndProgram() noexcept override { log.push_back("end"); }

private:
    static std::string Rect(int l, int t, int w, int h)
    {
        return std::to_string(l) + "," + std::to_string(t) + " " + std::to_string(w) + "x" + std::to_string(h);
    }
    bool Step(const std::string& entry)
    {
        bool failed = false;
        for (const std::string& prefix : failing)
            failed = failed || entry.rfind(prefix, 0) == 0;
        log.push_back(failed ? entry + " failed" : entry);
        return !failed;
    }

    test::FakePictureBox m_thumbnail;
};

using Log = std::vector<std::string>;

const Log FullStartUp {
    "exists 1234",
    "rect 1234",
    "twips",
    "load",
    "back 192,192,192",
    "Thumbnail load built-in 102",
    "child style",
    "parent 1234",
    "place 0,0 152x112",
    "image 0,0 152x112",
    "show",
};

TEST(PreviewStartUp, EmbedsTheFormInTheHostPane)
{
    for (const char16_t* argument : { u"/p 1234", u"/p:1234", u"/P 1234", u"/p  1234", u"/p 12 34" }) {
        FakePreviewHost window;
        const TwipsPlacement placement = PreviewStartUp(argument, window);
        EXPECT_EQ(window.log, FullStartUp) << ::testing::PrintToString(Text(argument));
        EXPECT_EQ(placement.Left, 0);
        EXPECT_EQ(placement.Top, 0);
        EXPECT_EQ(placement.Width, 2280);
        EXPECT_EQ(placement.Height, 1680);
    }
}

TEST(PreviewStartUp, TheWindowTakesThePaneSizeWhateverThePicture)
{
    struct Case {
        PixelRect host;
        ScreenTwips screen;
        const char* place;
    };
    const Case cases[] = {
        { { 0, 0, 200, 150 }, { 0, 0, 15, 15 }, "0,0 200x150" },
        { { 500, 400, 600, 480 }, { 0, 0, 15, 15 }, "0,0 100x80" },
        { { 0, 0, 200, 150 }, { 0, 0, 12, 12 }, "0,0 200x150" },
        { { 0, 0, 200, 150 }, { 0, 0, 10, 12 }, "0,0 200x150" },
        // Too wide for 16-bit twips: the window gets no width.
        { { 0, 0, 3000, 150 }, { 0, 0, 15, 15 }, "0,0 0x150" },
    };
    for (const Case& c : cases) {
        FakePreviewHost window;
        window.hostRect = c.host;
        window.screen = c.screen;
        PreviewStartUp(u"/p 1234", window);
        ASSERT_EQ(window.log.size(), FullStartUp.size());
        EXPECT_EQ(window.log[8], std::string("place ") + c.place);
        EXPECT_EQ(window.log[9], std::string("image ") + c.place);
    }
}

TEST(PreviewStartUp, AMissingOrUnknownHostEndsTheProgramAtOnce)
{
    for (const char16_t* argument : { u"/p", u"/p ", u"/p 0", u"/p abc", u"/p 99999999999", u"/p1234" }) {
        FakePreviewHost window;
        PreviewStartUp(argument, window);
        const Log& log = window.log;
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "end") << ::testing::PrintToString(Text(argument));
        EXPECT_EQ(std::count(log.begin(), log.end(), "load"), 0) << "no window is made";
    }
    FakePreviewHost window;
    PreviewStartUp(u"/p -5", window);
    EXPECT_EQ(window.log, (Log { "exists -5", "end" }));
}

// Which failure skips what: a window that cannot be made, or that the host
// will not take as its child (as made, or made again in the host's
// awareness), ends the program; any other failed step is skipped.
TEST(PreviewStartUp, EachFailureSkipsItsStepOrEndsTheProgram)
{
    struct Case {
        std::set<std::string> failing;
        Log log;
    };
    const Case cases[] = {
        { { "load" }, { "exists 1234", "rect 1234", "twips", "load failed", "end" } },
        { { "parent" },
            { "exists 1234", "rect 1234", "twips", "load", "back 192,192,192", "Thumbnail load built-in 102",
                "child style", "parent 1234 failed", "load in host awareness 1234", "rect 1234", "twips", "child style",
                "parent 1234 failed", "end" } },
        { { "parent", "load in host awareness" },
            { "exists 1234", "rect 1234", "twips", "load", "back 192,192,192", "Thumbnail load built-in 102",
                "child style", "parent 1234 failed", "load in host awareness 1234 failed", "end" } },
        // Without the host's rectangle the window is placed with no size.
        { { "rect" },
            { "exists 1234", "rect 1234 failed", "twips", "load", "back 192,192,192", "Thumbnail load built-in 102",
                "child style", "parent 1234", "place 0,0 0x0", "image 0,0 0x0", "show" } },
        { { "child style" },
            { "exists 1234", "rect 1234", "twips", "load", "back 192,192,192", "Thumbnail load built-in 102",
                "child style failed", "parent 1234", "place 0,0 152x112", "image 0,0 152x112", "show" } },
        { { "place" },
            { "exists 1234", "rect 1234", "twips", "load", "back 192,192,192", "Thumbnail load built-in 102",
                "child style", "parent 1234", "place 0,0 152x112 failed", "image 0,0 152x112", "show" } },
    };
    for (const Case& c : cases) {
        FakePreviewHost window;
        window.failing = c.failing;
        PreviewStartUp(u"/p 1234", window);
        EXPECT_EQ(window.log, c.log) << *c.failing.begin();
    }
}

TEST(PreviewStartUp, ARefusedParentIsAskedOnceMoreInTheHostsAwareness)
{
    // The window made again in the host's awareness is measured in the
    // host's pixels: a host of 200 % gives twice the pixels at half the twips.
    FakePreviewHost window;
    window.parentRefusals = 1;
    window.inHostAwareness = { PixelRect { 20, 40, 324, 264 }, ScreenTwips { 2048 * 7.5, 1536 * 7.5, 7.5, 7.5 } };
    const TwipsPlacement placement = PreviewStartUp(u"/p 1234", window);
    Log expected = FullStartUp;
    const Log retry { "load in host awareness 1234", "rect 1234", "twips", "child style", "parent 1234" };
    expected[7] = "parent 1234 failed";
    expected.insert(expected.begin() + 8, retry.begin(), retry.end());
    expected[13] = "place 0,0 304x224";
    expected[14] = "image 0,0 304x224";
    EXPECT_EQ(window.log, expected);
    EXPECT_EQ(placement.Width, 2280);
    EXPECT_EQ(placement.Height, 1680);
}

TEST(PreviewStartUp, TheThumbnailIsShownWhenItCannotBeLoadedToo)
{
    FakePreviewHost window;
    static_cast<test::FakePictureBox&>(window.Thumbnail()).BuiltIn.clear();
    PreviewStartUp(u"/p 1234", window);
    Log expected = FullStartUp;
    expected[5] = "Thumbnail load built-in failed 102";
    EXPECT_EQ(window.log, expected);
}

TEST(PreviewStartUp, ReadsNoSettings)
{
    // The start-up is given no settings and no files: what it does is its
    // host's calls, and nothing else.
    FakePreviewHost window;
    PreviewStartUp(u"/p 1234", window);
    EXPECT_EQ(window.log, FullStartUp);
}

// After the start-up the window follows the pane's size: placed again as the
// start-up places it when the size changed, and left alone otherwise.
TEST(FollowPaneSize, PlacesTheWindowAgainOnlyWhenThePaneTookAnotherSize)
{
    struct Case {
        const char* what;
        PixelRect pane;
        const char* failing;
        Log placing; // after the pane's measure, "rect" and "twips"
        std::int16_t width, height;
    };
    const Case cases[] = {
        { "the same size", { 10, 20, 162, 132 }, nullptr, {}, 2280, 1680 },
        { "moved, the same size", { 300, 200, 452, 312 }, nullptr, {}, 2280, 1680 },
        { "grown", { 10, 20, 210, 170 }, nullptr, { "place 0,0 200x150", "image 0,0 200x150" }, 3000, 2250 },
        { "shrunk", { 10, 20, 110, 100 }, nullptr, { "place 0,0 100x80", "image 0,0 100x80" }, 1500, 1200 },
        { "a pane that cannot be measured", { 10, 20, 210, 170 }, "rect", {}, 2280, 1680 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePreviewHost window;
        const TwipsPlacement placed = PreviewStartUp(u"/p 1234", window);
        window.log.clear();
        window.hostRect = c.pane;
        if (c.failing)
            window.failing.insert(c.failing);
        const TwipsPlacement followed = FollowPaneSize(1234, placed, window);
        Log expected = { c.failing ? "rect 1234 failed" : "rect 1234", "twips" };
        expected.insert(expected.end(), c.placing.begin(), c.placing.end());
        EXPECT_EQ(window.log, expected);
        EXPECT_EQ(followed.Width, c.width);
        EXPECT_EQ(followed.Height, c.height);
    }
}

TEST(PreviewForm, UnloadPostsACloseRequestToItsOwnWindow)
{
    FakePreviewHost window;
    PreviewForm form(window);
    form.OnUnload();
    EXPECT_EQ(window.log, (Log { "post close" }));
}

}
}
