#include <gtest/gtest.h>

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

class FakeSaverWindow final : public SaverWindow {
public:
    std::vector<std::string> log;
    FakePictureBox display { "Display", log };
    FakePictureBox picB { "Pic_B", log };
    ScreenForm* form = nullptr;
    bool moveDuringPump = false;

    ScreenTwips Screen() override { return { 1365 * 15.0, 768 * 15.0, 15, 15 }; }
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

TEST(ScreenForm, LoadStepRunsInOrderAndDrawsNothing)
{
    MainModule module;
    module.BallOffsetX = 40;
    FakeSaverWindow window;
    ScreenForm form(module, window, false);
    form.Form_Load();
    const std::vector<std::string> expected = { "size 1365x768", "move 0,0", "black", "Display place 0,0 1365x768",
        "Pic_B resize 1365x768", "Display backdrop from Pic_B", "show", "topmost" };
    EXPECT_EQ(window.log, expected);
    EXPECT_EQ(form.Measures().CenterX, 682);
    EXPECT_EQ(form.Measures().CenterY, 384);
    EXPECT_EQ(form.Scene().ViewMatrix, MatIdentity());
    EXPECT_EQ(form.Scene().Edges[11], (Edge { 3, 7 }));
    EXPECT_EQ(module.BallOffsetX, 0);
}

TEST(ScreenForm, EachTickDrawsOneFrameAndFramesNeverNest)
{
    MainModule module;
    FakeSaverWindow window;
    ScreenForm form(module, window, false);
    form.Form_Load();
    window.log.clear();
    window.form = &form;
    form.Timer1_Timer();
    EXPECT_EQ(form.Scene().Angles, (std::array<std::int16_t, 3> { 1, 2, 1 }));
    ASSERT_EQ(window.log.size(), 14u);
    EXPECT_EQ(window.log[0], "pump");
    EXPECT_EQ(window.log[1], "Display cls");
    EXPECT_EQ(window.log[2], "Display line 56");
    EXPECT_EQ(window.log[13], "Display line 250");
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
