// Standing a decoded picture upright by its orientation tag (see
// jpeg_orientation.h for the eight values): the upright size, and the pixels
// moved there. Pixels are 32-bit values, rows top-down without padding.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/pixel_rect.h"

namespace vantrel {

// Orientations 5 to 8 swap the axes; any value outside 1 to 8 counts as 1.
PixelSize UprightSize(PixelSize stored, int orientation);

// Writes the upright picture of stored pixels of the given size into
// upright, which holds as many pixels. False, writing nothing, when either
// span is smaller than the size asks for or the size is not positive.
bool StandUpright(
    std::span<const std::uint32_t> pixels, PixelSize stored, int orientation, std::span<std::uint32_t> upright);

// The same into a new buffer; empty on the failures above.
std::vector<std::uint32_t> StandUpright(std::span<const std::uint32_t> pixels, PixelSize stored, int orientation);

}
