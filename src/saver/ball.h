// The shaded ball that rides inside the cube: its painting into BallSprite,
// its mask, where a frame composites it, its motion and bounce step, and
// the random draws of its colour and first direction.
#pragma once

#include <array>
#include <cstdint>

#include "core/colour.h"
#include "platform/drawing_context.h"

namespace vantrel {

inline constexpr std::int32_t BallSize = 72;  // BallSprite and BallMask are this square
inline constexpr std::int32_t BallHalf = 36;  // from the ball's centre to its edge
inline constexpr std::int16_t BallSpeed = 3;  // pixels per frame on each axis
inline constexpr int BallPaintSteps = 64;     // brushes per painting
inline constexpr int BallShadeIncrement = 16; // per component and step

// The ten base colours of the ball; it takes one at random at every bounce.
struct BallColour {
    std::int16_t Red = 0;
    std::int16_t Green = 0;
    std::int16_t Blue = 0;
};
inline constexpr std::array<BallColour, 10> BallPalette = { {
    { 72, 32, 56 },
    { 0, 0, 88 },
    { 0, 48, 0 },
    { 76, 0, 0 },
    { 82, 26, 0 },
    { 80, 0, 70 },
    { 0, 48, 62 },
    { 68, 42, 4 },
    { 70, 48, 48 },
    { 80, 30, 30 },
} };

// The ball on a display of scale s, its dots per inch / 96: a square of
// round(72 s) pixels, half of it (truncated) from the centre to the edge,
// and round(3 s) pixels a frame on each axis. At s = 1 the sizes above.
struct BallMeasures {
    double Scale = 1;
    std::int32_t Size = BallSize;
    std::int32_t Half = BallHalf;
    std::int16_t Speed = BallSpeed;
    bool operator==(const BallMeasures&) const = default;
};
BallMeasures BallMeasuresAt(double scale);

// The colour of painting step i: each component of the base colour plus
// 16 i, a sum above 255 counting as 255.
Rgb BallShade(std::int16_t red, std::int16_t green, std::int16_t blue, int step);

// Paints the ball in the base colour into the context: the null pen, then
// for i = 0..63 a new solid brush of step i's shade selected in turn (the
// one of step i - 1 released once it is replaced), the disc of centre
// (hw - i, hh - i) and radius hw - 2 i where that radius is above zero; at
// the end the pen and brush it found are selected back and the last brush
// is released. The image is not cleared first. On a display of scale s the
// discs keep their steps and colours and are scaled: centre
// (hw - round(i s), hh - round(i s)), radius hw - round(2 i s), so that each
// still lies inside the first and the ball looks as it does at s = 1.
void PaintBall(DrawingContext& context, std::int16_t red, std::int16_t green, std::int16_t blue, double scale = 1);

// Paints the mask's black disc with the same disc call as step 0 of
// PaintBall, so that every pixel PaintBall can set lies inside it. The
// caller gives the context a white image first.
void PaintBallMask(DrawingContext& context);

// The direction drawn at load: d = floor(r x 4) gives (+3, +3), (-3, -3),
// (+3, -3) or (-3, +3); at another speed the same signs.
struct BallSteps {
    std::int16_t StepX = 0;
    std::int16_t StepY = 0;
    bool operator==(const BallSteps&) const = default;
};
BallSteps DirectionFromDraw(int d, std::int16_t speed = BallSpeed);
int DrawDirection(float r);            // floor(r x 4)
std::int16_t DrawColourIndex(float r); // floor(r x 10)

// One motion step on both axes: the offsets move by their steps, and a step
// turns back once the new offset has passed the edge on its side (both
// comparisons strict): right of centerX - half, left of half - centerX,
// likewise vertically. The offsets are not clamped. True when either axis
// turned: the frame counts as a bounce.
struct BallMotion {
    std::int16_t OffsetX = 0;
    std::int16_t OffsetY = 0;
    std::int16_t StepX = 0;
    std::int16_t StepY = 0;
    bool operator==(const BallMotion&) const = default;
};
bool StepBall(BallMotion& motion, std::int32_t centerX, std::int32_t centerY, std::int32_t half = BallHalf);

// After the screen changed size: each offset brought back into the range the
// motion step keeps it in on a screen of that centre, from half - center to
// center - half (0 when the screen is narrower than the ball), so that the
// ball is on the screen and bounces off its new edges from the next step
// on. The steps keep their signs and take the speed given.
BallMotion BringBallInside(
    BallMotion motion, std::int32_t centerX, std::int32_t centerY, std::int32_t half, std::int16_t speed);

// The top-left corner of the ball's block (72 x 72 at s = 1) on the screen.
struct BallCorner {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
};
BallCorner BallTopLeft(std::int32_t centerX, std::int32_t centerY, std::int16_t offsetX, std::int16_t offsetY,
    std::int32_t half = BallHalf);

}
