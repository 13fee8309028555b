// How a picture is drawn onto a destination image: stretched in whole
// pixels onto a rectangle of it, or copied unscaled with its top-left corner
// at a point. Only what falls on the destination is ever seen, so a picture
// can be kept as that part alone.
#pragma once

#include <cstdint>
#include <functional>

#include "core/pixel_rect.h"

namespace vantrel {

struct PictureDrawing {
    // Stretched: the picture's whole (0, 0, width, height) onto
    // (X, Y, Width, Height); unscaled: Width and Height are the picture's.
    bool Stretch = false;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // The destination's size: what lies outside (0, 0, DestinationWidth,
    // DestinationHeight) is clipped.
    std::int32_t DestinationWidth = 0;
    std::int32_t DestinationHeight = 0;
    bool operator==(const PictureDrawing&) const = default;

    // The part of the destination the picture covers.
    PixelRect OnDestination() const
    {
        return Intersection(
            PixelRect { X, Y, X + Width, Y + Height }, PixelRect { 0, 0, DestinationWidth, DestinationHeight });
    }
};

// How a picture of a given natural size will be drawn.
using DrawingRule = std::function<PictureDrawing(std::int32_t width, std::int32_t height)>;

}
