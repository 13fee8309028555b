// The primary screen as the forms measure it: its size in twips, the twips
// of one pixel, and the primary monitor's own dots per inch, its scale.
#pragma once

#include <cstdint>

#include "core/screen_twips.h"

namespace vantrel::win32 {

// The size and the twips of one pixel on each axis, from the screen's
// logical dots per inch; 96 dots per inch (15 twips a pixel) stand in for a
// resolution the screen does not report.
ScreenTwips ReadScreenTwips();

// The primary monitor's effective dots per inch as a per-monitor aware
// program sees it: 96 at 100 %, 192 at 200 %; 96 when the system cannot tell.
std::int32_t PrimaryMonitorDpi();

}
