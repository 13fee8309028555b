// The ball: its shades and discs, its mask, its random draws and its motion.
#include "saver/ball.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/numeric.h"

namespace vantrel {

// Derives the ball's sizes from the display scale, paints its sprite and mask, and moves it frame
// by frame. The functions keep no state: the caller holds the BallMotion that StepBall changes in
// place and BringBallInside returns corrected. Offsets are measured from the screen's centre to
// the ball's centre, and BallTopLeft turns them into a corner for drawing. Motion and corner agree
// only when they are given the same centre and half size.
Rgb BallShade(std::int16_t red, std::int16_t green, std::int16_t blue, int step)
{
    // The sum stays well inside 16 bits while painting: the palette's largest component, 88,
    // reaches 88 + 16 * 63 = 1096 at the last step.
    auto add = [step](std::int16_t base) { return static_cast<std::int16_t>(base + BallShadeIncrement * step); };
    return MakeRgb(add(red), add(green), add(blue));
}

BallMeasures BallMeasuresAt(double scale)
{
    BallMeasures ball;
    ball.Scale = scale;
    // At least one pixel, however small the scale. At 1.25 the size is 90, the half 45, and the
    // speed 3.75 rounded to 4.
    ball.Size = std::max(RoundToInt32(BallSize * scale), 1);
    ball.Half = ball.Size / 2;
    ball.Speed = static_cast<std::int16_t>(std::max(RoundToInt32(BallSpeed * scale), 1));
    return ball;
}

void PaintBall(DrawingContext& context, std::int16_t red, std::int16_t green, std::int16_t blue, double scale)
{
    const std::int32_t hw = RoundToInt32(context.InnerWidth()) / 2;
    const std::int32_t hh = RoundToInt32(context.InnerHeight()) / 2;
    using Object = DrawingContext::Object;

    const Object oldPen = context.Select(context.NullPen());
    Object oldBrush = 0;
    Object ours = 0; // the brush of the latest step, while it is selected
    for (int i = 0; i < BallPaintSteps; ++i) {
        const Object brush = context.CreateSolidBrush(BallShade(red, green, blue, i));
        if (brush) {
            const Object replaced = context.Select(brush);
            // A zero result means the brush was not taken, so the one selected before stays and
            // this step's disc is drawn with it.
            if (!replaced) {
                // Not selected: it paints nothing and goes at once.
                context.Release(brush);
            } else {
                // The earlier brush may go only now, because it was selected in the context until
                // this Select replaced it.
                if (ours)
                    context.Release(ours); // the brush of the step before
                else
                    oldBrush = replaced; // what was there before the first brush of ours
                ours = brush;
            }
        }
        const std::int32_t shift = RoundToInt32(i * scale);
        // The centre moves by i on both axes, about 1.41 i in all, while the radius shrinks by 2
        // i, so no disc leaves the first. With hw 36 at scale 1 the last disc drawn is step 17
        // with radius 2; later steps only change brushes.
        const std::int32_t radius = hw - RoundToInt32(2 * i * scale);
        if (radius > 0)
            context.Circle(hw - shift, hh - shift, radius);
    }
    if (oldPen)
        context.Select(oldPen);
    if (ours) {
        // The found brush goes back first, so that ours is no longer selected when it is released.
        context.Select(oldBrush);
        context.Release(ours);
    }
}

void PaintBallMask(DrawingContext& context)
{
    const std::int32_t hw = RoundToInt32(context.InnerWidth()) / 2;
    const std::int32_t hh = RoundToInt32(context.InnerHeight()) / 2;
    using Object = DrawingContext::Object;

    const Object oldPen = context.Select(context.NullPen());
    const Object brush = context.CreateSolidBrush(Rgb { 0, 0, 0 });
    const Object oldBrush = brush ? context.Select(brush) : 0;
    // Without its own brush selected no disc is drawn, and the image stays as the caller gave it.
    if (oldBrush)
        context.Circle(hw, hh, hw); // step 0 of PaintBall
    if (oldPen)
        context.Select(oldPen);
    if (oldBrush)
        context.Select(oldBrush);
    if (brush)
        context.Release(brush);
}

BallSteps DirectionFromDraw(int d, std::int16_t speed)
{
    static constexpr int signs[4][2] = {
        { 1, 1 },   // right and down
        { -1, -1 }, // left and up
        { 1, -1 },  // right and up
        { -1, 1 },  // left and down
    };
    // The clamp keeps the table index valid even for r = 1, which would draw 4.
    const int* sign = signs[std::clamp(d, 0, 3)];
    return { static_cast<std::int16_t>(sign[0] * speed), static_cast<std::int16_t>(sign[1] * speed) };
}

int DrawDirection(float r) { return static_cast<int>(std::floor(static_cast<double>(r) * 4)); }

std::int16_t DrawColourIndex(float r)
{
    // r < 1, so the index stays below 10; the clamp keeps a table index
    // whatever the generator returns.
    return static_cast<std::int16_t>(std::clamp(std::floor(static_cast<double>(r) * 10), 0.0, 9.0));
}

namespace {

// One axis of the motion step.
bool StepAxis(std::int16_t& offset, std::int16_t& step, std::int32_t center, std::int32_t half)
{
    bool bounced = false;
    offset = static_cast<std::int16_t>(offset + step);
    // Tested after the move, so the ball may pass the edge by less than one step. With centre 960
    // and half 36 the limit is 924: from 924 a step of 3 gives 927, turns to -3, and the next
    // frame is back at 924.
    if (step > 0 && offset > center - half) {
        step = static_cast<std::int16_t>(-std::abs(step));
        bounced = true;
    }
    if (step <= 0 && offset < half - center) {
        step = static_cast<std::int16_t>(std::abs(step));
        bounced = true;
    }
    return bounced;
}

}

bool StepBall(BallMotion& motion, std::int32_t centerX, std::int32_t centerY, std::int32_t half)
{
    // Both axes are stepped before the results are joined; calling them inside the || would skip
    // the vertical move whenever the horizontal one bounced.
    const bool horizontal = StepAxis(motion.OffsetX, motion.StepX, centerX, half);
    const bool vertical = StepAxis(motion.OffsetY, motion.StepY, centerY, half);
    return horizontal || vertical;
}

namespace {

std::int16_t Inside(std::int16_t offset, std::int32_t center, std::int32_t half)
{
    // The floor of 0 keeps the clamp's lower bound from rising above its upper one, which
    // std::clamp does not allow.
    const std::int32_t limit = std::max(center - half, 0);
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(offset, -limit, limit));
}

std::int16_t WithSpeed(std::int16_t step, std::int16_t speed)
{
    return static_cast<std::int16_t>(step < 0 ? -speed : speed);
}

}

BallMotion BringBallInside(
    BallMotion motion, std::int32_t centerX, std::int32_t centerY, std::int32_t half, std::int16_t speed)
{
    return { Inside(motion.OffsetX, centerX, half), Inside(motion.OffsetY, centerY, half),
        WithSpeed(motion.StepX, speed), WithSpeed(motion.StepY, speed) };
}

BallCorner BallTopLeft(
    std::int32_t centerX, std::int32_t centerY, std::int16_t offsetX, std::int16_t offsetY, std::int32_t half)
{
    return { centerX - half + offsetX, centerY - half + offsetY };
}

}
