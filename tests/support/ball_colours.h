// The ball's ten base colours as the tests expect them, written out here
// apart from the program's table, for the tests that check the program's
// colours: the palette itself and the ball on the real screen. A test that
// only needs colours to draw with takes the program's own table
// (BallPalette in saver/ball.h).
#pragma once

#include <array>
#include <cstdint>

namespace vantrel::test {

struct BallColour {
    std::int16_t Red, Green, Blue;

    // As the screen's pixels hold it, 0x00RRGGBB.
    constexpr std::uint32_t Packed() const
    {
        return static_cast<std::uint32_t>(Red) << 16 | static_cast<std::uint32_t>(Green) << 8
            | static_cast<std::uint32_t>(Blue);
    }
};

inline constexpr std::array<BallColour, 10> ExpectedBallColours = { {
    { 72, 32, 56 },
    { 0, 0, 88 },
    { 0, 48, 0 },
    { 76, 0, 0 },
    { 82, 26, 0 },
    { 80, 0, 70 },
    { 0, 48, 62 },
    { 68, 42, 4 },
    { 70, 48, 48 },
    { 80, 30, 30 },
} };

}
