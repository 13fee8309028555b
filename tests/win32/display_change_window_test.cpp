// The real saver window and covers when the displays change while it runs:
// a monitor list and a screen the test sets, WM_DISPLAYCHANGE and
// WM_DPICHANGED sent to the window, and what follows: the window's and the
// covers' rectangles, Display and Backdrop at the new size and no image
// more, Display showing the background whole at once, the ball inside the
// new edges and the next frame's changes inside the screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/win32/cover_window.h"
#include "support/picture_bytes.h"
#include "support/saver_setup.h"
#include "support/test_files.h"

namespace vantrel::win32 {
namespace {

// The monitors as the test says they are; none when they cannot be listed.
class SetMonitors final : public MonitorList {
public:
    std::optional<std::vector<MonitorArea>> Now;
    std::optional<std::vector<MonitorArea>> Monitors() override { return Now; }
};

MonitorArea Primary(std::int32_t width, std::int32_t height) { return { 0, 0, width, height, true }; }
MonitorArea Other(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    return { left, top, left + width, top + height, false };
}

using Rect = std::tuple<LONG, LONG, LONG, LONG>;

Rect WindowRectOf(HWND window)
{
    RECT rect {};
    GetWindowRect(window, &rect);
    return { rect.left, rect.top, rect.right, rect.bottom };
}

Rect RectOf(const MonitorArea& area) { return { area.Left, area.Top, area.Right, area.Bottom }; }

// A saver over a fitted picture of one colour that fills any screen of
// these proportions, with covers on the monitors the test sets.
constexpr std::uint32_t PictureColour = 0x3060C0;

struct SaverWithCovers {
    explicit SaverWithCovers(const std::vector<MonitorArea>& monitors)
        : picture(test::TempFolder() + L"vantrel-display-change.bmp")
        , written(test::WriteBytes(picture, test::SolidBmpBytes(400, 300, PictureColour)))
        // Every load waits for its decode, so that the picture is placed for
        // the new size within the change itself.
        , saver(monitors.front().Right, monitors.front().Bottom, false,
              test::SlideshowSettings({ Text(picture.begin(), picture.end()) }, 1, 60),
              { .NaturalPictureDecode = { .LoadsWait = true } })
        , covers(list, false)
    {
        list.Now = monitors;
    }
    ~SaverWithCovers() { DeleteFileW(picture.c_str()); }

    bool Start()
    {
        covers.Follow();
        if (!written || !saver.Start())
            return false;
        saver.window.FollowDisplaysWith(&covers);
        // The frames come from the test alone.
        KillTimer(saver.window.Handle(), ScreenWindow::FrameTimerId);
        KillTimer(saver.window.Handle(), ScreenWindow::SlideshowTimerId);
        return true;
    }

    // The displays become these, the first the primary, and the window is told.
    void ChangeTo(const std::vector<MonitorArea>& monitors)
    {
        list.Now = monitors;
        const MonitorArea& primary = monitors.front();
        ScreenWindowReferences::OverrideScreen(saver.window, { primary.Right * 15.0, primary.Bottom * 15.0, 15, 15 });
        SendMessageW(saver.window.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(primary.Right, primary.Bottom));
    }

    std::set<Rect> CoverRects() const
    {
        std::set<Rect> rects;
        for (const LoadedCover& cover : covers.Covers())
            if (IsWindowVisible(cover.Window->Handle()))
                rects.insert(WindowRectOf(cover.Window->Handle()));
        return rects;
    }

    HWND CoverAt(const MonitorArea& area) const
    {
        for (const LoadedCover& cover : covers.Covers())
            if (WindowRectOf(cover.Window->Handle()) == RectOf(area))
                return cover.Window->Handle();
        return nullptr;
    }

    std::wstring picture;
    bool written;
    test::SaverSetup saver;
    SetMonitors list;
    MonitorCovers covers;
};

int Differing(const Dib& a, const Dib& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return -1;
    int count = 0;
    for (int y = 0; y < a.Height(); y += 3)
        for (int x = 0; x < a.Width(); x += 3)
            count += a.Pixel(x, y) != b.Pixel(x, y);
    return count;
}

TEST(DisplayChangeWindow, TheWindowTheCoversAndTheImagesFollowEachLayout)
{
    struct Step {
        const char* change;
        std::vector<MonitorArea> monitors; // the primary first
    };
    const Step steps[] = {
        { "the primary grew and pushed the second on", { Primary(1920, 1080), Other(1920, 0, 800, 600) } },
        { "a third joined on the left", { Primary(1920, 1080), Other(1920, 0, 800, 600), Other(-1024, 0, 1024, 768) } },
        { "the second removed", { Primary(1920, 1080), Other(-1024, 0, 1024, 768) } },
        { "the monitors swapped sides", { Primary(1920, 1080), Other(1920, 0, 1024, 768) } },
        { "the primary shrank, alone", { Primary(800, 600) } },
        { "a monitor added back at its place", { Primary(800, 600), Other(800, 0, 1024, 768) } },
        { "the primary grew again", { Primary(1280, 720), Other(1280, 0, 1024, 768) } },
    };
    SaverWithCovers run({ Primary(1280, 720), Other(1280, 0, 800, 600) });
    ASSERT_TRUE(run.Start());
    ScreenWindow& window = run.saver.window;
    ScreenForm& form = run.saver.form;
    EXPECT_EQ(run.CoverRects(), (std::set<Rect> { { 1280, 0, 2080, 600 } }));
    std::vector<MonitorArea> before = { Primary(1280, 720), Other(1280, 0, 800, 600) };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        // The ball far out, then the frame before the change drawn.
        for (int frame = 0; frame < 120; ++frame)
            form.OnFrameTick();
        window.Present();
        const CubeScene scene = form.Scene();
        const std::int16_t colour = form.Ball().BallColourIndex;
        // The covers whose monitors stay where they were.
        std::set<HWND> staying;
        for (const MonitorArea& monitor : step.monitors)
            for (const MonitorArea& earlier : before)
                if (!monitor.Primary && monitor == earlier)
                    staying.insert(run.CoverAt(monitor));

        run.ChangeTo(step.monitors);
        const MonitorArea& primary = step.monitors.front();
        const int width = primary.Right;
        const int height = primary.Bottom;
        EXPECT_EQ(WindowRectOf(window.Handle()), RectOf(primary));
        std::set<Rect> covered;
        for (std::size_t i = 1; i < step.monitors.size(); ++i)
            covered.insert(RectOf(step.monitors[i]));
        EXPECT_EQ(run.CoverRects(), covered);
        for (HWND cover : staying)
            EXPECT_TRUE(IsWindow(cover)) << "a cover whose monitor stayed is the same window";
        EXPECT_EQ(run.covers.Covers().size(), step.monitors.size() - 1) << "no cover of a monitor gone";

        // The screen-sized images at the new size, no more of them than before.
        EXPECT_EQ(window.DisplayBox().Image().Width(), width);
        EXPECT_EQ(window.DisplayBox().Image().Height(), height);
        EXPECT_EQ(window.BackdropBox().Image().Width(), width);
        EXPECT_EQ(window.BackdropBox().Image().Height(), height);
        EXPECT_FALSE(window.DisplayBox().OwnBackdrop()) << "Display still shows Backdrop's image itself";
        // The picture placed again over the whole new screen, and Display
        // showing it whole: nothing of the frame before the change. (A
        // primary that stayed as it was keeps its frame.)
        const Dib& backdrop = window.BackdropBox().Image();
        for (const auto& [x, y] :
            { std::pair { 0, 0 }, { width - 1, height - 1 }, { width - 1, 0 }, { 0, height - 1 } })
            EXPECT_EQ(backdrop.Pixel(x, y), PictureColour) << x << "," << y;
        if (primary != before.front()) {
            EXPECT_EQ(Differing(window.DisplayBox().Image(), backdrop), 0);
        }

        // The cube's pose and the ball's colour kept, the ball inside the new edges.
        EXPECT_EQ(form.Scene().Angles, scene.Angles);
        EXPECT_EQ(form.Ball().BallColourIndex, colour);
        const ScreenMeasures& measures = form.Measures();
        EXPECT_LE(std::abs(form.Ball().BallOffsetX), measures.CenterX - form.Scale().Ball.Half);
        EXPECT_LE(std::abs(form.Ball().BallOffsetY), measures.CenterY - form.Scale().Ball.Half);

        // The next frame changes only what lies on the new screen.
        form.OnFrameTick();
        const RECT changed = window.DisplayBox().TakeChanged();
        EXPECT_FALSE(IsRectEmpty(&changed));
        EXPECT_GE(changed.left, 0);
        EXPECT_GE(changed.top, 0);
        EXPECT_LE(changed.right, width);
        EXPECT_LE(changed.bottom, height);
        before = step.monitors;
    }
}

TEST(DisplayChangeWindow, ACoverThatStaysKeepsItsFirstPositionAndANewOneStartsWithout)
{
    SaverWithCovers run({ Primary(1024, 768), Other(1024, 0, 800, 600) });
    ASSERT_TRUE(run.Start());
    const HWND kept = run.CoverAt(Other(1024, 0, 800, 600));
    ASSERT_NE(kept, nullptr);
    SendMessageW(kept, WM_MOUSEMOVE, 0, MAKELPARAM(40, 50));
    SendMessageW(run.saver.window.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(300, 200));

    run.ChangeTo({ Primary(1024, 768), Other(1024, 0, 800, 600), Other(0, 768, 1024, 768) });
    ASSERT_EQ(run.covers.Covers().size(), 2u);
    for (const LoadedCover& cover : run.covers.Covers()) {
        const bool same = cover.Window->Handle() == kept;
        EXPECT_EQ(cover.Form->Mouse().Seen != 0, same);
        if (same) {
            EXPECT_EQ(cover.Form->Mouse().FirstX, 40);
            EXPECT_EQ(cover.Form->Mouse().FirstY, 50);
        }
    }
    EXPECT_EQ(run.saver.form.Mouse().FirstX, 300) << "the saver window's first position is kept";
    EXPECT_EQ(run.saver.form.Mouse().FirstY, 200);
}

TEST(DisplayChangeWindow, MonitorsThatCannotBeListedLeaveTheCoversAsTheyStand)
{
    SaverWithCovers run({ Primary(1024, 768), Other(1024, 0, 800, 600) });
    ASSERT_TRUE(run.Start());
    const HWND kept = run.CoverAt(Other(1024, 0, 800, 600));
    ASSERT_NE(kept, nullptr);
    run.list.Now = std::nullopt;
    run.covers.Follow();
    ASSERT_EQ(run.covers.Covers().size(), 1u);
    EXPECT_EQ(run.covers.Covers().front().Window->Handle(), kept);
    EXPECT_TRUE(IsWindowVisible(kept));
}

TEST(DisplayChangeWindow, ANewScaleScalesTheBallAndKeepsTheWindowOnTheScreen)
{
    SaverWithCovers run({ Primary(1280, 720) });
    ASSERT_TRUE(run.Start());
    ScreenWindow& window = run.saver.window;
    ASSERT_EQ(window.BallSprite().Width(), 72);
    ScreenWindowReferences::OverrideDotsPerInch(window, 192);
    ScreenWindowReferences::OverrideScreen(window, { 1280 * 7.5, 720 * 7.5, 7.5, 7.5 });
    // The rectangle a new scale suggests is not the screen's.
    RECT suggested { 100, 100, 740, 460 };
    SendMessageW(window.Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(window.BallSprite().Width(), 144);
    EXPECT_EQ(window.BallMask().Height(), 144);
    EXPECT_EQ(run.saver.form.Ball().StepX * run.saver.form.Ball().StepX, 36) << "six pixels a frame";
    EXPECT_EQ(WindowRectOf(window.Handle()), (Rect { 0, 0, 1280, 720 }));
    EXPECT_EQ(window.DisplayBox().Image().Width(), 1280);
}

}
}
