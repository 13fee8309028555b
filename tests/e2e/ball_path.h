// The way the saver's ball went, from looks at the screen one after another:
// where it was in each look that found it moved, and where it turned back.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "e2e/ball_view.h"

namespace vantrel::e2e {

// The top-left corner of the ball's square in one look.
struct BallPlace {
    int X = 0;
    int Y = 0;
};

// Adds the ball's place in a look to the path, unless it is where the last
// look found it (a look may come before the next frame).
inline void AddMoved(std::vector<BallPlace>& path, const BallView& ball)
{
    if (path.empty() || path.back().X != ball.BallLeft || path.back().Y != ball.BallTop)
        path.push_back({ ball.BallLeft, ball.BallTop });
}

// Whether the motion along an axis changes sign at b, between a and c.
inline bool TurnsBack(int a, int b, int c) { return (b - a) * (c - b) < 0; }

struct BallTurns {
    int X = 0; // horizontal reversals
    int Y = 0; // vertical reversals
};

// The reversals of the path on each axis, each checked to happen at the
// screen's edge on its side: the ball's square within slack pixels of it.
inline BallTurns TurnsAtTheEdges(const std::vector<BallPlace>& path, int ballSize, int width, int height, int slack)
{
    BallTurns turns;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const BallPlace& a = path[i - 1];
        const BallPlace& b = path[i];
        const BallPlace& c = path[i + 1];
        if (TurnsBack(a.X, b.X, c.X)) {
            ++turns.X;
            EXPECT_TRUE(b.X <= slack || b.X + ballSize >= width - slack) << "horizontal turn at x = " << b.X;
        }
        if (TurnsBack(a.Y, b.Y, c.Y)) {
            ++turns.Y;
            EXPECT_TRUE(b.Y <= slack || b.Y + ballSize >= height - slack) << "vertical turn at y = " << b.Y;
        }
    }
    return turns;
}

}
