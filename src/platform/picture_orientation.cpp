/*
 * Rearranges a row-major pixel buffer so that the picture shows upright. StandUpright walks the
 * upright image and reads, for each place, the stored pixel its orientation maps there.
 * UprightSize gives that walk its bounds, with width and height exchanged for 5 to 8; a number
 * outside 2 to 8 copies the pixels unchanged.
 */
#include "platform/picture_orientation.h"

#include <cstddef>

namespace vantrel {

namespace {

bool SwapsAxes(int orientation) { return orientation >= 5 && orientation <= 8; }

}

PixelSize UprightSize(PixelSize stored, int orientation)
{
    return SwapsAxes(orientation) ? PixelSize { stored.Height, stored.Width } : stored;
}

std::vector<std::uint32_t> StandUpright(std::span<const std::uint32_t> pixels, PixelSize stored, int orientation)
{
    const std::int64_t w = stored.Width;
    const std::int64_t h = stored.Height;
    // Keeps every index below inside the span; a longer span passes and its tail is ignored.
    if (w <= 0 || h <= 0 || static_cast<std::uint64_t>(w * h) > pixels.size())
        return {};
    const PixelSize upright = UprightSize(stored, orientation);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w * h));
    for (std::int64_t y = 0; y < upright.Height; ++y) {
        for (std::int64_t x = 0; x < upright.Width; ++x) {
            // The stored pixel that shows at (x, y) once upright.
            std::int64_t sx = x;
            std::int64_t sy = y;
            switch (orientation) {
            case 2: sx = w - 1 - x; break;
            case 3: sx = w - 1 - x; sy = h - 1 - y; break;
            case 4: sy = h - 1 - y; break;
            case 5: sx = y; sy = x; break;
            // Stored as 3 x 2, upright (0, 0) reads sx 0, sy 1: index 3.
            case 6: sx = y; sy = h - 1 - x; break;
            case 7: sx = w - 1 - y; sy = h - 1 - x; break;
            case 8: sx = w - 1 - y; sy = x; break;
            default: break;
            }
            out[static_cast<std::size_t>(y * upright.Width + x)] = pixels[static_cast<std::size_t>(sy * w + sx)];
        }
    }
    return out;
}

}
