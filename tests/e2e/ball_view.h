// The saver's ball as a look at the screen shows it, over a black
// background: the cube's edges, the background and the ball's white
// highlight are grey, every other pixel is the ball's.
#pragma once

#include <algorithm>
#include <cstdint>

#include "e2e/saver_driver.h"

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

}
