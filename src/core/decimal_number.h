// Decimal number texts, read exactly: the settings file's numbers and the
// preview host's window number both use this form,
//
//     sign? mantissa exponent?
//
//     sign     = "+" or "-"
//     mantissa = digits, optionally followed by "." and digits or by "."
//                alone ("12", "12.", "12.5"), or "." followed by digits (".5")
//     exponent = "e" or "E", an optional sign, and digits
//     digits   = the ASCII digits 0-9
//
// and differ only in what surrounds it and in how the value becomes an
// integer. The value is kept as its digits, so no rounding of a binary
// fraction ever decides a result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/text.h"

namespace vantrel {

// The value 0.Digits x 10^Point, negative when Negative. Digits has no
// leading zero; it is empty for zero.
struct DecimalNumber {
    bool Negative = false;
    std::string Digits;
    std::int64_t Point = 0;
};

struct DecimalPrefix {
    DecimalNumber Number;
    std::size_t Length = 0; // code units of the text the number took
};

// The longest beginning of the text that has the form above; none when the
// text does not begin with a sign and a mantissa. An "e" that no exponent
// digit follows is not part of the number ("12e" reads as 12, length 2).
std::optional<DecimalPrefix> ReadDecimalPrefix(TextView text);

// The largest integer not greater than the value, when it lies in [min, max].
std::optional<std::int64_t> FloorInRange(const DecimalNumber& number, std::int64_t min, std::int64_t max);

// The nearest integer, a half going to the even neighbour, when it lies in
// [min, max].
std::optional<std::int64_t> RoundHalfEvenInRange(const DecimalNumber& number, std::int64_t min, std::int64_t max);

}
