// The settings dialog moved whole onto the nearest work area.
#include "dialog/dialog_on_screen.h"

#include <algorithm>
#include <cstdint>

namespace vantrel {

namespace {

bool Holds(const PixelRect& area, const PixelRect& window)
{
    return !area.Empty() && window.Left >= area.Left && window.Top >= area.Top && window.Right <= area.Right
        && window.Bottom <= area.Bottom;
}

// The window's edge on one axis, moved as little as it takes to lie
// between first and last; its first edge at first when it is longer.
std::int32_t Inside(std::int32_t start, std::int32_t length, std::int32_t first, std::int32_t last)
{
    return std::max(first, std::min(start, last - length));
}

}

std::optional<PixelPoint> PlaceOnWorkArea(
    const PixelRect& window, const std::vector<PixelRect>& workAreas, const PixelRect& nearest)
{
    if (std::any_of(workAreas.begin(), workAreas.end(), [&](const PixelRect& area) { return Holds(area, window); }))
        return std::nullopt;
    if (nearest.Empty())
        return std::nullopt;
    const PixelPoint place { Inside(window.Left, window.Width(), nearest.Left, nearest.Right),
        Inside(window.Top, window.Height(), nearest.Top, nearest.Bottom) };
    if (place == PixelPoint { window.Left, window.Top })
        return std::nullopt;
    return place;
}

}
