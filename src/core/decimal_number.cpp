// The reading of a decimal number text: sign, digits, fraction and exponent.
#include "core/decimal_number.h"

#include <limits>

namespace vantrel {

namespace {

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Exponents beyond this size only decide between "zero" and "does not fit";
// saturating keeps the point's arithmetic in range for any text length.
constexpr std::int64_t ExponentLimit = 1'000'000'000'000'000;

// A whole number of at most this many digits fits 64 unsigned bits; every
// range of 64 signed bits lies below 10^19.
constexpr std::int64_t MaxWholeDigits = 19;

struct Cursor {
    TextView text;
    std::size_t pos = 0;

    bool Take(char16_t c)
    {
        if (pos == text.size() || text[pos] != c)
            return false;
        ++pos;
        return true;
    }
    bool TakeSign()
    {
        if (Take(u'-'))
            return true;
        Take(u'+');
        return false;
    }
    // Appends the run of digits at the cursor to out (as ASCII); returns its length.
    std::size_t TakeDigits(std::string& out)
    {
        const std::size_t start = pos;
        while (pos < text.size() && IsDigit(text[pos]))
            out.push_back(static_cast<char>(text[pos++]));
        return pos - start;
    }
};

// The integer part of the value's magnitude, and how the rest compares with
// one half.
struct Split {
    std::uint64_t Whole = 0;
    bool Fraction = false; // some part below the units
    int VersusHalf = -1;   // -1 below one half, 0 exactly one half, 1 above
};

// Requires Point <= MaxWholeDigits.
Split SplitAtPoint(const DecimalNumber& number)
{
    Split split;
    const std::string& digits = number.Digits;
    const std::int64_t point = number.Point;
    for (std::int64_t i = 0; i < point; ++i) {
        const auto index = static_cast<std::size_t>(i);
        split.Whole = split.Whole * 10 + (index < digits.size() ? static_cast<std::uint64_t>(digits[index] - '0') : 0);
    }
    const std::size_t first = point > 0 ? static_cast<std::size_t>(point) : 0;
    bool restNonZero = false;
    for (std::size_t i = first; i < digits.size(); ++i) {
        if (digits[i] != '0') {
            split.Fraction = true;
            if (i > first)
                restNonZero = true;
        }
    }
    if (split.Fraction && point >= 0) {
        const char lead = digits[first];
        if (lead > '5' || (lead == '5' && restNonZero))
            split.VersusHalf = 1;
        else if (lead == '5')
            split.VersusHalf = 0;
    }
    return split;
}

// The integer of the given sign and magnitude, when it lies in [min, max].
std::optional<std::int64_t> SignedInRange(bool negative, std::uint64_t magnitude, std::int64_t min, std::int64_t max)
{
    constexpr std::uint64_t largestNegative = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    if (magnitude == 0)
        negative = false;
    std::int64_t value = 0;
    if (negative) {
        if (magnitude > largestNegative)
            return std::nullopt;
        value = magnitude == largestNegative ? std::numeric_limits<std::int64_t>::min()
                                             : -static_cast<std::int64_t>(magnitude);
    } else {
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        value = static_cast<std::int64_t>(magnitude);
    }
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

}

std::optional<DecimalPrefix> ReadDecimalPrefix(TextView text)
{
    Cursor in { text };
    DecimalNumber number;
    number.Negative = in.TakeSign();

    // All mantissa digits in one string, integerDigits of them before the
    // decimal point.
    std::string digits;
    const std::size_t integerDigits = in.TakeDigits(digits);
    std::size_t fractionDigits = 0;
    if (in.Take(u'.'))
        fractionDigits = in.TakeDigits(digits);
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;
    std::size_t length = in.pos;

    std::int64_t exponent = 0;
    if (in.Take(u'e') || in.Take(u'E')) {
        const bool negativeExponent = in.TakeSign();
        std::string exponentDigits;
        if (in.TakeDigits(exponentDigits) > 0) {
            for (char d : exponentDigits) {
                exponent = exponent * 10 + (d - '0');
                if (exponent > ExponentLimit) {
                    exponent = ExponentLimit;
                    break;
                }
            }
            if (negativeExponent)
                exponent = -exponent;
            length = in.pos;
        }
    }

    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        number.Digits.clear();
        number.Point = 0;
    } else {
        number.Digits = digits.substr(firstNonZero);
        number.Point = static_cast<std::int64_t>(integerDigits) + exponent - static_cast<std::int64_t>(firstNonZero);
    }
    return DecimalPrefix { std::move(number), length };
}

std::optional<std::int64_t> FloorInRange(const DecimalNumber& number, std::int64_t min, std::int64_t max)
{
    if (number.Digits.empty())
        return SignedInRange(false, 0, min, max);
    // The value is at least 10^(Point-1).
    if (number.Point > MaxWholeDigits)
        return std::nullopt;
    const Split split = SplitAtPoint(number);
    const std::uint64_t magnitude = split.Whole + (number.Negative && split.Fraction ? 1 : 0);
    return SignedInRange(number.Negative, magnitude, min, max);
}

std::optional<std::int64_t> RoundHalfEvenInRange(const DecimalNumber& number, std::int64_t min, std::int64_t max)
{
    if (number.Digits.empty())
        return SignedInRange(false, 0, min, max);
    if (number.Point > MaxWholeDigits)
        return std::nullopt;
    const Split split = SplitAtPoint(number);
    const bool up = split.VersusHalf > 0 || (split.VersusHalf == 0 && split.Whole % 2 == 1);
    return SignedInRange(number.Negative, split.Whole + (up ? 1 : 0), min, max);
}

}
