// The primary screen as the forms measure it: its size in twips and the
// twips of one pixel on each axis, from the screen's logical dots per inch.
#pragma once

#include "platform/screen_host.h"

namespace vantrel::win32 {

// 96 dots per inch (15 twips a pixel) stand in for a resolution the screen
// does not report.
ScreenTwips ReadScreenTwips();

}
