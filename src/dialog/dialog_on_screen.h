// Where the settings dialog goes when the displays change under it: it is
// moved whole onto a work area (the part of a monitor that the task bar and
// docked bars leave free), never resized, since its design is fixed.
#pragma once

#include <optional>
#include <vector>

#include "core/pixel_rect.h"

namespace vantrel {

// The window's new top-left corner, or none while it lies wholly on one of
// the work areas. Otherwise it goes onto the nearest work area (the one of
// the monitor nearest to it): wholly on it, moved as little as that needs;
// a window larger than the area across or down keeps the area's left or
// top edge, so that its title bar and its corner stay on the screen.
std::optional<PixelPoint> PlaceOnWorkArea(
    const PixelRect& window, const std::vector<PixelRect>& workAreas, const PixelRect& nearest);

}
