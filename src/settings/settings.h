// The five settings the file holds, as one value read once at start and
// handed to the form that needs it, and the rules by which their numbers
// are read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/text.h"

namespace vantrel {

// Each number is kept as the file gave it, so that a save writes back what
// was read: a kind stored as -1 stays -1, an interval of 75 stays 75. The
// rules below say what the numbers mean.
struct Settings {
    std::array<std::int16_t, 4> ImageKinds {}; // BMP, GIF, JPEG, WMF
    Text ImageFolder;
    std::int16_t SizeMode = 0;
    std::int16_t IntervalSeconds = 0;
    std::int16_t UseSample = 0;

    bool operator==(const Settings&) const = default;
};

// A kind is on only when its number is exactly 1.
constexpr bool KindOn(const Settings& settings, std::size_t kind) { return settings.ImageKinds[kind] == 1; }
// The sample picture is used only when the number is exactly 1.
constexpr bool UsesSample(const Settings& settings) { return settings.UseSample == 1; }
// The size number's meaning is the slideshow placement's (saver/background.h):
// fitted to the screen for any number but 0.

}
