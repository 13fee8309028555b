// Where a background picture lands in Backdrop: the sample stretched over the
// whole screen, or a slideshow picture at its natural size centred, or
// fitted by its own orientation. Pure arithmetic on single-precision sizes
// with double-precision expressions, every conversion rounded half to even.
#pragma once

#include <cstdint>

namespace vantrel {

// One copy from NaturalPicture, its source rectangle (0, 0, SourceWidth,
// SourceHeight), onto the rectangle (X, Y, Width, Height) of Backdrop. A
// stretch scales each axis on its own; a plain copy has the source's size.
struct BackgroundPlacement {
    bool Stretch = false;
    std::int32_t SourceWidth = 0;
    std::int32_t SourceHeight = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const BackgroundPlacement&) const = default;
};

// The target size of a fitted picture, stored as singles: a picture wider
// than tall becomes exactly as wide as the screen, any other exactly as tall.
struct FittedSize {
    float tw = 0;
    float th = 0;
};

FittedSize FitToScreen(float w, float h, std::int32_t screenWidth, std::int32_t screenHeight);

// The sample picture (w x h) stretched onto (0, 0, screenWidth, screenHeight).
BackgroundPlacement SamplePlacement(float w, float h, std::int32_t screenWidth, std::int32_t screenHeight);

// A slideshow picture of w x h pixels: fitted when sizeMode is not 0,
// otherwise at natural size, centred. A picture without an area gives an
// empty placement (nothing to copy).
BackgroundPlacement SlideshowPlacement(
    std::int16_t sizeMode, float w, float h, std::int32_t screenWidth, std::int32_t screenHeight);

}
