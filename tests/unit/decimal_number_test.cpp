// The reading of decimal number texts: the longest number at the start,
// exponents, and what does not fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "core/decimal_number.h"

namespace vantrel {
namespace {

// The widest range a result can have. Floor uses it as its bounds and Nearest takes it as the
// default, so a case that expects no value there is one whose rounded result does not fit 64 bits.
constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

TEST(ReadDecimalPrefix, TakesTheLongestNumberAtTheStart)
{
    // The length counts char16_t units, and no length means that no number starts the text. An
    // exponent belongs to the number only once it has a digit: "12e+" ends after 2, while "1e-3"
    // takes all 4. Full-width digits do not count as digits.
    struct Case {
        const char16_t* text;
        std::optional<std::size_t> length;
    };
    const Case cases[] = {
        { u"12", 2 },
        { u"12abc", 2 },
        { u"-5", 2 },
        { u"+5x", 2 },
        { u"12.", 3 },
        { u".5", 2 },
        { u"1.2.3", 3 },
        { u"1e3", 3 },
        { u"1E+3!", 4 },
        { u"1e-3", 4 },
        { u"12e", 2 },
        { u"12e+", 2 },
        { u"12ex", 2 },
        { u"1 2", 1 },
        { u"", std::nullopt },
        { u".", std::nullopt },
        { u"-", std::nullopt },
        { u"-.e5", std::nullopt },
        { u"e5", std::nullopt },
        { u" 5", std::nullopt },
        { u"+-5", std::nullopt },
        { u"１２", std::nullopt },
    };
    for (const Case& c : cases) {
        const auto read = ReadDecimalPrefix(c.text);
        // A failed read becomes an empty optional, so one comparison catches both a wrong length
        // and a wrong success or failure.
        EXPECT_EQ(read ? std::optional<std::size_t>(read->Length) : std::nullopt, c.length)
            << ::testing::PrintToString(Text(c.text));
    }
}

// The text must start with a number, as the read is dereferenced unchecked.
std::optional<std::int64_t> Floor(const char16_t* text)
{
    return FloorInRange(ReadDecimalPrefix(text)->Number, Min64, Max64);
}

std::optional<std::int64_t> Nearest(const char16_t* text, std::int64_t min = Min64, std::int64_t max = Max64)
{
    return RoundHalfEvenInRange(ReadDecimalPrefix(text)->Number, min, max);
}

TEST(DecimalNumber, FloorAndNearestOfTheExactValue)
{
    // Floor goes towards minus infinity, so -0.4 gives -1, while nearest sends ties to the even
    // neighbour: 2.5 to 2, 3.5 to 4. The long fractions differ from 2.5 by less than a double can
    // hold. At the ends the two part: 9223372036854775807.5 has a floor that fits, but its tie
    // goes up to the even 9223372036854775808, which does not.
    struct Case {
        const char16_t* text;
        std::optional<std::int64_t> floor;
        std::optional<std::int64_t> nearest;
    };
    const Case cases[] = {
        { u"0", 0, 0 },
        { u"-0", 0, 0 },
        { u"7", 7, 7 },
        { u"-7", -7, -7 },
        { u"2.5", 2, 2 },
        { u"3.5", 3, 4 },
        { u"-2.5", -3, -2 },
        { u"-3.5", -4, -4 },
        { u"2.5000000000000000000001", 2, 3 },
        { u"2.4999999999999999999999", 2, 2 },
        { u"0.5", 0, 0 },
        { u"0.05", 0, 0 },
        { u"0.9", 0, 1 },
        { u"-0.9", -1, -1 },
        { u"-0.4", -1, 0 },
        { u"25e-1", 2, 2 },
        { u"35e-1", 3, 4 },
        { u"1e3", 1000, 1000 },
        { u"0.00125e3", 1, 1 },
        { u"1e-999999999999999999999", 0, 0 },
        { u"-1e-99", -1, 0 },
        { u"0e999999999999999999", 0, 0 },
        { u"9223372036854775807", Max64, Max64 },
        { u"-9223372036854775808", Min64, Min64 },
        { u"9223372036854775808", std::nullopt, std::nullopt },
        { u"9223372036854775807.5", Max64, std::nullopt },
        { u"-9223372036854775808.5", std::nullopt, Min64 },
        { u"99999999999999999999", std::nullopt, std::nullopt },
        { u"1e19", std::nullopt, std::nullopt },
        { u"1e999999999999999999999", std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Floor(c.text), c.floor) << ::testing::PrintToString(Text(c.text));
        EXPECT_EQ(Nearest(c.text), c.nearest) << ::testing::PrintToString(Text(c.text));
    }
}

TEST(DecimalNumber, RangeIsDecidedAfterRounding)
{
    EXPECT_EQ(Nearest(u"32767.4", -32768, 32767), 32767);
    EXPECT_EQ(Nearest(u"32767.5", -32768, 32767), std::nullopt);
    // Below the minimum as written, yet the tie goes to the even -32768, which is in range; a
    // check before rounding would refuse it.
    EXPECT_EQ(Nearest(u"-32768.5", -32768, 32767), -32768);
    EXPECT_EQ(Nearest(u"-32768.6", -32768, 32767), std::nullopt);
}

}
}
