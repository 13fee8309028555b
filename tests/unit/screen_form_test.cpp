// The saver window's form on a fake host: the screen's measures, the
// scene's scale, the mouse rule, the load step, the frames and the slideshow.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "saver/screen_form.h"
#include "settings/settings_file.h"

#include "support/fake_picture_box.h"
#include "support/fake_screen_host.h"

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

// The cube and the ball at the display's scale, as they come out on the
// screen: the face of the cube at rest, the edges' width, the ball's square,
// its step per frame, and the offset at which it first turns back from the
// centre of a 1024 x 768 screen (its limit there is 512 or 384 less half
// the ball).
TEST(SceneScale, GeometryAtEachScale)
{
    struct Case {
        std::int32_t dotsPerInch;
        double scale;
        float faceAcross;
        std::int32_t edgeWidth, ballSize, ballHalf, step;
        std::int16_t firstTurnX, firstTurnY;
    };
    const Case cases[] = {
        { 96, 1.0, 140, 1, 72, 36, 3, 477, 351 },   // limits 476 and 348
        { 120, 1.25, 175, 1, 90, 45, 4, 468, 340 }, // 3.75 -> 4; limits 467 and 339
        { 144, 1.5, 210, 2, 108, 54, 4, 460, 332 }, // 4.5 -> 4 (a half to even); limits 458 and 330
        { 192, 2.0, 280, 2, 144, 72, 6, 444, 318 }, // limits 440 and 312
    };
    CubeScene cube;
    InitCube(cube);
    for (const Case& c : cases) {
        const SceneScale scale = SceneScaleAt(c.dotsPerInch);
        EXPECT_EQ(scale.Scale, c.scale);
        const ProjectedScene rest = ProjectVertices(cube.Vertices, MatIdentity(), scale.CubeFactor);
        const auto [left, right] = std::minmax_element(
            rest.Projected.begin(), rest.Projected.end(), [](const Vec4& a, const Vec4& b) { return a.x < b.x; });
        const auto [bottom, top] = std::minmax_element(
            rest.Projected.begin(), rest.Projected.end(), [](const Vec4& a, const Vec4& b) { return a.z < b.z; });
        EXPECT_EQ(right->x - left->x, c.faceAcross) << c.dotsPerInch;
        EXPECT_EQ(top->z - bottom->z, c.faceAcross) << c.dotsPerInch;
        EXPECT_EQ(scale.EdgeWidth, c.edgeWidth) << c.dotsPerInch;
        EXPECT_EQ(scale.Ball.Size, c.ballSize) << c.dotsPerInch;
        EXPECT_EQ(scale.Ball.Half, c.ballHalf) << c.dotsPerInch;

        const BallSteps steps = DirectionFromDraw(0, scale.Ball.Speed);
        EXPECT_EQ(steps, (BallSteps { static_cast<std::int16_t>(c.step), static_cast<std::int16_t>(c.step) }));
        BallMotion motion { 0, 0, steps.StepX, steps.StepY };
        std::int16_t turnX = 0;
        std::int16_t turnY = 0;
        for (int frame = 0; frame < 400 && (turnX == 0 || turnY == 0); ++frame) {
            const BallMotion before = motion;
            StepBall(motion, 512, 384, scale.Ball.Half);
            if (turnX == 0 && motion.StepX != before.StepX)
                turnX = motion.OffsetX;
            if (turnY == 0 && motion.StepY != before.StepY)
                turnY = motion.OffsetY;
        }
        EXPECT_EQ(turnX, c.firstTurnX) << c.dotsPerInch;
        EXPECT_EQ(turnY, c.firstTurnY) << c.dotsPerInch;
        // There the ball's square has just passed the screen's edge.
        const BallCorner corner = BallTopLeft(512, 384, turnX, turnY, scale.Ball.Half);
        EXPECT_GT(corner.Left + scale.Ball.Size, 1024) << c.dotsPerInch;
        EXPECT_LE(corner.Left + scale.Ball.Size - c.step, 1024) << c.dotsPerInch;
        EXPECT_GT(corner.Top + scale.Ball.Size, 768) << c.dotsPerInch;
        EXPECT_LE(corner.Top + scale.Ball.Size - c.step, 768) << c.dotsPerInch;
    }
}

TEST(SceneScale, NoReadingIsUnscaledAndAnAbsurdOneIsBounded)
{
    EXPECT_EQ(SceneScaleAt(0), SceneScaleAt(96));
    EXPECT_EQ(SceneScaleAt(-120), SceneScaleAt(96));
    EXPECT_EQ(SceneScaleAt(96).Ball, (BallMeasures { 1.0, 72, 36, 3 }));
    EXPECT_EQ(SceneScaleAt(96).CubeFactor, 70.0f);
    EXPECT_EQ(SceneScaleAt(1000000), SceneScaleAt(960));
    EXPECT_EQ(SceneScaleAt(960).Ball.Size, 720);
}

TEST(SceneScale, AScaleTheScreenCannotHoldIsLoweredUntilTheTurningCubeFits)
{
    // At the edge: 485 pixels hold the cube at 200 % (its long diagonal is
    // 484.97 pixels), 484 do not. Never below the unscaled sizes.
    struct Case {
        std::int32_t dotsPerInch, shorterSide;
        bool lowered;
        std::int32_t ballSize, step, edgeWidth;
    };
    const Case cases[] = {
        { 192, 485, false, 144, 6, 2 }, { 192, 484, true, 144, 6, 2 },    // s = 1.996
        { 1000, 480, true, 143, 6, 2 },                                   // s = 1.979: 142.5 -> 143
        { 1000, 768, true, 228, 10, 3 },                                  // s = 3.167
        { 1000, 2160, true, 641, 27, 9 },                                 // s = 8.908
        { 960, 10000, false, 720, 30, 10 }, { 144, 300, true, 89, 4, 1 }, // s = 1.237
        { 96, 200, false, 72, 3, 1 }, { 192, 0, false, 144, 6, 2 },       // no screen known
    };
    CubeScene cube;
    InitCube(cube);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dotsPerInch) + " dpi, " + std::to_string(c.shorterSide) + " pixels");
        const SceneScale scale = SceneScaleAt(c.dotsPerInch, c.shorterSide);
        const double asked = std::min(c.dotsPerInch, 960) / 96.0;
        if (c.lowered) {
            EXPECT_LT(scale.Scale, asked);
        } else {
            EXPECT_EQ(scale.Scale, asked);
        }
        EXPECT_EQ(scale.Ball.Size, c.ballSize);
        EXPECT_EQ(scale.Ball.Speed, c.step);
        EXPECT_EQ(scale.EdgeWidth, c.edgeWidth);
        if (c.shorterSide < 243)
            continue;
        // Every turn of the cube's cycle fits across the shorter side, and
        // the ball travels at least a tenth of it before it turns back.
        float widest = 0;
        for (int frame = 0; frame < 360; ++frame) {
            AdvanceAngles(cube);
            const ProjectedScene turned
                = ProjectVertices(cube.Vertices, BuildViewMatrix(cube.Angles), scale.CubeFactor);
            for (const Vec4& v : turned.Projected)
                widest = std::max({ widest, 2 * std::abs(v.x), 2 * std::abs(v.z) });
        }
        EXPECT_LE(widest, c.shorterSide);
        EXPECT_GE(c.shorterSide / 2 - scale.Ball.Half, c.shorterSide / 10);
    }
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
using test::FakeScreenHost;

TEST(ScreenForm, LoadStepRunsInOrderAndDrawsNothing)
{
    FakeScreenHost window;
    window.random.values = { 0.35f, 0.8f }; // colour entry 3, direction 3
    ScreenForm form(LoadedSettings {}, window, false);
    form.Start();
    const std::vector<std::string> expected = { "BallMask backcolour 255,255,255", "BallMask resize 72x72",
        "BallMask paint", "size 1365x768", "move 0,0", "black", "Display place 0,0 1365x768",
        "Backdrop resize 1365x768", "BallSprite backcolour 0,0,0", "BallSprite resize 72x72", "reseed", "unit 0.35",
        "BallSprite paint", "reseed", "unit 0.80", "Display backdrop from Backdrop", "show", "topmost" };
    EXPECT_EQ(window.log, expected);
    EXPECT_EQ(form.Measures().CenterX, 682);
    EXPECT_EQ(form.Measures().CenterY, 384);
    EXPECT_EQ(form.Scene().ViewMatrix, MatIdentity());
    EXPECT_EQ(form.Scene().Edges[11], (Edge { 3, 7 }));
    EXPECT_EQ(form.Ball().BallOffsetX, 0);
    EXPECT_EQ(form.Ball().BallOffsetY, 0);
    EXPECT_EQ(form.Ball().BallColourIndex, 3);
    EXPECT_EQ(form.Ball().StepX, -3);
    EXPECT_EQ(form.Ball().StepY, 3);

    // The ball in entry 3's colour on black, the mask a black disc on white.
    const auto& ball = window.ballSprite.Raster();
    EXPECT_EQ(ball.At(36, 70), (Rgb { 76, 0, 0 }));
    EXPECT_EQ(ball.At(19, 19), (Rgb { 255, 255, 255 }));
    EXPECT_EQ(ball.At(0, 0), (Rgb {}));
    EXPECT_EQ(ball.LiveBrushes(), 0);
    const auto& mask = window.ballMask.Raster();
    EXPECT_EQ(mask.At(36, 36), (Rgb {}));
    EXPECT_EQ(mask.At(0, 0), (Rgb { 255, 255, 255 }));
}

// Which failure skips what in the load step: the failed call alone, but for
// the mask, whose painting needs its image; the steps after it all run.
TEST(ScreenForm, EachFailureOfTheLoadStepSkipsItsStepAlone)
{
    const std::vector<std::string> full = { "BallMask backcolour 255,255,255", "BallMask resize 72x72",
        "BallMask paint", "size 1365x768", "move 0,0", "black", "Display place 0,0 1365x768",
        "Backdrop resize 1365x768", "BallSprite backcolour 0,0,0", "BallSprite resize 72x72", "reseed", "unit 0.35",
        "BallSprite paint", "reseed", "unit 0.80", "Display backdrop from Backdrop", "show", "topmost" };
    struct Case {
        const char* box; // the box whose call fails, or null for the window
        const char* failing;
        const char* failed;  // its entry in the log
        const char* skipped; // what the failure leaves undone besides, or null
    };
    const Case cases[] = {
        { "BallMask", "resize", "BallMask resize 72x72", "BallMask paint" },
        { nullptr, "size", "size 1365x768", nullptr },
        { nullptr, "move", "move 0,0", nullptr },
        { "Display", "place", "Display place 0,0 1365x768", nullptr },
        { "Backdrop", "resize", "Backdrop resize 1365x768", nullptr },
        // The ball is painted all the same: into no image.
        { "BallSprite", "resize", "BallSprite resize 72x72", nullptr },
        { "Display", "backdrop", "Display backdrop from Backdrop", nullptr },
        { nullptr, "show", "show", nullptr },
        { nullptr, "topmost", "topmost", nullptr },
    };
    for (const Case& c : cases) {
        FakeScreenHost window;
        window.random.values = { 0.35f, 0.8f };
        const std::string box = c.box ? c.box : "";
        for (FakePictureBox* picture : { &window.display, &window.backdrop, &window.ballSprite, &window.ballMask })
            if (picture->Name() == box)
                picture->Failing = { c.failing };
        if (!c.box)
            window.failing = { c.failing };
        ScreenForm form(LoadedSettings {}, window, false);
        form.Start();
        std::vector<std::string> expected;
        for (const std::string& entry : full)
            if (!c.skipped || entry != c.skipped)
                expected.push_back(entry == c.failed ? entry + " failed" : entry);
        EXPECT_EQ(window.log, expected) << c.failed;
        EXPECT_EQ(form.Ball().BallColourIndex, 3) << c.failed;
        EXPECT_EQ(form.Ball().StepX, -3) << c.failed;
    }
}

TEST(ScreenForm, EachTickDrawsOneFrameAndFramesNeverNest)
{
    FakeScreenHost window;
    ScreenForm form(LoadedSettings {}, window, false);
    form.Start();
    window.log.clear();
    window.form = &form;
    form.OnFrameTick();
    EXPECT_EQ(form.Scene().Angles, (std::array<std::int16_t, 3> { 1, 2, 1 }));
    ASSERT_EQ(window.log.size(), 16u);
    EXPECT_EQ(window.log[0], "pump");
    EXPECT_EQ(window.log[1], "Display clear");
    EXPECT_EQ(window.log[2], "Display line 56");
    EXPECT_EQ(window.log[9], "Display line 60");
    // The ball between the passes, at the screen centre minus 36.
    EXPECT_EQ(window.log[10], "Display blit and BallMask 0,0 72x72 at 646,348");
    EXPECT_EQ(window.log[11], "Display blit invert BallSprite 0,0 72x72 at 646,348");
    EXPECT_EQ(window.log[12], "Display line 250");
    EXPECT_EQ(window.log[15], "Display line 250");
    EXPECT_EQ(form.Ball().BallOffsetX, 3) << "direction draw 0 moves right and down";
    EXPECT_EQ(form.Ball().BallOffsetY, 3);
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

TEST(ScreenForm, AtTwiceTheDotsPerInchTheCubeAndBallAreTwiceAsLarge)
{
    FakeScreenHost window;
    window.dotsPerInch = 192;
    window.screen = { 1024 * 7.5, 768 * 7.5, 7.5, 7.5 };
    window.random.values = { 0.15f, 0.1f }; // colour 1, direction 0
    ScreenForm form(LoadedSettings {}, window, false);
    form.Start();
    // The load step's order is LoadStepRunsInOrderAndDrawsNothing's; here
    // what the scale changes in it: the ball's boxes, not the screen's.
    const auto& log = window.log;
    for (const char* entry : { "BallMask resize 144x144", "BallSprite resize 144x144", "size 1024x768",
             "Display place 0,0 1024x768", "Backdrop resize 1024x768" })
        EXPECT_EQ(std::count(log.begin(), log.end(), entry), 1) << entry;
    EXPECT_EQ(form.Ball().StepX, 6);
    EXPECT_EQ(form.Ball().StepY, 6);

    // The ball in colour 1 (0, 0, 88) with its highlight and mask at twice the size.
    const auto& ball = window.ballSprite.Raster();
    EXPECT_EQ(ball.At(72, 141), (Rgb { 0, 0, 88 }));
    EXPECT_EQ(ball.At(38, 38), (Rgb { 255, 255, 255 }));
    EXPECT_EQ(ball.At(106, 106), (Rgb { 48, 48, 136 })) << "disc 3, as (53, 53) is at 72 x 72";
    EXPECT_EQ(ball.At(0, 0), (Rgb {}));
    const auto& mask = window.ballMask.Raster();
    EXPECT_EQ(mask.At(72, 72), (Rgb {}));
    EXPECT_EQ(mask.At(72, 1), (Rgb {}));
    EXPECT_EQ(mask.At(0, 0), (Rgb { 255, 255, 255 }));

    window.log.clear();
    form.OnFrameTick();
    form.OnFrameTick();
    const auto frames = Frames(window.log);
    ASSERT_EQ(frames.size(), 2u);
    // The depth extremes are rounded at the larger scale: edge 0 is 57, not 56.
    EXPECT_EQ(frames[0][2], "Display line 57 width 2") << "two pixels wide";
    EXPECT_EQ(frames[0][10], "Display blit and BallMask 0,0 144x144 at 440,312");
    EXPECT_EQ(frames[0][11], "Display blit invert BallSprite 0,0 144x144 at 440,312");
    EXPECT_EQ(frames[0][12], "Display line 250 width 2");
    EXPECT_EQ(BallBlit(frames[1]), "446,318") << "six pixels a frame";
}

TEST(ScreenForm, AScaleThatWouldFillTheScreenLeavesTheBallRoomToTravel)
{
    // 1000 dots per inch (10 times, at the bound) on 640 x 480 would make a
    // 720-pixel ball that turns back, and takes a new colour, on every frame.
    FakeScreenHost window;
    window.dotsPerInch = 1000;
    window.screen = { 640 * 15.0, 480 * 15.0, 15, 15 };
    window.random.values = { 0.15f, 0.1f }; // direction 0: right and down
    ScreenForm form(LoadedSettings {}, window, false);
    form.Start();
    EXPECT_EQ(window.log[1], "BallMask resize 143x143");
    window.log.clear();
    // The frames at which each axis turns back.
    std::vector<int> turnsX;
    std::vector<int> turnsY;
    for (int frame = 1; frame <= 400; ++frame) {
        const BallFields before = form.Ball();
        form.OnFrameTick();
        if (form.Ball().StepX != before.StepX)
            turnsX.push_back(frame);
        if (form.Ball().StepY != before.StepY)
            turnsY.push_back(frame);
    }
    // Half the ball is 71 pixels, a step 6: the first turns once the offset
    // has passed 240 - 71 = 169 and 320 - 71 = 249, the next ones after the
    // way to the other side and back past it.
    ASSERT_GE(turnsY.size(), 3u);
    ASSERT_GE(turnsX.size(), 2u);
    EXPECT_EQ(turnsY[0], 29);
    EXPECT_EQ(turnsX[0], 42);
    for (const std::vector<int>* turns : { &turnsX, &turnsY })
        for (std::size_t i = 1; i < turns->size(); ++i)
            EXPECT_GE((*turns)[i] - (*turns)[i - 1], 56)
                << "turns at frames " << (*turns)[i - 1] << " and " << (*turns)[i];
    const auto frames = Frames(window.log);
    ASSERT_EQ(frames.size(), 400u);
    int recoloured = 0;
    for (const auto& frame : frames)
        recoloured += Count(frame, "BallSprite paint");
    EXPECT_LE(recoloured, static_cast<int>(turnsX.size() + turnsY.size())) << "a new colour only at a turn";
}

TEST(ScreenForm, TheFrameAfterATurnIsDrawnAtTheTurningOffsetAndTheBallRecolours)
{
    FakeScreenHost window;
    window.screen = { 1024 * 15.0, 768 * 15.0, 15, 15 };
    // Colour 1, direction 0 (+3, +3), then colours 5 and 9 at the two bounces.
    window.random.values = { 0.15f, 0.1f, 0.55f, 0.95f };
    ScreenForm form(LoadedSettings {}, window, false);
    form.Start();
    window.log.clear();
    for (int i = 0; i < 161; ++i)
        form.OnFrameTick();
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
        EXPECT_EQ(Count(frames[k], "reseed"), bouncing ? 1 : 0) << "frame " << k + 1;
        EXPECT_EQ(Count(frames[k], "BallSprite paint"), bouncing ? 1 : 0) << "frame " << k + 1;
        if (bouncing) {
            EXPECT_EQ(frames[k].back(), "BallSprite paint") << "frame " << k + 1;
        }
    }
    EXPECT_EQ(form.Ball().BallColourIndex, 9) << "colour 9 after the second bounce";
    EXPECT_EQ(window.ballSprite.Raster().At(36, 70), (Rgb { 80, 30, 30 }));
}

TEST(ScreenForm, ACornerBounceRecoloursOnce)
{
    FakeScreenHost window;
    window.screen = { 768 * 15.0, 768 * 15.0, 15, 15 }; // both axes turn at 351 in one frame
    window.random.values = { 0.0f, 0.0f, 0.45f };
    ScreenForm form(LoadedSettings {}, window, false);
    form.Start();
    window.log.clear();
    for (int i = 0; i < 118; ++i)
        form.OnFrameTick();
    const auto frames = Frames(window.log);
    EXPECT_EQ(Count(frames[116], "reseed"), 1);
    EXPECT_EQ(Count(frames[116], "BallSprite paint"), 1);
    EXPECT_EQ(form.Ball().StepX, -3);
    EXPECT_EQ(form.Ball().StepY, -3);
    EXPECT_EQ(form.Ball().BallColourIndex, 4);
    EXPECT_EQ(BallBlit(frames[117]), std::to_string(348 + 351) + "," + std::to_string(348 + 351));
    EXPECT_EQ(window.ballSprite.Raster().LiveBrushes(), 0);
}

TEST(ScreenForm, MouseEndsTheSaver)
{
    FakeScreenHost window;
    ScreenForm saver(LoadedSettings {}, window, false);
    saver.OnPointerMove(10, 10);
    saver.OnPointerMove(10, 500);
    EXPECT_TRUE(window.log.empty());
    saver.OnPointerMove(11, 11);
    EXPECT_EQ(window.log, (std::vector<std::string> { "end" }));

    FakeScreenHost testWindow;
    ScreenForm testRun(LoadedSettings {}, testWindow, true);
    testRun.OnPointerMove(10, 10);
    testRun.OnPointerMove(300, 300);
    EXPECT_TRUE(testWindow.log.empty());
    testRun.OnPointerDown();
    EXPECT_EQ(testWindow.log, (std::vector<std::string> { "end" }));
}

// Background pictures.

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
    LoadedSettings settings;
    settings.Values.UseSample = useSample;
    settings.Values.SizeMode = sizeMode;
    settings.Values.IntervalSeconds = interval;
    for (const auto& entry : entries)
        settings.Images.Add(entry.first);
    return settings;
}

struct Slideshow {
    FakeScreenHost window;
    ScreenForm form;

    Slideshow(PictureEntries entries, std::int16_t interval, std::int16_t sizeMode = 1, std::int16_t useSample = 0)
        : form(SlideshowSettings(entries, interval, sizeMode, useSample), window, false)
    {
        window.screen = { 1024 * 15.0, 768 * 15.0, 15, 15 };
        for (auto& [path, size] : entries)
            if (size.Width > 0)
                window.files[path] = size;
    }

    // The log of one the slideshow timer tick.
    std::vector<std::string> Tick()
    {
        const std::size_t from = window.log.size();
        form.OnSlideshowTick();
        return Since(window.log, from);
    }
};

TEST(Background, TheSampleIsStretchedOverTheScreenAndTheSlideshowTimerNeverStarts)
{
    for (const auto& [width, height] : { std::pair { 1024, 768 }, std::pair { 1280, 1024 } }) {
        Slideshow s({ { u"C:\\pics\\a.bmp", { 640, 480 } } }, 5, 0, 1);
        s.window.screen = { width * 15.0, height * 15.0, 15, 15 };
        s.form.Start();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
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
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 1);
    EXPECT_EQ(s.form.Slideshow().SecondsElapsed, 0);

    // Entries 1 (load), 2 (tick 5), 3 (tick 10), 1 (tick 15), 2 (tick 20).
    const std::pair<int, std::string> changes[] = { { 5, "b.bmp" }, { 10, "c.bmp" }, { 15, "a.bmp" }, { 20, "b.bmp" } };
    const std::int32_t indexAfter[] = { 2, 0, 1, 2 };
    int tick = 0;
    for (int change = 0; change < 4; ++change) {
        while (++tick < changes[change].first) {
            EXPECT_TRUE(s.Tick().empty()) << "tick " << tick;
            EXPECT_EQ(s.form.Slideshow().SecondsElapsed, tick % 5);
        }
        const std::vector<std::string> log = s.Tick();
        ASSERT_GE(log.size(), 2u) << "tick " << tick;
        EXPECT_EQ(log.front(), "NaturalPicture load " + changes[change].second) << "tick " << tick;
        EXPECT_EQ(log.back(), "Display backdrop from Backdrop") << "tick " << tick;
        EXPECT_EQ(s.form.Slideshow().ImageIndex, indexAfter[change]) << "tick " << tick;
        EXPECT_EQ(s.form.Slideshow().SecondsElapsed, 0);
    }
}

TEST(Background, EachPictureIsPlacedByTheSizeMode)
{
    Slideshow fitted({ { u"wide.bmp", { 1000, 900 } }, { u"tall.bmp", { 300, 400 } } }, 1, 1);
    fitted.form.Start();
    EXPECT_EQ(fitted.Tick(),
        (std::vector<std::string> { "NaturalPicture load tall.bmp", "Backdrop stretch mode colour-on-colour",
            "Backdrop stretch NaturalPicture 300x400 to 224,0 576x768", "Display backdrop from Backdrop" }));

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
    Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"gone.jpg", {} }, { u"c.bmp", { 500, 500 } } }, 2);
    s.form.Start();
    EXPECT_EQ(s.window.naturalPicture.Ahead, std::vector<Text> { u"gone.jpg" })
        << "after the first picture, the second";
    for (int tick = 0; tick < 6; ++tick)
        s.Tick();
    // Changes at ticks 2, 4 and 6 drew entries 2, 3 and 1; each hinted at the following one.
    EXPECT_EQ(s.window.naturalPicture.Ahead, (std::vector<Text> { u"gone.jpg", u"c.bmp", u"a.bmp", u"gone.jpg" }));

    Slideshow single({ { u"only.bmp", { 400, 300 } } }, 1);
    single.form.Start();
    single.Tick();
    EXPECT_EQ(single.window.naturalPicture.Ahead, (std::vector<Text> { u"only.bmp", u"only.bmp" }));

    Slideshow sample({ { u"a.bmp", { 400, 300 } } }, 1, 1, 1);
    sample.form.Start();
    EXPECT_TRUE(sample.window.naturalPicture.Ahead.empty()) << "no slideshow, no hint";
}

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

TEST(Background, AChangeWhosePictureIsStillDecodedWaitsWhileFramesAndTheMouseGoOn)
{
    Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } }, { u"c.bmp", { 500, 500 } } }, 1);
    s.form.Start();
    s.window.naturalPicture.Decoding[u"b.bmp"] = 3;
    s.window.nowMs = 1000;
    EXPECT_EQ(s.Tick(), std::vector<std::string> { "NaturalPicture pending b.bmp" }) << "no backdrop while it waits";
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 1) << "entry 1 is still the one on the screen";
    EXPECT_EQ(s.form.Slideshow().WaitingEntry, 2);

    // Every frame is drawn meanwhile, each after one more look at the picture.
    s.window.nowMs = 1500;
    std::vector<std::string> frame = Frame(s);
    ASSERT_GE(frame.size(), 3u);
    EXPECT_EQ(frame[0], "NaturalPicture pending b.bmp");
    EXPECT_EQ(frame[1], "pump");
    EXPECT_EQ(frame[2], "Display clear");
    EXPECT_EQ(s.form.Scene().Angles, (std::array<std::int16_t, 3> { 1, 2, 1 }));
    // A slideshow tick that comes due meanwhile starts no second change.
    EXPECT_EQ(s.Tick(), std::vector<std::string> {});
    EXPECT_EQ(s.form.Slideshow().SecondsElapsed, 0);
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
    EXPECT_EQ(s.form.Slideshow().WaitingEntry, 0);
    EXPECT_EQ(s.window.naturalPicture.Ahead.back(), u"c.bmp") << "the change hints at the next one";
    EXPECT_EQ(Frame(s).front(), "pump") << "nothing waits any more";
    EXPECT_EQ(s.Tick().front(), "NaturalPicture load c.bmp");
}

TEST(Background, TheWindowShowsWhileTheFirstPictureDecodesAndThePictureFollowsItsDecode)
{
    Slideshow s({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } } }, 5);
    s.window.naturalPicture.Decoding[u"a.bmp"] = 2;
    s.window.nowMs = 100;
    s.form.Start();
    // The load step runs to its end, the backdrop black: nothing drawn into it.
    const std::vector<std::string>& log = s.window.log;
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
        (std::vector<std::string> { "Display backdrop from Backdrop", "show", "topmost" }));
    EXPECT_EQ(std::count(log.begin(), log.end(), "NaturalPicture pending a.bmp"), 1);
    EXPECT_EQ(std::find_if(
                  log.begin(), log.end(), [](const std::string& line) { return line.starts_with("Backdrop stretch"); }),
        log.end());
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 0);
    EXPECT_EQ(s.form.Slideshow().WaitingEntry, 1);

    // Frames run meanwhile, past a change's wait: a picture of many pixels
    // may take longer.
    s.window.nowMs = 100 + ChangeWaitLimitMs + 1;
    EXPECT_EQ(Frame(s).front(), "NaturalPicture pending a.bmp");
    // The frame after its decode draws it and hands the backdrop to Display.
    const std::vector<std::string> frame = Frame(s);
    ASSERT_GE(frame.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(frame.begin(), frame.begin() + 5),
        (std::vector<std::string> { "NaturalPicture load a.bmp", "Backdrop stretch mode colour-on-colour",
            "Backdrop stretch NaturalPicture 400x300 to 0,0 1024x768", "Display backdrop from Backdrop", "pump" }));
    EXPECT_EQ(s.form.Slideshow().ImageIndex, 1);
    EXPECT_EQ(s.window.naturalPicture.Ahead.back(), u"b.bmp") << "and hints at the next one";

    // One that never comes counts as a failed load of entry 1 after the
    // first picture's limit.
    Slideshow stuck({ { u"a.bmp", { 400, 300 } }, { u"b.bmp", { 300, 400 } } }, 5);
    stuck.window.naturalPicture.Decoding[u"a.bmp"] = -1;
    stuck.form.Start();
    stuck.window.nowMs = FirstPictureWaitLimitMs - 1;
    Frame(stuck);
    EXPECT_EQ(stuck.form.Slideshow().WaitingEntry, 1);
    stuck.window.nowMs = FirstPictureWaitLimitMs;
    EXPECT_EQ(Frame(stuck).front(), "NaturalPicture pending a.bmp");
    EXPECT_EQ(stuck.form.Slideshow().WaitingEntry, 0);
    EXPECT_EQ(stuck.form.Slideshow().ImageIndex, 1);
}

TEST(Background, AChangeThatWaitsPastTheLimitCountsAsAFailedLoadOfItsEntry)
{
    // The picture waited for is the middle entry, and the last one: past the
    // limit the walk goes on with the entry after it, or round to entry 1.
    struct Case {
        PictureEntries entries;
        std::int32_t indexAfter;
        std::string nextLoad;
    };
    const Case cases[] = {
        { { { u"a.bmp", { 400, 300 } }, { u"stuck.jpg", { 640, 480 } }, { u"c.bmp", { 500, 500 } } }, 2,
            "NaturalPicture load c.bmp" },
        { { { u"a.bmp", { 400, 300 } }, { u"stuck.jpg", { 640, 480 } } }, 0, "NaturalPicture load a.bmp" },
    };
    for (const Case& c : cases) {
        Slideshow s(c.entries, 1);
        s.form.Start();
        s.window.naturalPicture.Decoding[u"stuck.jpg"] = -1;
        s.window.nowMs = 10'000;
        EXPECT_EQ(s.Tick(), std::vector<std::string> { "NaturalPicture pending stuck.jpg" });
        // Ticks come due and frames run until the limit, counted from the
        // tick that made the change due.
        s.window.nowMs = 10'000 + ChangeWaitLimitMs - 1;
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
        EXPECT_EQ(s.Tick().front(), c.nextLoad) << "the slideshow goes on";
    }
}

TEST(Background, OnlyUseSampleOneShowsTheSample)
{
    Slideshow two({ { u"a.bmp", { 400, 300 } } }, 5, 1, 2);
    two.form.Start();
    EXPECT_TRUE(two.window.slideshowTimerRunning) << "UseSample 2 runs the slideshow like 0";
    EXPECT_NE(
        std::find(two.window.log.begin(), two.window.log.end(), "NaturalPicture load a.bmp"), two.window.log.end());

    Slideshow none({}, 5, 1, 2);
    none.form.Start();
    EXPECT_FALSE(none.window.slideshowTimerRunning);
    const std::vector<std::string> black = { "Backdrop resize 1024x768", "Display backdrop from Backdrop" };
    EXPECT_EQ(BackgroundSteps(none.window.log), black) << "no pictures: black";
}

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
    s.window.log.clear();
    s.window.form = &s.form;
    s.window.slideshowTimerDuringPump = true;
    s.form.OnFrameTick();
    ASSERT_GE(s.window.log.size(), 6u);
    const std::vector<std::string> start(s.window.log.begin(), s.window.log.begin() + 6);
    EXPECT_EQ(start,
        (std::vector<std::string> { "pump", "NaturalPicture load b.bmp", "Backdrop stretch mode colour-on-colour",
            "Backdrop stretch NaturalPicture 640x480 to 0,0 1024x768", "Display backdrop from Backdrop",
            "Display clear" }));
}

}
}
