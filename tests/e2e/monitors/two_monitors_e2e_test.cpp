// The real Vantrel.scr on a desktop of two monitors (tests/two-monitors-run
// sets them up): the saver window covers the primary, a black cover of its
// own the secondary, and input on the cover ends the program by the saver
// window's rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/saver_driver.h"
#include "e2e/virtual_desktop.h"

namespace vantrel::e2e {
namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    MONITORINFO info {};
    // GetMonitorInfoW fails unless the size is filled in.
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info) && !(info.dwFlags & MONITORINFOF_PRIMARY))
        reinterpret_cast<std::vector<RECT>*>(data)->push_back(info.rcMonitor);
    return TRUE;
}

// The rectangles are in desktop coordinates, which are negative for a monitor left of or above the
// primary.
std::vector<RECT> SecondaryMonitors()
{
    std::vector<RECT> monitors;
    EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

std::wstring TitleOf(HWND window)
{
    wchar_t title[256] {};
    GetWindowTextW(window, title, 256);
    return title;
}

void MoveMouseOnDesktop(int x, int y)
{
    SendDesktopMouse(MOUSEEVENTF_MOVE, x, y);
    Sleep(150);
}

void ClickOnDesktop(int x, int y)
{
    MoveMouseOnDesktop(x, y);
    SendDesktopMouse(MOUSEEVENTF_LEFTDOWN, x, y);
    SendDesktopMouse(MOUSEEVENTF_LEFTUP, x, y);
}

class TwoMonitors : public ::testing::Test {
protected:
    // Both checks are assertions, so a wrong monitor layout or a leftover saver stops the test
    // before its body runs. The pointer is parked on the primary, away from the cover to come.
    void SetUp() override
    {
        const std::vector<RECT> secondaries = SecondaryMonitors();
        ASSERT_EQ(secondaries.size(), 1u) << "tests/two-monitors-run sets up one monitor beside the primary";
        secondary = secondaries[0];
        MoveMouseOnDesktop(40, 40);
        ASSERT_EQ(FindWindowW(nullptr, SaverTitle), nullptr) << "a saver of another test is still open";
    }

    // A point of the secondary monitor, from its top-left corner.
    POINT OnSecondary(int x, int y) const { return { secondary.left + x, secondary.top + y }; }

    // Made anew for each test and destroyed after the test body, so it outlives the SaverProcess
    // that runs from it.
    SaverFolder folder;
    RECT secondary {};
};

TEST_F(TwoMonitors, TheSecondaryIsCoveredInBlackAndAClickThereEndsTheSaver)
{
    const int width = secondary.right - secondary.left;
    const int height = secondary.bottom - secondary.top;
    ColouredWindow underneath(secondary, RGB(200, 40, 40));
    const ScreenPixels before = CaptureArea(secondary.left, secondary.top, width, height);
    ASSERT_EQ(PixelsNotOfColour(before, 0xC82828), 0)
        << std::hex << before.At(0, 0) << "the test's own window shows on the secondary before the saver starts";

    SaverProcess saver(folder.Program(), L"/s");
    HWND main = WaitForWindow(SaverTitle, StartTimeoutMs);
    ASSERT_NE(main, nullptr);
    Sleep(1000);

    RECT mainRect {};
    GetWindowRect(main, &mainRect);
    EXPECT_TRUE(SameRect(mainRect, RECT { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) }))
        << "the saver window stays on the primary";

    int titled = 0;
    HWND cover = nullptr;
    for (HWND window : VisibleWindowsOfProcess(main)) {
        titled += TitleOf(window) == SaverTitle;
        RECT rect {};
        GetWindowRect(window, &rect);
        if (window != main && SameRect(rect, secondary))
            cover = window;
    }
    EXPECT_EQ(titled, 1) << "the saver window's title belongs to it alone";
    ASSERT_NE(cover, nullptr) << "no window of the saver covers the secondary monitor";
    EXPECT_TRUE(TitleOf(cover).empty());
    const LONG_PTR style = GetWindowLongPtrW(cover, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(cover, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME));
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW) << "the cover must stay out of the task bar";

    EXPECT_EQ(PixelsNotOfColour(CaptureArea(secondary.left, secondary.top, width, height), 0), 0)
        << "the secondary monitor is black while the saver runs";

    ASSERT_TRUE(saver.Running());
    const POINT click = OnSecondary(width / 2, height / 2);
    ClickOnDesktop(click.x, click.y);
    EXPECT_TRUE(saver.WaitForExit(2000)) << "a click on the secondary monitor ends the saver";
}

TEST_F(TwoMonitors, MovementOnTheSecondaryEndsItOnlyOffBothAxesOfTheFirstPosition)
{
    const POINT rest = OnSecondary(100, 300);
    // The pointer rests on the secondary before the program starts, which fixes the row of the
    // first position.
    MoveMouseOnDesktop(rest.x, rest.y);
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(1000);

    // The first position reported in the cover is on row 300 of it, and so is
    // every move below.
    for (int x : { 150, 300, 600, 50 }) {
        const POINT point = OnSecondary(x, 300);
        MoveMouseOnDesktop(point.x, point.y);
    }
    // Leaves time for a wrongly triggered exit to finish, so Running() would notice it.
    Sleep(500);
    ASSERT_TRUE(saver.Running()) << "a movement along a row through the first position must not end the saver";

    // Off by 300 across and 120 down from the resting point (100, 300), so both axes differ at
    // once.
    const POINT diagonal = OnSecondary(400, 420);
    MoveMouseOnDesktop(diagonal.x, diagonal.y);
    EXPECT_TRUE(saver.WaitForExit(2000)) << "a diagonal movement on the secondary ends the saver";
}

// Started without arguments the program makes a test run, in which the movement rule of the /s run
// does not hold.
TEST_F(TwoMonitors, ATestRunCoversTheSecondaryAndEndsOnlyOnAClick)
{
    SaverProcess saver(folder.Program(), L"");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(800);
    for (int i = 0; i < 5; ++i) {
        // Goes through (50, 40), (147, 101) and on to (438, 284). Every step changes both axes,
        // the kind of movement that ends a /s run.
        const POINT point = OnSecondary(50 + 97 * i, 40 + 61 * i);
        MoveMouseOnDesktop(point.x, point.y);
    }
    Sleep(300);
    ASSERT_TRUE(saver.Running()) << "moving the mouse never ends a test run";
    // The click brings one more diagonal move with it; the loop before has shown that moves alone
    // do not end this run.
    const POINT click = OnSecondary(20, 20);
    ClickOnDesktop(click.x, click.y);
    EXPECT_TRUE(saver.WaitForExit(2000));
}

}
}
