#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "saver/screen_form.h"

#include "fake_picture_box.h"

namespace vantrel {
namespace {

TEST(ScreenMeasures, RoundHalvesToEven)
{
    struct Case {
        int width, height, centerX, centerY;
    };
    const Case cases[] = { { 1365, 768, 682, 384 }, { 1367, 768, 684, 384 }, { 1024, 767, 512, 384 },
        { 1920, 1081, 960, 540 }, { 3840, 2160, 1920, 1080 } };
    for (const Case& c : cases) {
        const ScreenMeasures m = MeasureScreen({ c.width * 15.0, c.height * 15.0, 15, 15 });
        EXPECT_EQ(m.ScreenWidthPx, c.width);
        EXPECT_EQ(m.ScreenHeightPx, c.height);
        EXPECT_EQ(m.CenterX, c.centerX) << c.width;
        EXPECT_EQ(m.CenterY, c.centerY) << c.height;
    }
    // A scaled display: 10 twips per pixel at 144 dots per inch.
    EXPECT_EQ(MeasureScreen({ 25600, 14400, 10, 10 }).ScreenWidthPx, 2560);
}

TEST(MouseRule, FirstPositionIsKeptAndBothAxesMustDiffer)
{
    MouseState state;
    EXPECT_EQ(ApplyMouseMove(state, false, 400, 300), MouseVerdict::KeepRunning);
    EXPECT_EQ(state.Seen, -1);
    struct Case {
        float x, y;
        MouseVerdict verdict;
    };
    const Case cases[] = {
        { 900, 300, MouseVerdict::KeepRunning },
        { 400, 10, MouseVerdict::KeepRunning },
        { 400, 300, MouseVerdict::KeepRunning },
        { 400.0f, 300.5f, MouseVerdict::KeepRunning },
        { 401, 301, MouseVerdict::End },
        { 399.5f, 0, MouseVerdict::End },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApplyMouseMove(state, false, c.x, c.y), c.verdict) << c.x << "," << c.y;
        EXPECT_EQ(state.FirstX, 400);
        EXPECT_EQ(state.FirstY, 300);
    }
}

TEST(MouseRule, FirstReportNeverEndsAndATestRunIgnoresMoves)
{
    MouseState state;
    EXPECT_EQ(ApplyMouseMove(state, false, 5000, -5000), MouseVerdict::KeepRunning);

    MouseState testRun;
    EXPECT_EQ(ApplyMouseMove(testRun, true, 1, 1), MouseVerdict::KeepRunning);
    EXPECT_EQ(ApplyMouseMove(testRun, true, 900, 700), MouseVerdict::KeepRunning);
    EXPECT_EQ(testRun.Seen, 0);
}

using test::FakePictureBox;

// Random numbers from a script; every call is logged.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::string>& log)
        : m_log(log)
    {
    }
    std::deque<float> values;
    void Randomize() override { m_log.push_back("randomize"); }
    float Rnd() override
    {
        float r = 0;
        if (!values.empty()) {
            r = values.front();
            values.pop_front();
        }
        m_log.push_back("rnd " + std::to_string(r).substr(0, 4));
        return r;
    }

private:
    std::vector<std::string>& m_log;
};

class FakeSaverWindow final : public SaverWindow {
public:
    std::vector<std::string> log;
    FakePictureBox display { "Display", log };
    FakePictureBox picB { "Pic_B", log };
    FakePictureBox picMas { "Pic_Mas", log };
    FakePictureBox picMaskBall { "Pic_Mask_Ball", log };
    ScriptedRandom random { log };
    ScreenTwips screen { 1365 * 15.0, 768 * 15.0, 15, 15 };
    ScreenForm* form = nullptr;
    bool moveDuringPump = false;

    ScreenTwips Screen() override { return screen; }
    void SetOuterSizePx(std::int32_t w, std::int32_t h) override
    {
        log.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
    }
    void MoveTo(std::int32_t x, std::int32_t y) override
    {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void SetBackColour(Rgb c) override { log.push_back(c == Rgb {} ? "black" : "colour"); }
    PictureBox& Display() override { return display; }
    PictureBox& PicB() override { return picB; }
    PictureBox& PicMas() override { return picMas; }
    PictureBox& PicMaskBall() override { return picMaskBall; }
    RandomSource& Random() override { return random; }
    void PumpEvents() override
    {
        log.push_back("pump");
        if (form)
            form->Timer1_Timer(); // a tick delivered inside the frame
    }
    void ShowNormal() override { log.push_back("show"); }
    void MakeTopmost() override { log.push_back("topmost"); }
    void EndProgram() override { log.push_back("end"); }
};

// The ten base colours as start-up parses them from the table.
void FillBallColours(MainModule& module)
{
    const std::int16_t table[10][3] = { { 72, 32, 56 }, { 0, 0, 88 }, { 0, 48, 0 }, { 76, 0, 0 }, { 82, 26, 0 },
        { 80, 0, 70 }, { 0, 48, 62 }, { 68, 42, 4 }, { 70, 48, 48 }, { 80, 30, 30 } };
    for (int i = 0; i < 10; ++i) {
        module.BallRed[i] = table[i][0];
        module.BallGreen[i] = table[i][1];
        module.BallBlue[i] = table[i][2];
    }
}

TEST(ScreenForm, LoadStepRunsInOrderAndDrawsNothing)
{
    MainModule module;
    FillBallColours(module);
    module.BallOffsetX = 40;
    FakeSaverWindow window;
    window.random.values = { 0.35f, 0.8f }; // colour entry 3, direction 3
    ScreenForm form(module, window, false);
    form.Form_Load();
    const std::vector<std::string> expected = { "Pic_Mask_Ball backcolour", "Pic_Mask_Ball resize 72x72",
        "Pic_Mask_Ball paint", "size 1365x768", "move 0,0", "black", "Display place 0,0 1365x768",
        "Pic_B resize 1365x768", "Pic_Mas backcolour", "Pic_Mas resize 72x72", "randomize", "rnd 0.35",
        "Pic_Mas paint", "randomize", "rnd 0.80", "Display backdrop from Pic_B", "show", "topmost" };
    EXPECT_EQ(window.log, expected);
    EXPECT_EQ(form.Measures().CenterX, 682);
    EXPECT_EQ(form.Measures().CenterY, 384);
    EXPECT_EQ(form.Scene().ViewMatrix, MatIdentity());
    EXPECT_EQ(form.Scene().Edges[11], (Edge { 3, 7 }));
    EXPECT_EQ(module.BallOffsetX, 0);
    EXPECT_EQ(module.BallOffsetY, 0);
    EXPECT_EQ(form.Ball().BallColourIndex, 3);
    EXPECT_EQ(form.Ball().StepX, -3);
    EXPECT_EQ(form.Ball().StepY, 3);

    // The ball in entry 3's colour on black, the mask a black disc on white.
    const auto& ball = window.picMas.Raster();
    EXPECT_EQ(ball.At(36, 70), (Rgb { 76, 0, 0 }));
    EXPECT_EQ(ball.At(19, 19), (Rgb { 255, 255, 255 }));
    EXPECT_EQ(ball.At(0, 0), (Rgb {}));
    EXPECT_EQ(ball.LiveBrushes(), 0);
    const auto& mask = window.picMaskBall.Raster();
    EXPECT_EQ(mask.At(36, 36), (Rgb {}));
    EXPECT_EQ(mask.At(0, 0), (Rgb { 255, 255, 255 }));
}

TEST(ScreenForm, EachTickDrawsOneFrameAndFramesNeverNest)
{
    MainModule module;
    FillBallColours(module);
    FakeSaverWindow window;
    ScreenForm form(module, window, false);
    form.Form_Load();
    window.log.clear();
    window.form = &form;
    form.Timer1_Timer();
    EXPECT_EQ(form.Scene().Angles, (std::array<std::int16_t, 3> { 1, 2, 1 }));
    ASSERT_EQ(window.log.size(), 16u);
    EXPECT_EQ(window.log[0], "pump");
    EXPECT_EQ(window.log[1], "Display cls");
    EXPECT_EQ(window.log[2], "Display line 56");
    EXPECT_EQ(window.log[9], "Display line 60");
    // The ball between the passes, at the screen centre minus 36.
    EXPECT_EQ(window.log[10], "Display blit and Pic_Mask_Ball 0,0 72x72 at 646,348");
    EXPECT_EQ(window.log[11], "Display blit invert Pic_Mas 0,0 72x72 at 646,348");
    EXPECT_EQ(window.log[12], "Display line 250");
    EXPECT_EQ(window.log[15], "Display line 250");
    EXPECT_EQ(module.BallOffsetX, 3) << "direction draw 0 moves right and down";
    EXPECT_EQ(module.BallOffsetY, 3);
}

// The frames' log entries from index `first`, split at each "pump".
std::vector<std::vector<std::string>> Frames(const std::vector<std::string>& log)
{
    std::vector<std::vector<std::string>> frames;
    for (const std::string& entry : log) {
        if (entry == "pump")
            frames.emplace_back();
        if (!frames.empty())
            frames.back().push_back(entry);
    }
    return frames;
}

std::string BallBlit(const std::vector<std::string>& frame)
{
    for (const std::string& entry : frame)
        if (entry.rfind("Display blit invert", 0) == 0)
            return entry.substr(entry.find(" at ") + 4);
    return "none";
}

int Count(const std::vector<std::string>& frame, const std::string& entry)
{
    return static_cast<int>(std::count(frame.begin(), frame.end(), entry));
}

TEST(ScreenForm, TheFrameAfterATurnIsDrawnAtTheTurningOffsetAndTheBallRecolours)
{
    MainModule module;
    FillBallColours(module);
    FakeSaverWindow window;
    window.screen = { 1024 * 15.0, 768 * 15.0, 15, 15 };
    // Colour 1, direction 0 (+3, +3), then colours 5 and 9 at the two bounces.
    window.random.values = { 0.15f, 0.1f, 0.55f, 0.95f };
    ScreenForm form(module, window, false);
    form.Form_Load();
    window.log.clear();
    for (int i = 0; i < 161; ++i)
        form.Timer1_Timer();
    const auto frames = Frames(window.log);
    ASSERT_EQ(frames.size(), 161u);
    // Frame k (from 1) composites at offset 3 (k - 1) until the turn at 477.
    EXPECT_EQ(BallBlit(frames[0]), "476,348");
    // The vertical turn at 351 comes first, at the end of frame 117: frame
    // 118 is still drawn there, frame 119 three pixels back.
    EXPECT_EQ(BallBlit(frames[116]), std::to_string(476 + 348) + "," + std::to_string(348 + 348));
    EXPECT_EQ(BallBlit(frames[117]), std::to_string(476 + 351) + "," + std::to_string(348 + 351));
    EXPECT_EQ(BallBlit(frames[118]), std::to_string(476 + 354) + "," + std::to_string(348 + 348));
    // Horizontally 474, 477 (drawn once, by frame 160), then 474 again.
    EXPECT_EQ(BallBlit(frames[158]), std::to_string(476 + 474) + "," + std::to_string(348 + 228));
    EXPECT_EQ(BallBlit(frames[159]), "953," + std::to_string(348 + 225)) << "the sprite covers columns 953 to 1024";
    EXPECT_EQ(BallBlit(frames[160]), "950," + std::to_string(348 + 222));

    // Bouncing frames reseed, draw and repaint once, after the composite and
    // the near edges; ordinary frames do none of it.
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const bool bouncing = k == 116 || k == 158;
        EXPECT_EQ(Count(frames[k], "randomize"), bouncing ? 1 : 0) << "frame " << k + 1;
        EXPECT_EQ(Count(frames[k], "Pic_Mas paint"), bouncing ? 1 : 0) << "frame " << k + 1;
        if (bouncing) {
            EXPECT_EQ(frames[k].back(), "Pic_Mas paint") << "frame " << k + 1;
        }
    }
    EXPECT_EQ(form.Ball().BallColourIndex, 9) << "colour 9 after the second bounce";
    EXPECT_EQ(window.picMas.Raster().At(36, 70), (Rgb { 80, 30, 30 }));
}

TEST(ScreenForm, ACornerBounceRecoloursOnce)
{
    MainModule module;
    FillBallColours(module);
    FakeSaverWindow window;
    window.screen = { 768 * 15.0, 768 * 15.0, 15, 15 }; // both axes turn at 351 in one frame
    window.random.values = { 0.0f, 0.0f, 0.45f };
    ScreenForm form(module, window, false);
    form.Form_Load();
    window.log.clear();
    for (int i = 0; i < 118; ++i)
        form.Timer1_Timer();
    const auto frames = Frames(window.log);
    EXPECT_EQ(Count(frames[116], "randomize"), 1);
    EXPECT_EQ(Count(frames[116], "Pic_Mas paint"), 1);
    EXPECT_EQ(form.Ball().StepX, -3);
    EXPECT_EQ(form.Ball().StepY, -3);
    EXPECT_EQ(form.Ball().BallColourIndex, 4);
    EXPECT_EQ(BallBlit(frames[117]), std::to_string(348 + 351) + "," + std::to_string(348 + 351));
    EXPECT_EQ(window.picMas.Raster().LiveBrushes(), 0);
}

TEST(ScreenForm, MouseEndsTheSaver)
{
    MainModule module;
    FakeSaverWindow window;
    ScreenForm saver(module, window, false);
    saver.Display_MouseMove(10, 10);
    saver.Display_MouseMove(10, 500);
    EXPECT_TRUE(window.log.empty());
    saver.Display_MouseMove(11, 11);
    EXPECT_EQ(window.log, (std::vector<std::string> { "end" }));

    FakeSaverWindow testWindow;
    ScreenForm testRun(module, testWindow, true);
    testRun.Display_MouseMove(10, 10);
    testRun.Display_MouseMove(300, 300);
    EXPECT_TRUE(testWindow.log.empty());
    testRun.Display_MouseDown();
    EXPECT_EQ(testWindow.log, (std::vector<std::string> { "end" }));
}

}
}
