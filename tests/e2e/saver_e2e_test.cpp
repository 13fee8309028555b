// The real Vantrel.scr on the screen: what it shows, and how it ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "saver_driver.h"

namespace vantrel::e2e {
namespace {

int Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
int Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
int Blue(std::uint32_t p) { return p & 0xFF; }

// The cube stays within its circumscribed circle (radius 70 * sqrt 3) round
// the screen centre while the ball does not move it.
constexpr int CubeReach = 125;

struct CubeCheck {
    int cubePixels = 0;
    int nonGreyPixels = 0;
    int greyOutOfRange = 0;
    int litOutsideCube = 0;
};

CubeCheck CheckCubeFrame(const ScreenPixels& shot)
{
    CubeCheck check;
    const int cx = shot.Width / 2;
    const int cy = shot.Height / 2;
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x) {
            const std::uint32_t p = shot.At(x, y);
            const bool nearCube = std::abs(x - cx) <= CubeReach && std::abs(y - cy) <= CubeReach;
            if (!nearCube) {
                check.litOutsideCube += p != 0;
                continue;
            }
            if (p == 0)
                continue;
            ++check.cubePixels;
            if (Red(p) != Green(p) || Green(p) != Blue(p))
                ++check.nonGreyPixels;
            else if (Red(p) < 55)
                ++check.greyOutOfRange;
        }
    return check;
}

int DifferingPixels(const ScreenPixels& a, const ScreenPixels& b)
{
    int count = 0;
    for (std::size_t i = 0; i < std::min(a.Pixels.size(), b.Pixels.size()); ++i)
        count += a.Pixels[i] != b.Pixels[i];
    return count;
}

class Saver : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Park the pointer away from the centre, where the cube turns.
        MoveMouse(40, 40);
        Sleep(100);
        ASSERT_EQ(FindWindowW(nullptr, SaverTitle), nullptr) << "a saver of another test is still open";
    }

    SaverFolder folder;
};

TEST_F(Saver, CoversTheScreenWithTheTurningCubeAndEndsOnAClick)
{
    // The sample picture switched off and no picture folder: a black background.
    const HANDLE ini = CreateFileW(folder.File(L"Vantrel.ini").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(ini, INVALID_HANDLE_VALUE);
    const char settings[] = "[Section]\r\n\xBB\xDD\xCC\xDF\xD9\x89\xE6\x91\x9C\x97\x4C\x96\xB3= 0\r\n";
    DWORD written = 0;
    WriteFile(ini, settings, sizeof settings - 1, &written, nullptr);
    CloseHandle(ini);
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_TRUE(saver.Started());
    HWND window = WaitForWindow(SaverTitle, StartTimeoutMs);
    ASSERT_NE(window, nullptr);
    Sleep(300); // the load step makes the window topmost right after showing it

    RECT rect {};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CAPTION);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW) << "the saver must stay out of the task bar";
    EXPECT_TRUE(IsWindowVisible(window));

    Sleep(1000);
    const ScreenPixels first = CaptureScreen();
    Sleep(400);
    const ScreenPixels second = CaptureScreen();
    for (const ScreenPixels* shot : { &first, &second }) {
        const CubeCheck check = CheckCubeFrame(*shot);
        EXPECT_GT(check.cubePixels, 300) << "the cube's edges are on the screen";
        EXPECT_EQ(check.nonGreyPixels, 0);
        EXPECT_EQ(check.greyOutOfRange, 0);
        EXPECT_EQ(check.litOutsideCube, 0) << "the background is black";
    }
    EXPECT_GT(DifferingPixels(first, second), 50) << "the cube turns";

    ASSERT_TRUE(saver.Running());
    Click(300, 200);
    EXPECT_TRUE(saver.WaitForExit(2000)) << "a click ends the saver within two seconds";
}

TEST_F(Saver, MovementEndsItOnlyOffBothAxesOfTheFirstPosition)
{
    // The pointer rests on row 300 when the saver starts, so the first
    // position reported, wherever on that row, shares y = 300 with every
    // move below.
    MoveMouse(200, 300);
    Sleep(100);
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(500);

    for (int x : { 300, 450, 700, 900, 250 }) {
        MoveMouse(x, 300);
        Sleep(150);
    }
    Sleep(500);
    ASSERT_TRUE(saver.Running()) << "a movement along a row through the first position must not end the saver";

    MoveMouse(640, 420);
    EXPECT_TRUE(saver.WaitForExit(2000)) << "a diagonal movement ends the saver";
}

TEST_F(Saver, TestRunEndsOnAClickButNotOnMovement)
{
    SaverProcess saver(folder.Program(), L"");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(500);
    for (int i = 0; i < 6; ++i) {
        MoveMouse(100 + 97 * i, 80 + 61 * i);
        Sleep(120);
    }
    Sleep(500);
    ASSERT_TRUE(saver.Running()) << "moving the mouse never ends a test run";

    Click(500, 500);
    EXPECT_TRUE(saver.WaitForExit(2000));
}

TEST_F(Saver, UnknownArgumentTextsEndAtOnceWithoutAWindow)
{
    for (const wchar_t* argument : { L"/x", L"s" }) {
        SaverProcess process(folder.Program(), argument);
        ASSERT_TRUE(process.Started());
        const bool windowSeen = WindowAppearsBeforeExit(process, SaverTitle, StartTimeoutMs);
        EXPECT_FALSE(process.Running()) << "argument " << static_cast<char>(argument[1]);
        EXPECT_FALSE(windowSeen);
    }
}

TEST_F(Saver, ASecondSaverEndsAtOnceAndLeavesTheFirstRunning)
{
    SaverProcess first(folder.Program(), L"/s");
    HWND window = WaitForWindow(SaverTitle, StartTimeoutMs);
    ASSERT_NE(window, nullptr);

    SaverProcess second(folder.Program(), L"/s");
    ASSERT_TRUE(second.Started());
    EXPECT_TRUE(second.WaitForExit(StartTimeoutMs));
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(FindWindowW(nullptr, SaverTitle), window);

    Click(100, 100);
    EXPECT_TRUE(first.WaitForExit(2000));
}

TEST_F(Saver, AnOpenSettingsDialogOfAnotherCopyBlocksTheStart)
{
    // A stand-in for the other copy's settings dialog: any top-level window
    // with its title.
    HWND dialog = CreateWindowExW(0, L"STATIC", L"Vantrelの設定", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
        GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(dialog, nullptr);
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_TRUE(saver.Started());
    const bool windowSeen = WindowAppearsBeforeExit(saver, SaverTitle, StartTimeoutMs);
    EXPECT_FALSE(saver.Running());
    EXPECT_FALSE(windowSeen);
    DestroyWindow(dialog);
}

}
}
