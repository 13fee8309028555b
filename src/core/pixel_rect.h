// Places, sizes and rectangles in whole pixels: on the screen, in a window's client
// area or in a picture. A rectangle holds its left and top edges and not its
// right and bottom ones.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vantrel {

struct PixelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    bool operator==(const PixelRect&) const = default;

    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(PixelPoint point) const
    {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }
};

// The pixels both rectangles hold; an empty rectangle at (0, 0) when they
// share none.
inline PixelRect Intersection(const PixelRect& a, const PixelRect& b)
{
    const PixelRect out { std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
        std::min(a.Bottom, b.Bottom) };
    return out.Empty() ? PixelRect {} : out;
}

}
