// The real Vantrel.scr on a display scaled to 200 %: the cube and the ball
// at twice their size, edges two pixels wide, six pixels a frame, bouncing
// inside the screen. The build runs these in a Wine prefix of their own whose
// dots per inch are 192 (scaled_display.h); anywhere else they skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "e2e/ball_path.h"
#include "e2e/ball_view.h"
#include "e2e/saver_driver.h"
#include "e2e/scaled_display.h"

#include "support/ball_colours.h"
#include "support/settings_file_builder.h"
#include "support/test_files.h"

namespace vantrel::e2e {
namespace {

constexpr int BallSize = 144; // round(72 x 2)
constexpr int BallHalf = 72;
constexpr int Step = 6; // round(3 x 2)

// The settings of a black background: the sample switched off, no folder.
const std::string BlackBackground
    = test::SettingsFileBuilder().Section().Number(test::SettingsKey::UseSample, 0).Bytes();

// The cube's pixels: lit on the black background and off the ball's square.
struct CubeView {
    int Pixels = 0;
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // inclusive
    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
    // How many of its pixels have the shorter of the row run and the column
    // run through them 1, 2, 3 or more pixels long: a line's width, whatever
    // its slope, and more where two edges run side by side.
    int Runs[4] {};
    bool InsideOf(const ScreenPixels& shot) const
    {
        return Left > 0 && Top > 0 && Right < shot.Width - 1 && Bottom < shot.Height - 1;
    }
};

CubeView FindCube(const ScreenPixels& shot, const BallView& ball)
{
    CubeView cube;
    cube.Left = shot.Width;
    cube.Top = shot.Height;
    auto lit = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < shot.Width && y < shot.Height && shot.At(x, y) != 0 && !ball.Covers(x, y);
    };
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x) {
            if (!lit(x, y))
                continue;
            ++cube.Pixels;
            cube.Left = std::min(cube.Left, x);
            cube.Top = std::min(cube.Top, y);
            cube.Right = std::max(cube.Right, x);
            cube.Bottom = std::max(cube.Bottom, y);
            int row = 1;
            for (int i = x - 1; lit(i, y); --i)
                ++row;
            for (int i = x + 1; lit(i, y); ++i)
                ++row;
            int column = 1;
            for (int j = y - 1; lit(x, j); --j)
                ++column;
            for (int j = y + 1; lit(x, j); ++j)
                ++column;
            ++cube.Runs[std::min(std::min(row, column), 4) - 1];
        }
    return cube;
}

// The saver on a display of Dpi dots per inch, in the Wine prefix of the
// test e2e_tests_<Dpi>dpi that runs these; anywhere else they skip. Each
// test starts from a black background, with the screen's own pixels read
// as the saver (per-monitor aware) draws them.
template<int Dpi>
class ScaledDisplayRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* run = std::getenv(ScaledRunVariable);
        if (run == nullptr || std::atoi(run) != Dpi)
            GTEST_SKIP() << "needs a display of " << Dpi << " dots per inch; run by the test e2e_tests_" << Dpi
                         << "dpi";
        AssertScaledDisplay(Dpi);
        if (HasFatalFailure())
            return;
        m_previous = SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        MoveMouse(40, 40);
        Sleep(100);
        ASSERT_EQ(FindWindowW(nullptr, SaverTitle), nullptr) << "a saver of another test is still open";
        ASSERT_TRUE(test::WriteBytes(folder.File(L"Vantrel.ini"), BlackBackground));
    }
    void TearDown() override
    {
        if (m_previous)
            SetThreadDpiAwarenessContext(m_previous);
    }

    SaverFolder folder;

private:
    DPI_AWARENESS_CONTEXT m_previous = nullptr;
};

using ScaledSaver = ScaledDisplayRun<ScaledDpi>;

TEST_F(ScaledSaver, TheCubeAndTheBallAreTwiceTheSizeWithEdgesTwoPixelsWide)
{
    SaverProcess saver(folder.Program(), L"/s");
    const HWND window = WaitForWindow(SaverTitle, StartTimeoutMs);
    ASSERT_NE(window, nullptr);
    Sleep(500);
    RECT rect {};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, GetSystemMetrics(SM_CXSCREEN)) << "the saver covers the screen's pixels";
    EXPECT_EQ(rect.bottom - rect.top, GetSystemMetrics(SM_CYSCREEN));

    int looked = 0;
    int whole = 0;
    int cubeLooks = 0;
    for (; looked < 80 && (whole < 6 || cubeLooks < 3); ++looked) {
        const ScreenPixels shot = CaptureScreen();
        const BallView ball = FindBall(shot, BallSize);
        ASSERT_TRUE(ball.Seen);
        if (!ball.Whole())
            continue; // cut by an edge, or caught between two frames: look again
        ++whole;
        // The rim in one of the base colours, the white highlight above and
        // left of the centre, none below and right of it.
        const BallShading shading = ShadingOf(shot, ball, 28, 48);
        const std::size_t rim = shading.RimColour();
        EXPECT_GT(shading.Rim[rim], 600) << "rim pixels in base colour " << std::hex
                                         << test::ExpectedBallColours[rim].Packed();
        EXPECT_GT(shading.Highlight, 80) << "a white highlight above and left of the centre";
        EXPECT_LT(shading.Mirrored, 10);

        // The cube round it, where the screen shows it whole: at least a face
        // (280 pixels) across and at most its long diagonal (485).
        const CubeView cube = FindCube(shot, ball);
        std::printf("ball at (%d, %d); cube %d x %d, runs of 1, 2, 3, more: %d %d %d %d\n", ball.BallLeft, ball.BallTop,
            cube.Width(), cube.Height(), cube.Runs[0], cube.Runs[1], cube.Runs[2], cube.Runs[3]);
        if (!cube.InsideOf(shot))
            continue;
        EXPECT_GE(cube.Width(), 276) << "look " << looked;
        EXPECT_GE(cube.Height(), 276) << "look " << looked;
        EXPECT_LE(cube.Width(), 490) << "look " << looked;
        EXPECT_LE(cube.Height(), 490) << "look " << looked;
        const int centreX = ball.BallLeft + BallHalf;
        const int centreY = ball.BallTop + BallHalf;
        EXPECT_NEAR((cube.Left + cube.Right) / 2.0, centreX, 12) << "the cube turns round the ball's centre";
        EXPECT_NEAR((cube.Top + cube.Bottom) / 2.0, centreY, 12);
        // Edges two pixels wide: almost no pixel of theirs stands alone across
        // its line (with 1-pixel edges most would), and many have exactly 2
        // across (a two-pixel pen is 2 or 3 across, by its slope, and more
        // where two edges run side by side).
        EXPECT_LT(cube.Runs[0] * 20, cube.Pixels) << "look " << looked;
        EXPECT_GT(cube.Runs[1] * 5, cube.Pixels) << "look " << looked;
        ++cubeLooks;
        Sleep(250);
    }
    EXPECT_GE(whole, 3) << "the ball was seen whole in " << whole << " of " << looked << " looks";
    EXPECT_GE(cubeLooks, 2) << "the cube was seen whole in " << cubeLooks << " of " << looked << " looks";
    PressButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(saver.WaitForExit(2000));
}

TEST_F(ScaledSaver, TheBallMovesSixPixelsAFrameAndBouncesInsideTheScreen)
{
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(300);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // The ball starts at the screen's centre; every offset is a whole number of steps.
    const int startLeft = width / 2 - BallHalf;
    const int startTop = height / 2 - BallHalf;
    std::vector<BallPlace> samples;
    int beyond = 0;
    int offStep = 0;
    const ULONGLONG end = GetTickCount64() + 12000;
    while (GetTickCount64() < end) {
        const ScreenPixels shot = CaptureScreen();
        const BallView ball = FindBall(shot, BallSize);
        if (!ball.Seen)
            continue;
        // A look caught between two frames can show a square of neither;
        // the whole ones and those cut by an edge are frames.
        const bool cut = ball.Left == 0 || ball.Top == 0 || ball.Right == width - 1 || ball.Bottom == height - 1;
        if (!ball.Whole() && !cut)
            continue;
        AddMoved(samples, ball);
        const int over = std::max(
            { -ball.BallLeft, -ball.BallTop, ball.BallLeft + BallSize - width, ball.BallTop + BallSize - height });
        beyond += over > Step;
        offStep += (ball.BallLeft - startLeft) % Step != 0 || (ball.BallTop - startTop) % Step != 0;
    }
    ASSERT_GT(samples.size(), 50u);
    EXPECT_EQ(beyond, 0) << "samples with the ball more than one step beyond an edge";
    EXPECT_EQ(offStep, 0) << "samples off the grid of six-pixel steps from the centre";

    const BallTurns turns = TurnsAtTheEdges(samples, BallSize, width, height, 60);
    EXPECT_GE(turns.X, 1) << "the ball turned back horizontally";
    EXPECT_GE(turns.Y, 2) << "the ball turned back vertically";
    std::printf("%zu samples, %d horizontal and %d vertical turns\n", samples.size(), turns.X, turns.Y);

    PressButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(saver.WaitForExit(2000));
}

// At 1000 dots per inch (counted as 960, ten times) the scene would be
// larger than a 1024 x 768 screen: a 720-pixel ball that turned back, and took
// a new colour, on every frame. Its scale is lowered to the one at which the
// turning cube's long diagonal is the screen's height, 768 / (140 sqrt 3) =
// 3.167: a ball of 228 pixels moving 10 a frame. Run by the test
// e2e_tests_1000dpi; anywhere else they skip.
class OversizedScale : public ScaledDisplayRun<1000> {
protected:
    void SetUp() override
    {
        ScaledDisplayRun::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768) << "the case is worked out for a screen 768 pixels high";
    }
};

TEST_F(OversizedScale, TheBallFitsTheScreenAndTravelsAcrossIt)
{
    constexpr int Ball = 228;
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(300);
    int whole = 0;
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    const ULONGLONG end = GetTickCount64() + 8000;
    while (GetTickCount64() < end) {
        const BallView ball = FindBall(CaptureScreen(), Ball);
        if (!ball.Seen || !ball.Whole())
            continue;
        ++whole;
        left = std::min(left, ball.BallLeft);
        right = std::max(right, ball.BallLeft + Ball);
        top = std::min(top, ball.BallTop);
        bottom = std::max(bottom, ball.BallTop + Ball);
    }
    std::printf("the ball seen whole %d times, from (%d, %d) to (%d, %d)\n", whole, left, top, right, bottom);
    EXPECT_GE(whole, 10) << "a ball of 228 pixels, whole on the screen";
    // It travels to the edges and back, both ways.
    EXPECT_LE(left, 100);
    EXPECT_GE(right, 1024 - 100);
    EXPECT_LE(top, 100);
    EXPECT_GE(bottom, 768 - 100);
    PressButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(saver.WaitForExit(2000));
}

}
}
