// The preview start-up, the "P" branch of Main: reads the host pane's number
// from the argument text, makes PreviewForm a child of that pane covering it
// from its top-left corner, and shows it. No settings are read.
#pragma once

#include <cstdint>

#include "core/text.h"
#include "preview/preview_form.h"
#include "preview/preview_host.h"

namespace vantrel {

// The host pane's number: the argument text from its fourth character on,
// with every blank, tab and line feed taken out, read as a decimal number
// as far as it goes (sign, digits, fraction, exponent: core/decimal_number.h)
// and taken to the nearest 32-bit signed integer, a half to the even
// neighbour. 0 when no number begins there or the nearest integer does not
// fit 32 signed bits. "/p 1234" and "/p:1234" give 1234, "/p1234" 234.
std::int32_t ReadPaneHandle(TextView argumentText);

// A window's placement in twips.
struct TwipsPlacement {
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    bool operator==(const TwipsPlacement&) const = default;
};

// The preview window's placement for a pane rectangle: left and top 0,
// width and height the pane's outer size in twips, rounded half to even.
// A side whose twips do not fit 16 signed bits stays 0.
TwipsPlacement PreviewPlacementFor(const PixelRect& pane, const ScreenTwips& screen);

// Runs the start-up, each step on its own. A pane number that is 0 or names
// no window ends the program at once, and so does a window that cannot be
// made or that the host will not take as its child, neither as first made
// nor made again in the host's own DPI awareness: nothing would ever end
// such a preview. Otherwise the program lives until the window is gone.
// Gives the placement the window took in the host's pane: left and top 0,
// the pane's outer size.
TwipsPlacement PreviewStartUp(const Text& argumentText, PreviewHost& window);

// After the start-up, at each look at the pane: a pane whose size is no
// longer the one the window was placed at (placed, as the start-up or the
// last look gave it) gets the window and its image control placed again, as
// the start-up places them. The host tells a child of its pane nothing when
// it resizes the pane, so the window looks. Gives the placement the window
// has then; a pane that cannot be measured leaves everything as it is.
TwipsPlacement FollowPaneSize(std::int32_t pane, const TwipsPlacement& placed, PreviewHost& window);

}
