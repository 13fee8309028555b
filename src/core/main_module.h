// The shared module: settings, the image list, the ball colour table and the
// ball offsets. One instance lives for the whole run; every value starts as
// zero or the empty text.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/text.h"

namespace vantrel {

// A window's placement in twips.
struct TwipsPlacement {
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
};

struct MainModule {
    // Persisted settings.
    std::array<std::int16_t, 4> ImageKinds {}; // BMP, GIF, JPEG, WMF; on when exactly 1
    Text ImageFolder;
    std::int16_t SizeMode = 0;
    std::int16_t IntervalSeconds = 0;
    std::int16_t UseSample = 0;

    // Image list: entries 1..ImageCount are full picture paths; entry 0 is unused.
    std::vector<Text> ImageList;
    std::int16_t ImageCount = 0;
    std::int16_t AttributeFilter = 0;

    // Ball colour table and its parsed components.
    std::array<Text, 10> BallColours;
    std::array<std::int16_t, 10> BallRed {};
    std::array<std::int16_t, 10> BallGreen {};
    std::array<std::int16_t, 10> BallBlue {};

    // Offset of the common centre of cube and ball from the screen centre.
    std::int16_t BallOffsetX = 0;
    std::int16_t BallOffsetY = 0;

    // The preview window in the host's pane: left and top 0, the pane's
    // outer size.
    TwipsPlacement PreviewPlacement;

    // Settings dialog: the pointer's screen position when the dialog was
    // loaded, the point its zoom animations start from and end in.
    std::int16_t CursorX = 0;
    std::int16_t CursorY = 0;
};

}
