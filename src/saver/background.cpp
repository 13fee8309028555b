// Where a background picture lies on the screen: the sample stretched
// over it, a slideshow picture at natural size or fitted.
#include "saver/background.h"

#include "core/numeric.h"

namespace vantrel {

namespace {

// Turns picture and screen sizes into a BackgroundPlacement, drawing nothing and keeping no state.
// SlideshowPlacement turns away pictures without an area through HasArea before it calls
// FitToScreen, which divides by one of the two sizes. SamplePlacement makes no such test and does
// not keep the sample's proportions.
bool HasArea(float w, float h) { return w > 0 && h > 0; }

}

FittedSize FitToScreen(float w, float h, std::int32_t screenWidth, std::int32_t screenHeight)
{
    FittedSize size;
    // A square picture takes the else branch. Only one side is matched to the screen, so the other
    // may exceed it: 1600 x 1200 on 1920 x 1080 gives 1920 x 1440.
    if (w > h) {
        size.tw = static_cast<float>(screenWidth);
        size.th = Single(static_cast<double>(h) * screenWidth / w);
    } else {
        size.th = static_cast<float>(screenHeight);
        size.tw = Single(static_cast<double>(w) * screenHeight / h);
    }
    return size;
}

BackgroundPlacement SamplePlacement(float w, float h, std::int32_t screenWidth, std::int32_t screenHeight)
{
    BackgroundPlacement placement;
    placement.Stretch = true;
    placement.SourceWidth = RoundToInt32(w);
    placement.SourceHeight = RoundToInt32(h);
    placement.Width = screenWidth;
    placement.Height = screenHeight;
    return placement;
}

BackgroundPlacement SlideshowPlacement(
    std::int16_t sizeMode, float w, float h, std::int32_t screenWidth, std::int32_t screenHeight)
{
    BackgroundPlacement placement;
    if (!HasArea(w, h))
        return placement;
    placement.SourceWidth = RoundToInt32(w);
    placement.SourceHeight = RoundToInt32(h);
    if (sizeMode != 0) {
        const FittedSize fitted = FitToScreen(w, h, screenWidth, screenHeight);
        placement.Stretch = true;
        // The corner comes from the unrounded target size.
        placement.X = RoundToInt32((screenWidth - static_cast<double>(fitted.tw)) / 2);
        // Negative when the fitted picture is taller than the screen: 1440 on 1080 gives -180.
        placement.Y = RoundToInt32((screenHeight - static_cast<double>(fitted.th)) / 2);
        placement.Width = RoundToInt32(fitted.tw);
        placement.Height = RoundToInt32(fitted.th);
        return placement;
    }
    // One spare pixel leaves 0.5, which rounds to the even 0.
    placement.X = RoundToInt32((screenWidth - static_cast<double>(w)) / 2);
    placement.Y = RoundToInt32((screenHeight - static_cast<double>(h)) / 2);
    placement.Width = placement.SourceWidth;
    placement.Height = placement.SourceHeight;
    return placement;
}

}
