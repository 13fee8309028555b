// Numbers in the settings file. A number is written as its decimal text, with
// a leading blank when it is zero or positive. A value reads as a number when
// its text has this form and nothing else:
//
//     blanks? sign? mantissa exponent? blanks?
//
//     blanks   = one or more spaces or tabs
//     sign     = "+" or "-"
//     mantissa = digits, optionally followed by "." and digits or by "."
//                alone ("12", "12.", "12.5"), or "." followed by digits (".5")
//     exponent = "e" or "E", an optional sign, and digits
//     digits   = the ASCII digits 0-9
//
// (the decimal form of core/decimal_number.h, with blanks round it). Its
// setting is the largest integer not greater than the exact decimal value
// (12.9 gives 12, -0.5 gives -1), taken only when it fits 16 signed bits.
#pragma once

#include <cstdint>
#include <optional>

#include "core/text.h"

namespace vantrel {

// The floor of the number the text stands for, or none when the text is not
// a number or the floor does not fit 16 signed bits.
std::optional<std::int16_t> ParseNumberText(TextView text);

// " 30", " 0", "-5".
Text NumberText(std::int16_t value);

}
