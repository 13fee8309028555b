// The ball's painting and motion, natively on a recording raster: its shades,
// its discs at each display scale, its mask, its random draws and its bounces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/ball.h"
#include "support/ball_colours.h"
#include "support/raster_context.h"

namespace vantrel {
namespace {

using test::RasterContext;

// Each channel is its base plus 16 for every step, held at 255 on its own. For a blue of 88, step
// 10 gives 88 + 160 = 248 and step 11 would give 264, so 255. A channel that starts at 0 reaches
// 255 at step 16, where the sum is 256. From there on a further step changes nothing.
TEST(BallShade, ClimbsBySixteenAndStopsAt255)
{
    struct Case {
        std::int16_t r, g, b;
        int step;
        Rgb expected;
    };
    const Case cases[] = {
        { 0, 0, 88, 0, { 0, 0, 88 } },
        { 0, 0, 88, 5, { 80, 80, 168 } },
        { 0, 0, 88, 10, { 160, 160, 248 } },
        { 0, 0, 88, 11, { 176, 176, 255 } },
        { 0, 0, 88, 16, { 255, 255, 255 } },
        { 0, 0, 88, 17, { 255, 255, 255 } },
        { 82, 26, 0, 11, { 255, 202, 176 } }, // 258 counts as 255
        { 82, 26, 0, 63, { 255, 255, 255 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BallShade(c.r, c.g, c.b, c.step), c.expected)
            << c.r << "," << c.g << "," << c.b << " step " << c.step;
}

TEST(PaintBall, SelectsCreatesAndReleasesInOrder)
{
    // At 72 pixels the half size is 36, from which the centres and radii below are derived.
    RasterContext context(72, 72);
    PaintBall(context, 0, 0, 88);

    std::vector<std::string> expected = { "null pen", "select null pen replacing original pen" };
    // All 64 steps create and select a brush, though only the first 18 draw. The order within a
    // step matters: the new brush is selected before the one it replaces is released, so a brush
    // is not released while it is still in use.
    for (int i = 0; i < 64; ++i) {
        const std::string brush = "brush " + std::to_string(i);
        const Rgb c = BallShade(0, 0, 88, i);
        expected.push_back("create " + brush + " (" + std::to_string(c.r) + "," + std::to_string(c.g) + ","
            + std::to_string(c.b) + ")");
        expected.push_back(
            "select " + brush + " replacing " + (i == 0 ? "original brush" : "brush " + std::to_string(i - 1)));
        if (i > 0)
            expected.push_back("release brush " + std::to_string(i - 1));
        // The radius 36 - 2 * i is 2 at step 17 and would be 0 at step 18. The centre moves up and
        // left by one pixel a step, which puts the highlight there.
        if (i < 18)
            expected.push_back("circle " + std::to_string(36 - i) + "," + std::to_string(36 - i) + " r"
                + std::to_string(36 - 2 * i) + " with null pen and " + brush);
    }
    // Both original objects go back before the last brush is released, because until then brush 63
    // is the selected one.
    expected.push_back("select original pen replacing null pen");
    expected.push_back("select original brush replacing brush 63");
    expected.push_back("release brush 63");
    EXPECT_EQ(context.log, expected);
    EXPECT_TRUE(context.misuse.empty());
    EXPECT_EQ(context.LiveBrushes(), 0);
    EXPECT_EQ(context.SelectedPen(), RasterContext::OriginalPen);
    EXPECT_EQ(context.SelectedBrush(), RasterContext::OriginalBrush);
}

TEST(PaintBall, HalvesTheInnerSizeWithTruncation)
{
    // 73 / 2 and 71 / 2 are cut to 36 and 35, and the radius follows the width. Entry 4 is the
    // first circle, after the pen and the first brush have each been created and selected.
    RasterContext context(73, 71);
    PaintBall(context, 0, 0, 0);
    EXPECT_EQ(context.log[4], "circle 36,35 r36 with null pen and brush 0");
}

TEST(PaintBall, AFailedBrushLeavesThePreviousOneSelectedAndNothingLeaks)
{
    // Brush calls count from 1. The cases are the first call, the second, one from the steps that
    // no longer draw, and the last, where the brush left selected at the end is an earlier one.
    for (int failing : { 1, 2, 30, 64 }) {
        RasterContext context(72, 72);
        context.failBrushCall = failing;
        PaintBall(context, 72, 32, 56);
        EXPECT_TRUE(context.misuse.empty()) << "failing call " << failing;
        EXPECT_EQ(context.LiveBrushes(), 0) << "failing call " << failing;
        EXPECT_EQ(context.SelectedBrush(), RasterContext::OriginalBrush);
        EXPECT_EQ(context.SelectedPen(), RasterContext::OriginalPen);
        // A failure does not cut the painting short: the remaining steps still ask for their
        // brushes.
        EXPECT_EQ(context.BrushCalls(), 64);
    }
}

TEST(PaintBall, RepaintingLeavesNoTraceOfTheEarlierColour)
{
    RasterContext once(72, 72);
    PaintBall(once, 0, 48, 0);
    // The raster is not cleared between the two paintings. This works because the first disc is
    // the largest and covers everything that an earlier painting left.
    RasterContext twice(72, 72);
    PaintBall(twice, 0, 48, 0);
    PaintBall(twice, 0, 48, 0);
    EXPECT_EQ(twice.Pixels(), once.Pixels()) << "the same colour twice gives the same picture";

    RasterContext other(72, 72);
    PaintBall(other, 80, 0, 70);
    PaintBall(twice, 80, 0, 70);
    EXPECT_EQ(twice.Pixels(), other.Pixels()) << "another colour covers every pixel of the first";
    // Guards the comparisons above, which would also hold if painting left every raster alike.
    EXPECT_NE(once.Pixels(), other.Pixels());
}

// At 100 % and on a scaled display the ball keeps its 64 steps, their
// colours and its 18 visible discs; the discs' centres and radii are scaled,
// every one of them stays inside the mask's disc, the highlight is above and
// left of the centre and the rim keeps the base colour.
TEST(PaintBall, AtEachDisplayScaleTheSameDiscsScaled)
{
    struct Case {
        double scale;
        std::int32_t size;
        std::string first, second, last; // discs 0, 1 and 17
    };
    // Centre and radius are rounded separately, halves to the even neighbour. At 1.5 the last disc
    // moves by 17 * 1.5 = 25.5, so 26, and its centre is 54 - 26 = 28. Its radius shrinks by 34 *
    // 1.5 = 51 to 3; doubling the rounded 26 would have given 2.
    const Case cases[] = {
        { 1.0, 72, "circle 36,36 r36", "circle 35,35 r34", "circle 19,19 r2" },
        { 1.25, 90, "circle 45,45 r45", "circle 44,44 r43", "circle 24,24 r3" },  // 21.25 -> 21, 42.5 -> 42
        { 1.5, 108, "circle 54,54 r54", "circle 52,52 r51", "circle 28,28 r3" },  // 1.5 -> 2, 3, 25.5 -> 26, 51
        { 1.75, 126, "circle 63,63 r63", "circle 61,61 r59", "circle 33,33 r3" }, // 3.5 -> 4, 29.75 -> 30, 59.5 -> 60
        { 2.0, 144, "circle 72,72 r72", "circle 70,70 r68", "circle 38,38 r4" },
        { 3.0, 216, "circle 108,108 r108", "circle 105,105 r102", "circle 57,57 r6" },
    };
    for (const Case& c : cases) {
        const BallMeasures ball = BallMeasuresAt(c.scale);
        ASSERT_EQ(ball.Size, c.size);
        RasterContext context(ball.Size, ball.Size);
        PaintBall(context, 0, 0, 88, c.scale);
        std::vector<std::string> discs;
        std::vector<std::string> brushes;
        // Discs and brushes are picked from the log separately, because 46 of the 64 brushes draw
        // no disc. Cutting at " with" leaves the centre and radius alone.
        for (const std::string& entry : context.log) {
            if (entry.rfind("circle ", 0) == 0)
                discs.push_back(entry.substr(0, entry.find(" with")));
            if (entry.rfind("create ", 0) == 0)
                brushes.push_back(entry);
        }
        ASSERT_EQ(discs.size(), 18u) << c.scale;
        EXPECT_EQ(discs[0], c.first) << c.scale;
        EXPECT_EQ(discs[1], c.second) << c.scale;
        EXPECT_EQ(discs[17], c.last) << c.scale;
        ASSERT_EQ(brushes.size(), 64u);
        EXPECT_EQ(brushes[5], "create brush 5 (80,80,168)") << "the same colour at each step";
        EXPECT_EQ(context.LiveBrushes(), 0);
        EXPECT_TRUE(context.misuse.empty());

        // In a blue and in a red: the rim (lower right) in the base colour,
        // the last disc, the highlight, white, the corners black, and nothing
        // painted outside the mask's disc.
        RasterContext mask(ball.Size, ball.Size, Rgb { 255, 255, 255 });
        PaintBallMask(mask);
        for (const Rgb base : { Rgb { 0, 0, 88 }, Rgb { 76, 0, 0 } }) {
            RasterContext painted(ball.Size, ball.Size);
            PaintBall(painted, base.r, base.g, base.b, c.scale);
            // Two rows from the bottom, on the centre line, only disc 0 reaches: at scale 1 the
            // row is 70, while disc 1 ends at 35 + 34 = 69.
            EXPECT_EQ(painted.At(ball.Half, ball.Size - 2), base) << c.scale;
            // At scale 1 this is (19, 19), the centre of the last disc. Its step 17 adds 272 to
            // each channel, so it is white for any base colour.
            EXPECT_EQ(painted.At(ball.Half / 2 + 1, ball.Half / 2 + 1), (Rgb { 255, 255, 255 })) << c.scale;
            int outside = 0;
            // Counts the pixels that are painted although the mask is white there. One such pixel
            // would show as a coloured speck beside the ball.
            for (int y = 0; y < ball.Size; ++y)
                for (int x = 0; x < ball.Size; ++x)
                    outside += painted.At(x, y) != Rgb {} && mask.At(x, y) != Rgb {};
            EXPECT_EQ(outside, 0) << c.scale;
            EXPECT_EQ(painted.At(0, 0), (Rgb {}));
            EXPECT_EQ(painted.At(ball.Size - 1, ball.Size - 1), (Rgb {}));
        }
    }
}

TEST(PaintBallMask, OneBlackDiscAsStepZeroDrawsIt)
{
    RasterContext context(72, 72, Rgb { 255, 255, 255 });
    PaintBallMask(context);
    // The circle is the same as step 0 of PaintBall on this size, so the mask covers exactly the
    // ball's largest disc. The original brush is put back before the mask's brush is released, as
    // in the ball itself.
    const std::vector<std::string> expected
        = { "null pen", "select null pen replacing original pen", "create brush 0 (0,0,0)",
              "select brush 0 replacing original brush", "circle 36,36 r36 with null pen and brush 0",
              "select original pen replacing null pen", "select original brush replacing brush 0", "release brush 0" };
    EXPECT_EQ(context.log, expected);
    EXPECT_TRUE(context.misuse.empty());
    EXPECT_EQ(context.LiveBrushes(), 0);
}

TEST(BallPalette, HoldsTheTenBaseColours)
{
    // The sizes must agree before the loop uses one index for both tables.
    ASSERT_EQ(BallPalette.size(), test::ExpectedBallColours.size());
    for (std::size_t i = 0; i < test::ExpectedBallColours.size(); ++i) {
        const test::BallColour& expected = test::ExpectedBallColours[i];
        EXPECT_EQ(BallPalette[i].Red, expected.Red) << "colour " << i;
        EXPECT_EQ(BallPalette[i].Green, expected.Green) << "colour " << i;
        EXPECT_EQ(BallPalette[i].Blue, expected.Blue) << "colour " << i;
    }
}

TEST(BallDraws, DirectionAndColourIndex)
{
    // The four draws cover the four diagonals. Both steps are 3 in size, so the ball moves at the
    // same speed whichever is drawn.
    EXPECT_EQ(DirectionFromDraw(0), (BallSteps { 3, 3 }));
    EXPECT_EQ(DirectionFromDraw(1), (BallSteps { -3, -3 }));
    EXPECT_EQ(DirectionFromDraw(2), (BallSteps { 3, -3 }));
    EXPECT_EQ(DirectionFromDraw(3), (BallSteps { -3, 3 }));

    struct Case {
        float r;
        int direction;
        int colour;
    };
    // This is the largest single below 1. It must still give the last direction, 3, and the last
    // colour, 9, and not an index past the end of the ten colours.
    const float belowOne = 1.0f - 1.0f / 16777216.0f;
    // The draw is cut into equal shares: 0.2499 * 4 stays below 1 and gives direction 0, while
    // 0.25 gives 1. For the colour, 0.25 * 10 = 2.5 is cut to 2.
    const Case cases[] = { { 0.0f, 0, 0 }, { 0.2499f, 0, 2 }, { 0.25f, 1, 2 }, { 0.5f, 2, 5 }, { 0.75f, 3, 7 },
        { 0.0999f, 0, 0 }, { 0.1f, 0, 1 }, { belowOne, 3, 9 } };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawDirection(c.r), c.direction) << c.r;
        EXPECT_EQ(DrawColourIndex(c.r), c.colour) << c.r;
    }
}

TEST(BallMotion, RunOnA1024By768ScreenFromTheCentre)
{
    BallMotion motion { 0, 0, 3, 3 };
    std::vector<int> horizontalTurns;
    std::vector<int> verticalTurns;
    // The start position is stored as entry 0, so xs[n] is the offset after frame n.
    std::vector<int> xs { 0 };
    // 200 frames are enough for the first turn on both axes: 351 is reached in frame 117 and 477
    // in frame 159.
    for (int frame = 1; frame <= 200; ++frame) {
        const BallMotion before = motion;
        const bool bounced = StepBall(motion, 512, 384);
        xs.push_back(motion.OffsetX);
        if (motion.StepX != before.StepX)
            horizontalTurns.push_back(motion.OffsetX);
        if (motion.StepY != before.StepY)
            verticalTurns.push_back(motion.OffsetY);
        // The result reports a turn on either axis, and is false in a frame that merely moves the
        // ball.
        EXPECT_EQ(bounced, motion.StepX != before.StepX || motion.StepY != before.StepY) << "frame " << frame;
    }
    ASSERT_FALSE(horizontalTurns.empty());
    ASSERT_FALSE(verticalTurns.empty());
    // The limits are the centre less the ball's half size: 512 - 36 = 476 and 384 - 36 = 348.
    // Steps of 3 never land on 476, while 348 is reached exactly and does not turn the ball.
    EXPECT_EQ(horizontalTurns.front(), 477) << "477 > 476 turns it";
    EXPECT_EQ(verticalTurns.front(), 351) << "351 > 348 turns it";
    // 0, 3, ..., 474, 477, then back: 474 is the frame after the one drawn at 477.
    EXPECT_EQ(xs[158], 474);
    EXPECT_EQ(xs[159], 477);
    EXPECT_EQ(xs[160], 474);
}

TEST(BallMotion, NoTurnExactlyAtTheEdgeAndBothComparisonsStrict)
{
    // After the move the offset equals CenterX - 36: no bounce yet.
    BallMotion right { 473, 0, 3, 3 };
    EXPECT_FALSE(StepBall(right, 512, 384));
    EXPECT_EQ(right, (BallMotion { 476, 3, 3, 3 }));
    EXPECT_TRUE(StepBall(right, 512, 384));
    EXPECT_EQ(right, (BallMotion { 479, 6, -3, 3 })) << "carried 3 further and reversed, not clamped";

    // The left edge mirrors the right one: -476 is still allowed, and -479 turns the ball.
    BallMotion left { -473, 0, -3, -3 };
    EXPECT_FALSE(StepBall(left, 512, 384));
    EXPECT_EQ(left.OffsetX, -476);
    EXPECT_TRUE(StepBall(left, 512, 384));
    EXPECT_EQ(left, (BallMotion { -479, -6, 3, -3 }));

    BallMotion bottom { 0, 345, -3, 3 };
    EXPECT_FALSE(StepBall(bottom, 512, 384));
    EXPECT_EQ(bottom.OffsetY, 348);
    // Only the axis that passed its edge is reversed; StepX keeps its -3.
    EXPECT_TRUE(StepBall(bottom, 512, 384));
    EXPECT_EQ(bottom.StepY, -3);
    EXPECT_EQ(bottom.StepX, -3);

    // Starting exactly on the upper limit, one move goes past it to -351 and turns the vertical
    // step, while the horizontal one runs on.
    BallMotion top { 0, -348, 3, -3 };
    EXPECT_TRUE(StepBall(top, 512, 384));
    EXPECT_EQ(top, (BallMotion { 3, -351, 3, 3 }));
}

TEST(BallMotion, TopLeftCornerOfTheBlock)
{
    // The corner is the centre plus the offset, less the half size: 512 + 477 - 36 = 953 and 384 -
    // 351 - 36 = -3. The negative top is valid, as the ball goes up to 3 pixels over the edge
    // before it turns.
    const BallCorner corner = BallTopLeft(512, 384, 477, -351);
    EXPECT_EQ(corner.Left, 953);
    EXPECT_EQ(corner.Top, -3);
}

}
}
