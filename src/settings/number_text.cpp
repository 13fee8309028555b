#include "settings/number_text.h"

#include <cstddef>
#include <limits>
#include <string>

namespace vantrel {

namespace {

constexpr bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

struct Cursor {
    TextView text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos == text.size(); }
    char16_t Peek() const { return AtEnd() ? char16_t {} : text[pos]; }
    bool Take(char16_t c)
    {
        if (AtEnd() || text[pos] != c)
            return false;
        ++pos;
        return true;
    }
    // Appends the run of digits at the cursor to out (as ASCII); returns its length.
    std::size_t TakeDigits(std::string& out)
    {
        const std::size_t start = pos;
        while (!AtEnd() && IsDigit(text[pos]))
            out.push_back(static_cast<char>(text[pos++]));
        return pos - start;
    }
};

// Exponents beyond this size only decide between "zero or minus one" and
// "does not fit"; saturating keeps the arithmetic in range.
constexpr long long ExponentLimit = 1'000'000;

}

std::optional<std::int16_t> ParseNumberText(TextView text)
{
    Cursor in { text };
    while (IsBlank(in.Peek()))
        ++in.pos;

    bool negative = false;
    if (in.Take(u'-'))
        negative = true;
    else
        in.Take(u'+');

    // All mantissa digits in one string; point = how many of them lie before
    // the decimal point.
    std::string digits;
    const std::size_t integerDigits = in.TakeDigits(digits);
    std::size_t fractionDigits = 0;
    if (in.Take(u'.'))
        fractionDigits = in.TakeDigits(digits);
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;

    long long exponent = 0;
    if (in.Take(u'e') || in.Take(u'E')) {
        bool negativeExponent = false;
        if (in.Take(u'-'))
            negativeExponent = true;
        else
            in.Take(u'+');
        std::string exponentDigits;
        if (in.TakeDigits(exponentDigits) == 0)
            return std::nullopt;
        for (char d : exponentDigits) {
            exponent = exponent * 10 + (d - '0');
            if (exponent > ExponentLimit) {
                exponent = ExponentLimit;
                break;
            }
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (IsBlank(in.Peek()))
        ++in.pos;
    if (!in.AtEnd())
        return std::nullopt;

    // value = 0.digits * 10^point, with the leading zeros dropped so that the
    // first digit is not zero.
    long long point = static_cast<long long>(integerDigits) + exponent;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return std::int16_t { 0 };
    digits.erase(0, firstNonZero);
    point -= static_cast<long long>(firstNonZero);

    // The value is at least 10^(point-1); six integer digits never fit.
    if (point > 5)
        return std::nullopt;

    long long whole = 0;
    bool fraction = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (static_cast<long long>(i) < point)
            whole = whole * 10 + (digits[i] - '0');
        else if (digits[i] != '0')
            fraction = true;
    }
    for (long long i = static_cast<long long>(digits.size()); i < point; ++i)
        whole *= 10;

    long long floor = negative ? -whole - (fraction ? 1 : 0) : whole;
    if (floor < std::numeric_limits<std::int16_t>::min() || floor > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(floor);
}

Text NumberText(std::int16_t value)
{
    const std::string digits = std::to_string(value);
    Text text = value < 0 ? Text {} : Text(u" ");
    for (char c : digits)
        text.push_back(static_cast<char16_t>(c));
    return text;
}

}
