// The turn of a decoded picture's pixels upright by its EXIF orientation.
#include "pictures/picture_orientation.h"

#include <cstddef>

namespace vantrel {

namespace {

bool SwapsAxes(int orientation) { return orientation >= 5 && orientation <= 8; }

// Where the stored pixel shown at upright (x, y) sits, as an index into the
// stored rows: Start + x * StepX + y * StepY.
struct Walk {
    std::int64_t Start;
    std::int64_t StepX;
    std::int64_t StepY;
};

Walk WalkFor(int orientation, std::int64_t w, std::int64_t h)
{
    const std::int64_t lastRow = (h - 1) * w;
    switch (orientation) {
    case 2:
        return { w - 1, -1, w }; // mirrored left-right
    case 3:
        return { lastRow + w - 1, -1, -w }; // a half turn
    case 4:
        return { lastRow, 1, -w }; // mirrored top-bottom
    case 5:
        return { 0, w, 1 }; // mirrored along the main diagonal
    case 6:
        return { lastRow, -w, 1 }; // a quarter turn clockwise
    case 7:
        return { lastRow + w - 1, -w, -1 }; // mirrored along the other diagonal
    case 8:
        return { w - 1, w, -1 }; // a quarter turn anticlockwise
    default:
        return { 0, 1, w }; // upright
    }
}

}

PixelSize UprightSize(PixelSize stored, int orientation)
{
    return SwapsAxes(orientation) ? PixelSize { stored.Height, stored.Width } : stored;
}

bool StandUpright(
    std::span<const std::uint32_t> pixels, PixelSize stored, int orientation, std::span<std::uint32_t> upright)
{
    const std::int64_t w = stored.Width;
    const std::int64_t h = stored.Height;
    if (w <= 0 || h <= 0)
        return false;
    const auto area = static_cast<std::uint64_t>(w * h);
    if (area > pixels.size() || area > upright.size())
        return false;
    const PixelSize size = UprightSize(stored, orientation);
    const Walk walk = WalkFor(orientation, w, h);
    std::uint32_t* out = upright.data();
    for (std::int64_t y = 0; y < size.Height; ++y) {
        std::int64_t from = walk.Start + y * walk.StepY;
        for (std::int64_t x = 0; x < size.Width; ++x, from += walk.StepX)
            *out++ = pixels[static_cast<std::size_t>(from)];
    }
    return true;
}

std::vector<std::uint32_t> StandUpright(std::span<const std::uint32_t> pixels, PixelSize stored, int orientation)
{
    if (stored.Width <= 0 || stored.Height <= 0
        || static_cast<std::uint64_t>(std::int64_t { stored.Width } * stored.Height) > pixels.size())
        return {};
    std::vector<std::uint32_t> upright(static_cast<std::size_t>(std::int64_t { stored.Width } * stored.Height));
    StandUpright(pixels, stored, orientation, upright);
    return upright;
}

}
