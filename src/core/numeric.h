// Number conventions shared by every subsystem: stored reals are single
// precision, expressions are evaluated in double, and every conversion of a
// real to an integer rounds to the nearest integer with halves going to the
// even neighbour.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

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

// The integer nearest to value (a half to the even neighbour) when it lies
// in the range of T; none when it does not, or value is not a number. For
// the types whose every value a double holds exactly.
template<std::integral T>
    requires(std::numeric_limits<T>::digits < std::numeric_limits<double>::digits)
constexpr std::optional<T> RoundedInto(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = RoundHalfEven(value);
    if (rounded < static_cast<double>(std::numeric_limits<T>::min())
        || rounded > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(rounded);
}

// Stores a double-precision result as a single, the way every stored real is
// kept.
constexpr float Single(double value) { return static_cast<float>(value); }

}
