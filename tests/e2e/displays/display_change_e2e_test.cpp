// The real Vantrel.scr while the displays change under it, on the X.Org
// dummy driver that tests/display-change-run sets up. The sizes and the
// second output are changed from inside Wine, by this program, with
// ChangeDisplaySettingsEx, as the system's settings page does it; Wine then
// sends WM_DISPLAYCHANGE to every top-level window. (A size set with xrandr
// from outside reached Wine 8's screen metrics but no window.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/ball_view.h"
#include "e2e/dialog_driver.h"
#include "e2e/saver_driver.h"
#include "e2e/virtual_desktop.h"

#include "support/settings_file_builder.h"
#include "support/test_files.h"

namespace vantrel::e2e {
namespace {

constexpr wchar_t SecondDisplay[] = L"\\\\.\\DISPLAY2";
constexpr int SecondWidth = 800;
constexpr int SecondHeight = 600;
constexpr int BallSize = 72; // the dummy driver's screen has 96 dots per inch
constexpr DWORD ChangeTimeoutMs = 5000;

// The primary display's size, applied at once.
bool SetPrimarySize(int width, int height)
{
    DEVMODEW mode {};
    mode.dmSize = sizeof(mode);
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    return ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr) == DISP_CHANGE_SUCCESSFUL;
}

// The second display on at its place (800 x 600), or off (a size of 0):
// written for the display, then applied to all at once.
bool SetSecond(bool on, int left = 0)
{
    DEVMODEW mode {};
    mode.dmSize = sizeof(mode);
    mode.dmFields = DM_POSITION | DM_PELSWIDTH | DM_PELSHEIGHT;
    if (on) {
        mode.dmPelsWidth = SecondWidth;
        mode.dmPelsHeight = SecondHeight;
        mode.dmPosition.x = left;
    }
    return ChangeDisplaySettingsExW(SecondDisplay, &mode, nullptr, CDS_UPDATEREGISTRY | CDS_NORESET, nullptr)
        == DISP_CHANGE_SUCCESSFUL
        && ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr) == DISP_CHANGE_SUCCESSFUL;
}

RECT WindowRectOf(HWND window)
{
    RECT rect {};
    GetWindowRect(window, &rect);
    return rect;
}

// The visible top-level windows of the process, but the one given.
std::vector<RECT> OtherWindowsOfProcess(HWND window)
{
    std::vector<RECT> rects;
    for (HWND each : VisibleWindowsOfProcess(window))
        if (each != window)
            rects.push_back(WindowRectOf(each));
    return rects;
}

// Pointer input anywhere on the desktop, and a moment for it to arrive.
void MouseOnDesktop(DWORD flags, int x, int y)
{
    SendDesktopMouse(flags, x, y);
    Sleep(150);
}

// Each test starts and ends on a primary of 1280 x 720 alone.
class DisplayChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SetSecond(false));
        ASSERT_TRUE(SetPrimarySize(1280, 720));
        ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
        MouseOnDesktop(MOUSEEVENTF_MOVE, 40, 40);
        ASSERT_EQ(FindWindowW(nullptr, SaverTitle), nullptr) << "a saver of another test is still open";
        // A black background, so that the ball is all that is not grey.
        ASSERT_TRUE(test::WriteBytes(folder.File(L"Vantrel.ini"),
            test::SettingsFileBuilder().Section().Number(test::SettingsKey::UseSample, 0).Bytes()));
    }
    void TearDown() override
    {
        SetSecond(false);
        SetPrimarySize(1280, 720);
    }

    // Waits for the saver window to take the rectangle.
    static bool WindowBecomes(HWND window, const RECT& rect)
    {
        return WaitFor([&] { return SameRect(WindowRectOf(window), rect); }, ChangeTimeoutMs);
    }

    SaverFolder folder;
};

TEST_F(DisplayChange, GrownTheSaverCoversTheNewScreenTheBallTravelsThereAndAMoveThereEndsIt)
{
    ColouredWindow underneath({ 0, 0, 1920, 1080 }, RGB(200, 40, 40));
    SaverProcess saver(folder.Program(), L"/s");
    const HWND main = WaitForWindow(SaverTitle, StartTimeoutMs);
    ASSERT_NE(main, nullptr);
    Sleep(800);
    // The first position reported on the saver window: where the pointer
    // rested when it was shown, (40, 40), or else this one, in its column.
    MouseOnDesktop(MOUSEEVENTF_MOVE, 40, 100);
    ASSERT_TRUE(saver.Running());

    ASSERT_TRUE(SetPrimarySize(1920, 1080));
    EXPECT_TRUE(WindowBecomes(main, { 0, 0, 1920, 1080 })) << "the saver window covers the grown screen";
    Sleep(300);
    ASSERT_TRUE(saver.Running()) << "the change itself does not end the saver";
    // None of the desktop beneath shows: red is neither grey nor any colour of the ball.
    int red = 0;
    for (std::uint32_t p : CaptureScreen().Pixels)
        red += p == 0xC82828;
    EXPECT_EQ(red, 0) << "the desktop shows beside the saver";

    // The ball gets beyond the old 1280 x 720.
    bool beyond = false;
    for (int look = 0; look < 60 && !beyond; ++look) {
        const BallView ball = FindBall(CaptureScreen(), BallSize);
        beyond = ball.Seen && (ball.Right >= 1280 || ball.Bottom >= 720);
        Sleep(100);
    }
    EXPECT_TRUE(beyond) << "the ball never travelled into the new part of the screen";

    MouseOnDesktop(MOUSEEVENTF_MOVE, 1600, 900);
    EXPECT_TRUE(saver.WaitForExit(2000)) << "a move in the new part of the screen ends the saver";
}

TEST_F(DisplayChange, ShrunkTheWindowIsTheNewScreenAndTheBallStaysOnIt)
{
    ASSERT_TRUE(SetPrimarySize(1920, 1080));
    SaverProcess saver(folder.Program(), L"");
    const HWND main = WaitForWindow(SaverTitle, StartTimeoutMs);
    ASSERT_NE(main, nullptr);
    // Long enough for the ball to be beyond the shrunk screen's edges on one axis.
    Sleep(2500);

    ASSERT_TRUE(SetPrimarySize(1280, 720));
    EXPECT_TRUE(WindowBecomes(main, { 0, 0, 1280, 720 })) << "the saver window is the shrunk screen";
    Sleep(200);
    ASSERT_TRUE(saver.Running());
    int whole = 0;
    constexpr int Looks = 20;
    for (int look = 0; look < Looks; ++look) {
        const ScreenPixels shot = CaptureScreen();
        ASSERT_EQ(shot.Width, 1280);
        const BallView ball = FindBall(shot, BallSize);
        // A turn may leave it 3 pixels beyond an edge for a frame.
        whole += ball.Seen && ball.BallLeft >= -3 && ball.BallTop >= -3 && ball.BallLeft + BallSize <= 1280 + 3
            && ball.BallTop + BallSize <= 720 + 3 && ball.Right - ball.Left >= BallSize - 4
            && ball.Bottom - ball.Top >= BallSize - 4;
        // The cube's lit edges are on the screen too, beside the ball.
        int cube = 0;
        for (int y = 0; y < shot.Height; ++y)
            for (int x = 0; x < shot.Width; ++x)
                cube += shot.At(x, y) != 0 && !ball.Covers(x, y);
        EXPECT_GT(cube, 200) << look;
        Sleep(150);
    }
    EXPECT_EQ(whole, Looks) << "the ball was off the shrunk screen in some looks";
    Click(640, 360);
    EXPECT_TRUE(saver.WaitForExit(2000));
}

TEST_F(DisplayChange, TheDialogIsWhollyOnTheShrunkScreenAtItsOwnSize)
{
    ASSERT_TRUE(SetPrimarySize(1920, 1080));
    SaverProcess dialog(folder.Program(), L"/c");
    const HWND window = WaitForWindow(DialogTitle, StartTimeoutMs);
    ASSERT_NE(window, nullptr);
    Sleep(800);
    // Towards the far corner of the large screen, where a shrink leaves it off.
    const RECT before = WindowRectOf(window);
    SetWindowPos(window, nullptr, 1300, 600, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitFor([&] { return WindowRectOf(window).left == 1300; }, ChangeTimeoutMs));

    ASSERT_TRUE(SetPrimarySize(800, 600));
    MONITORINFO monitor {};
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({ 0, 0 }, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const RECT work = monitor.rcWork;
    const bool onScreen = WaitFor(
        [&] {
            const RECT now = WindowRectOf(window);
            return now.left >= work.left && now.top >= work.top && now.right <= work.right && now.bottom <= work.bottom;
        },
        ChangeTimeoutMs);
    const RECT after = WindowRectOf(window);
    EXPECT_TRUE(onScreen) << "the dialog at " << after.left << "," << after.top << " - " << after.right << ","
                          << after.bottom << " is not wholly on " << work.right << " x " << work.bottom;
    EXPECT_EQ(after.right - after.left, before.right - before.left) << "the dialog keeps its size";
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(dialog.WaitForExit(5000));
}

TEST_F(DisplayChange, ASecondDisplayIsCoveredWhileItIsOnWhereverItIsAndAClickThereEndsTheSaver)
{
    // Beneath the saver, wherever the second display goes.
    ColouredWindow underneath({ -SecondWidth, 0, 1280 + SecondWidth, 720 }, RGB(200, 40, 40));
    SaverProcess saver(folder.Program(), L"/s");
    const HWND main = WaitForWindow(SaverTitle, StartTimeoutMs);
    ASSERT_NE(main, nullptr);
    Sleep(800);
    EXPECT_TRUE(OtherWindowsOfProcess(main).empty());

    struct Step {
        const char* change;
        bool on;
        int left;
    };
    const Step steps[] = {
        { "switched on right of the primary", true, 1280 },
        { "switched off", false, 0 },
        { "switched on again", true, 1280 },
        { "moved left of the primary", true, -SecondWidth },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        ASSERT_TRUE(SetSecond(step.on, step.left));
        const RECT second { step.left, 0, step.left + SecondWidth, SecondHeight };
        const bool covered = WaitFor(
            [&] {
                const std::vector<RECT> covers = OtherWindowsOfProcess(main);
                return step.on ? covers.size() == 1 && SameRect(covers[0], second) : covers.empty();
            },
            ChangeTimeoutMs);
        EXPECT_TRUE(covered) << OtherWindowsOfProcess(main).size() << " covers";
        EXPECT_TRUE(SameRect(WindowRectOf(main), { 0, 0, 1280, 720 })) << "the saver window stays on the primary";
        // What shows: none of the red beneath, and the second display
        // black. Wine 10 leaves every window where it was on the X screen
        // when a display moves to the left of the primary and the desktop's
        // origin with it, while Windows' rectangles are right (seen: the
        // saver window over the second display's X area, the primary's
        // all red); so there only the rectangles are checked.
        const bool originMoved = step.left < 0;
        if (step.on && covered && !(originMoved && WineMajorVersion() >= 10)) {
            test::PumpFor(300);
            const ScreenPixels primary = CaptureArea(0, 0, 1280, 720);
            EXPECT_EQ(std::count(primary.Pixels.begin(), primary.Pixels.end(), 0xC82828u), 0)
                << "the desktop shows on the primary";
            EXPECT_EQ(PixelsNotOfColour(CaptureArea(step.left, 0, SecondWidth, SecondHeight), 0), 0)
                << "the second display is black";
        }
        ASSERT_TRUE(saver.Running());
    }
    MouseOnDesktop(MOUSEEVENTF_MOVE, -400, 300);
    MouseOnDesktop(MOUSEEVENTF_LEFTDOWN, -400, 300);
    MouseOnDesktop(MOUSEEVENTF_LEFTUP, -400, 300);
    EXPECT_TRUE(saver.WaitForExit(2000)) << "a click on the second display ends the saver";
}

}
}
