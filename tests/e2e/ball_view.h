// The saver's ball as a look at the screen shows it, over a black
// background: the cube's edges, the background and the ball's white
// highlight are grey, every other pixel is the ball's.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "e2e/saver_driver.h"
#include "support/ball_colours.h"

namespace vantrel::e2e {

inline int Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
inline int Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
inline int Blue(std::uint32_t p) { return p & 0xFF; }
inline bool IsGrey(std::uint32_t p) { return Red(p) == Green(p) && Green(p) == Blue(p); }

// The bounding box of the pixels that are not grey, and from it the ball's
// own square (Size across), which may reach beyond the screen's edges.
struct BallView {
    int Size = 0;
    bool Seen = false;
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // visible, inclusive
    int BallLeft = 0, BallTop = 0;                // the square's top-left corner
    bool Whole() const { return Right - Left == Size - 1 && Bottom - Top == Size - 1; }
    int CenterX() const { return BallLeft + Size / 2; }
    int CenterY() const { return BallTop + Size / 2; }
    bool Covers(int x, int y) const
    {
        return x >= BallLeft && x < BallLeft + Size && y >= BallTop && y < BallTop + Size;
    }
};

inline BallView FindBall(const ScreenPixels& shot, int ballSize)
{
    BallView view;
    view.Size = ballSize;
    view.Left = shot.Width;
    view.Top = shot.Height;
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x) {
            if (IsGrey(shot.At(x, y)))
                continue;
            view.Seen = true;
            view.Left = std::min(view.Left, x);
            view.Top = std::min(view.Top, y);
            view.Right = std::max(view.Right, x);
            view.Bottom = std::max(view.Bottom, y);
        }
    // A ball cut by the left or top edge is placed from its far side.
    view.BallLeft = view.Left == 0 ? view.Right - (ballSize - 1) : view.Left;
    view.BallTop = view.Top == 0 ? view.Bottom - (ballSize - 1) : view.Top;
    return view;
}

// The pixels of a whole ball's square: how many show each of the ten base
// colours (its rim, the outermost ring, is drawn in one), and how many are
// white in the square of its highlight, above and left of the centre, and
// in the same square mirrored through the centre.
struct BallShading {
    std::array<int, 10> Rim {};
    int Highlight = 0;
    int Mirrored = 0;

    // The base colour most pixels show.
    std::size_t RimColour() const
    {
        return static_cast<std::size_t>(std::max_element(Rim.begin(), Rim.end()) - Rim.begin());
    }
};

// The highlight's square runs from highlightFrom to highlightTo (exclusive)
// on both axes of the ball's square.
inline BallShading ShadingOf(const ScreenPixels& shot, const BallView& ball, int highlightFrom, int highlightTo)
{
    BallShading shading;
    const int mirroredFrom = ball.Size - highlightTo;
    const int mirroredTo = ball.Size - highlightFrom;
    for (int y = 0; y < ball.Size; ++y)
        for (int x = 0; x < ball.Size; ++x) {
            const std::uint32_t p = shot.At(ball.BallLeft + x, ball.BallTop + y);
            for (std::size_t c = 0; c < shading.Rim.size(); ++c)
                shading.Rim[c] += p == test::ExpectedBallColours[c].Packed();
            if (x >= highlightFrom && x < highlightTo && y >= highlightFrom && y < highlightTo)
                shading.Highlight += p == 0xFFFFFF;
            if (x >= mirroredFrom && x < mirroredTo && y >= mirroredFrom && y < mirroredTo)
                shading.Mirrored += p == 0xFFFFFF;
        }
    return shading;
}

}
