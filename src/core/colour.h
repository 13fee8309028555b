// A colour as red, green and blue levels of 0 to 255.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vantrel {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// Composes a colour from components; a component above 255 counts as 255 and
// one below 0 as 0.
constexpr Rgb MakeRgb(int r, int g, int b)
{
    auto clamp = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return { clamp(r), clamp(g), clamp(b) };
}

}
