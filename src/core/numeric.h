// Number conventions shared by every subsystem: stored reals are single
// precision, expressions are evaluated in double, and every conversion of a
// real to an integer rounds to the nearest integer with halves going to the
// even neighbour.
#pragma once

#include <cmath>
#include <cstdint>

namespace vantrel {

// Rounds to the nearest integer, a half to the even neighbour (682.5 -> 682,
// 683.5 -> 684). Independent of the floating-point environment.
constexpr double RoundHalfEven(double value)
{
    double lower = std::floor(value);
    double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1.0;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

constexpr std::int32_t RoundToInt32(double value) { return static_cast<std::int32_t>(RoundHalfEven(value)); }

// Stores a double-precision result as a single, the way every stored real is
// kept.
constexpr float Single(double value) { return static_cast<float>(value); }

}
