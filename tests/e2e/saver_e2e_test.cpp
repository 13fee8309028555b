// The real Vantrel.scr on the screen: what it shows, and how it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "e2e/ball_path.h"
#include "e2e/ball_view.h"
#include "e2e/saver_driver.h"

#include "support/ball_colours.h"
#include "support/picture_bytes.h"
#include "support/settings_file_builder.h"
#include "support/test_files.h"

namespace vantrel::e2e {
namespace {

// The cube stays within its circumscribed circle (radius 70 * sqrt 3) round
// the common centre of cube and ball.
constexpr int CubeReach = 125;
constexpr int BallSize = 72;

struct CubeCheck {
    int cubePixels = 0;
    int nonGreyOutsideBall = 0;
    int greyOutOfRange = 0;
    int litOutsideCube = 0;
};

// Round the ball's centre: grey cube edges from 55 up on black; everywhere
// else the black background.
CubeCheck CheckCubeFrame(const ScreenPixels& shot, const BallView& ball)
{
    CubeCheck check;
    const int cx = ball.CenterX();
    const int cy = ball.CenterY();
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x) {
            const std::uint32_t p = shot.At(x, y);
            const bool nearCube = std::abs(x - cx) <= CubeReach && std::abs(y - cy) <= CubeReach;
            const bool onBall = x >= ball.BallLeft && x < ball.BallLeft + BallSize && y >= ball.BallTop
                && y < ball.BallTop + BallSize;
            if (!nearCube) {
                check.litOutsideCube += p != 0;
                continue;
            }
            if (p == 0 || onBall)
                continue;
            ++check.cubePixels;
            if (!IsGrey(p))
                ++check.nonGreyOutsideBall;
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

// Settings files in code page 932: the sample picture switched off (and no
// picture folder: a black background), or a folder of one picture, fitted
// to the screen.
using test::SettingsKey;

const std::string BlackBackground = test::SettingsFileBuilder().Section().Number(SettingsKey::UseSample, 0).Bytes();

std::string FolderSettings(const std::wstring& pictures)
{
    return test::SettingsFileBuilder()
        .Section()
        .AllKinds(1)
        .Value(SettingsKey::ImageFolder, test::Narrow(pictures))
        .Number(SettingsKey::SizeMode, 1)
        .Number(SettingsKey::UseSample, 0)
        .Bytes();
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) { ASSERT_TRUE(test::WriteBytes(path, bytes)); }

void WriteSettings(const SaverFolder& folder, const std::string& ini)
{
    WriteFileBytes(folder.File(L"Vantrel.ini"), ini);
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

TEST_F(Saver, CoversTheScreenWithTheTurningCubeAndEndsOnAPress)
{
    WriteSettings(folder, BlackBackground);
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
        const BallView ball = FindBall(*shot, BallSize);
        ASSERT_TRUE(ball.Seen) << "the ball is on the screen";
        const CubeCheck check = CheckCubeFrame(*shot, ball);
        EXPECT_GT(check.cubePixels, 200) << "the cube's edges are round the ball";
        EXPECT_EQ(check.nonGreyOutsideBall, 0);
        EXPECT_EQ(check.greyOutOfRange, 0);
        EXPECT_EQ(check.litOutsideCube, 0) << "the background is black";
    }
    EXPECT_GT(DifferingPixels(first, second), 50) << "the cube turns";

    // The pointer rests where it was when the saver started: only the press
    // can end it.
    ASSERT_TRUE(saver.Running());
    PressButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(saver.WaitForExit(2000)) << "a press ends the saver within two seconds";
}

TEST_F(Saver, RightAndMiddleButtonsEndItAndKeysDoNot)
{
    struct Button {
        DWORD down, up;
        const char* name;
    };
    const Button buttons[] = { { MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, "right" },
        { MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, "middle" } };
    for (const Button& button : buttons) {
        SaverProcess saver(folder.Program(), L"/s");
        HWND window = WaitForWindow(SaverTitle, StartTimeoutMs);
        ASSERT_NE(window, nullptr);
        Sleep(500);
        // The keys reach the saver: its window is the foreground window.
        ASSERT_EQ(GetForegroundWindow(), window);
        for (WORD key : { WORD(VK_SPACE), WORD('A'), WORD(VK_ESCAPE), WORD(VK_RETURN), WORD(VK_F1) })
            PressKey(key);
        PressKey(VK_F4, VK_MENU); // Alt+F4
        Sleep(800);
        ASSERT_TRUE(saver.Running()) << "a key press must not end the saver";

        PressButton(button.down, button.up);
        EXPECT_TRUE(saver.WaitForExit(2000)) << "the " << button.name << " button ends the saver";
    }
}

TEST_F(Saver, MovementEndsItOnlyOffBothAxesOfTheFirstPosition)
{
    // The pointer rests at (200, 300) when the saver starts; the window's
    // first report is that position. Each move below keeps one axis of it:
    // along row 300, then down column 200 (a change on both axes from the
    // report before, which must not count), then back along row 300.
    MoveMouse(200, 300);
    Sleep(100);
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(500);

    const POINT path[] = { { 300, 300 }, { 450, 300 }, { 900, 300 }, { 200, 450 }, { 200, 700 }, { 200, 120 },
        { 650, 300 }, { 250, 300 } };
    for (POINT at : path) {
        MoveMouse(at.x, at.y);
        Sleep(150);
        ASSERT_TRUE(saver.Running()) << "a move to (" << at.x << ", " << at.y
                                     << ") keeps an axis of the first position and must not end the saver";
    }
    Sleep(500);
    ASSERT_TRUE(saver.Running());

    MoveMouse(640, 420);
    EXPECT_TRUE(saver.WaitForExit(2000)) << "a move off both axes of the first position ends the saver";
}

TEST_F(Saver, TheBallHasABaseColourRimAndAHighlightAboveAndLeft)
{
    WriteSettings(folder, BlackBackground);
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(500);
    int looked = 0;
    int whole = 0;
    for (; looked < 40 && whole < 5; ++looked) {
        const ScreenPixels shot = CaptureScreen();
        const BallView ball = FindBall(shot, BallSize);
        if (!ball.Seen || !ball.Whole())
            continue; // cut by an edge: look again
        ++whole;
        // The white of steps 16 and 17 round (19, 19) to (20, 20).
        const BallShading shading = ShadingOf(shot, ball, 15, 25);
        const std::size_t rim = shading.RimColour();
        EXPECT_GT(shading.Rim[rim], 150) << "rim pixels in base colour " << std::hex
                                         << test::ExpectedBallColours[rim].Packed();
        EXPECT_GT(shading.Highlight, 20) << "a white highlight above and left of the centre";
        EXPECT_LT(shading.Mirrored, 10) << "no highlight below and right of it";
        Sleep(300);
    }
    EXPECT_GE(whole, 3) << "the ball was seen whole in " << whole << " of " << looked << " looks";
    PressButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(saver.WaitForExit(2000));
}

TEST_F(Saver, TheBallBouncesAtTheScreenEdgesAndIsClippedThere)
{
    WriteSettings(folder, BlackBackground);
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(300);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    std::vector<BallPlace> samples;
    int beyond = 0;
    int clipped = 0;
    int strayWhenClipped = 0;
    // Reversals seen so far, as the checks below count them: a sign change
    // of the motion between the last three samples.
    int seenTurnsX = 0;
    int seenTurnsY = 0;
    // The ball is cut by an edge in one frame per bounce only, and a loaded
    // machine draws fewer frames and takes fewer looks: look for at least
    // 12 seconds, and on until a look has caught the ball cut, the ball has
    // turned back on both axes often enough, or the time is up.
    const ULONGLONG start = GetTickCount64();
    const auto seenEnough = [&] { return samples.size() > 50 && clipped > 0 && seenTurnsX >= 1 && seenTurnsY >= 2; };
    while (GetTickCount64() - start < 12000 || (!seenEnough() && GetTickCount64() - start < 120000)) {
        const ScreenPixels shot = CaptureScreen();
        const BallView ball = FindBall(shot, BallSize);
        if (!ball.Seen)
            continue;
        const std::size_t had = samples.size();
        AddMoved(samples, ball);
        if (samples.size() > had && samples.size() >= 3) {
            const BallPlace& a = samples[samples.size() - 3];
            const BallPlace& b = samples[samples.size() - 2];
            const BallPlace& c = samples.back();
            seenTurnsX += TurnsBack(a.X, b.X, c.X);
            seenTurnsY += TurnsBack(a.Y, b.Y, c.Y);
        }
        // The ball's square never passes an edge by more than 3 pixels.
        const int over = std::max(
            { -ball.BallLeft, -ball.BallTop, ball.BallLeft + BallSize - width, ball.BallTop + BallSize - height });
        beyond += over > 3;
        if (over > 0) {
            // Cut at the edge, and nothing of it appears anywhere else.
            ++clipped;
            strayWhenClipped += CheckCubeFrame(shot, ball).litOutsideCube;
        }
    }
    ASSERT_GT(samples.size(), 50u);
    EXPECT_EQ(beyond, 0) << "samples with the ball more than 3 pixels beyond an edge";
    EXPECT_EQ(strayWhenClipped, 0) << "a clipped ball leaves the rest of the screen as it was";

    // Each reversal of a direction happens at the screen edge on that side:
    // the sample where the motion turns has the ball within a few frames'
    // travel of the edge.
    const BallTurns turns = TurnsAtTheEdges(samples, BallSize, width, height, 40);
    EXPECT_GE(turns.X, 1) << "the ball turned back horizontally";
    EXPECT_GE(turns.Y, 2) << "the ball turned back vertically";
    std::printf("%zu samples, %d with the ball cut by an edge, %d horizontal and %d vertical turns\n", samples.size(),
        clipped, turns.X, turns.Y);
    EXPECT_GT(clipped, 0) << "some sample caught the ball at an edge";

    PressButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(saver.WaitForExit(2000));
}

TEST_F(Saver, OverASolidPictureTheBallsCornersShowThePicture)
{
    // One picture of one colour, fitted to the screen: everywhere but the
    // cube's edges and the ball's disc the screen shows exactly that colour.
    constexpr std::uint32_t Picture = 0xC87828;
    const std::wstring pictures = folder.File(L"pictures");
    CreateDirectoryW(pictures.c_str(), nullptr);
    WriteFileBytes(pictures + L"\\solid.bmp", test::BmpBytes(64, 48, [](int, int) { return Picture; }));
    WriteSettings(folder, FolderSettings(pictures));
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(500);

    int looks = 0;
    int cornerPixels = 0;
    int cornerPicture = 0;
    int cornerWrong = 0;
    int strayPixels = 0;
    for (int i = 0; i < 30 && looks < 8; ++i) {
        const ScreenPixels shot = CaptureScreen();
        // The ball: pixels neither the picture's colour nor grey.
        BallView ball;
        ball.Size = BallSize;
        ball.Left = shot.Width;
        ball.Top = shot.Height;
        for (int y = 0; y < shot.Height; ++y)
            for (int x = 0; x < shot.Width; ++x) {
                const std::uint32_t p = shot.At(x, y);
                if (p == Picture || IsGrey(p))
                    continue;
                ball.Seen = true;
                ball.Left = std::min(ball.Left, x);
                ball.Top = std::min(ball.Top, y);
                ball.Right = std::max(ball.Right, x);
                ball.Bottom = std::max(ball.Bottom, y);
            }
        if (!ball.Seen || !ball.Whole()) {
            Sleep(100);
            continue;
        }
        ball.BallLeft = ball.Left;
        ball.BallTop = ball.Top;
        ++looks;
        for (int y = 0; y < shot.Height; ++y)
            for (int x = 0; x < shot.Width; ++x) {
                const std::uint32_t p = shot.At(x, y);
                const int bx = x - ball.BallLeft;
                const int by = y - ball.BallTop;
                const bool nearCube
                    = std::abs(x - ball.CenterX()) <= CubeReach && std::abs(y - ball.CenterY()) <= CubeReach;
                if (!nearCube) {
                    strayPixels += p != Picture; // the picture, untouched
                    continue;
                }
                if (bx < 0 || by < 0 || bx >= BallSize || by >= BallSize)
                    continue;
                // The square's corners, well outside the disc of radius 36.
                const double dx = bx + 0.5 - 36;
                const double dy = by + 0.5 - 36;
                if (dx * dx + dy * dy <= 38.0 * 38.0)
                    continue;
                ++cornerPixels;
                cornerPicture += p == Picture;
                // Not the picture: only a cube edge may be there, never black or a mix.
                cornerWrong += p != Picture && !(IsGrey(p) && Red(p) >= 55);
            }
        Sleep(250);
    }
    ASSERT_GE(looks, 3) << "the ball was seen whole";
    EXPECT_EQ(cornerWrong, 0) << "corner pixels that are neither the picture nor a cube edge";
    EXPECT_GT(cornerPicture, cornerPixels * 8 / 10) << "the picture shows through the corners";
    EXPECT_EQ(strayPixels, 0) << "away from the cube the picture is untouched";
    PressButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(saver.WaitForExit(2000));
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

    PressButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(first.WaitForExit(2000));
}

TEST_F(Saver, AnOpenSettingsDialogOfAnotherCopyBlocksTheStart)
{
    // A stand-in for the other copy's settings dialog: any top-level window
    // with its title.
    HWND dialog = CreateWindowExW(
        0, L"STATIC", L"Vantrelの設定", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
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
