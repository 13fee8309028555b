// The saver window's form on a fake host: the screen's measures, the
// scene's scale, the mouse rule, the load step and its failures, the frames.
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

// Odd sizes put the centre on a half pixel, and the half goes to the even neighbour: 1365 / 2 =
// 682.5 gives 682, but 1367 / 2 = 683.5 gives 684. Rounding halves up would pass the second case
// and fail the first, so both are needed.
TEST(ScreenMeasures, RoundHalvesToEven)
{
    struct Case {
        int width, height, centerX, centerY;
    };
    const Case cases[] = { { 1365, 768, 682, 384 }, { 1367, 768, 684, 384 }, { 1024, 767, 512, 384 },
        { 1920, 1081, 960, 540 }, { 3840, 2160, 1920, 1080 } };
    for (const Case& c : cases) {
        // The size goes in as twips, at 15 twips per pixel, so the measured width and height must
        // come back as the pixel counts of the case.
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

// Zero and negative readings fall back to 96 dots per inch. Large ones are capped at 960, ten
// times the normal scale, where the ball is 72 * 10 = 720 pixels across.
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

// The saver ends only when both coordinates differ from the first reported position, by however
// little. A move along one axis, such as 400,300 to 900,300, keeps it running.
TEST(MouseRule, FirstPositionIsKeptAndBothAxesMustDiffer)
{
    MouseState state;
    EXPECT_EQ(ApplyMouseMove(state, false, 400, 300), MouseVerdict::KeepRunning);
    // The first report stores its position and sets Seen to -1, which marks the stored position as
    // valid for later comparisons.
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
        // The reference point must stay at the first report. If it followed the pointer, the move
        // from 900,300 to 400,10 in this table would differ on both axes and end the saver too
        // soon.
        EXPECT_EQ(state.FirstX, 400);
        EXPECT_EQ(state.FirstY, 300);
    }
}

// The first report has nothing to compare with, so even a far-off position such as 5000,-5000
// can't end the saver. In a test run moves are not recorded at all, which is why Seen stays 0
// there.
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
        // Entries logged ahead of the first pump belong to no frame and are dropped. Later ones go
        // to the frame whose pump came last, so each frame starts with its own "pump" entry.
        if (!frames.empty())
            frames.back().push_back(entry);
    }
    return frames;
}

// Returns the "x,y" text of the ball's position in a frame. The inverting blit is used because it
// draws the sprite itself; an entry ending in "at 646,348" gives "646,348", and a frame without a
// ball gives "none", which matches no position.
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

}
}
