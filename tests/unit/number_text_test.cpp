// Numbers as the settings file holds them: the text that reads as a
// number, and the text a number is written as.
#include <gtest/gtest.h>

#include <optional>

#include "settings/number_text.h"

namespace vantrel {
namespace {

// Checks both directions between settings text and 16-bit integers. ParseNumberText has to give
// the floor of the written number, or no value when the text is not a number or the floor does not
// fit. NumberText has to write a form that ParseNumberText accepts, which the last test confirms
// by chaining the two over values spread across the range.
TEST(ParseNumberText, AcceptsExactlyTheNumberForm)
{
    struct Case {
        const char16_t* text;
        // An empty optional means the text must be refused, which keeps a refusal apart from a
        // text that reads as 0. The floor is taken before the range is judged: 32767.99 floors to
        // 32767 and fits, while -32768.5 floors to -32769 and does not.
        std::optional<std::int16_t> floor;
    };
    const Case cases[] = {
        // Plain, signed and blank-surrounded integers.
        { u"30", 30 },
        { u" 30", 30 },
        { u"\t30 \t", 30 },
        { u"+30", 30 },
        { u"-30", -30 },
        { u"0", 0 },
        { u" 0", 0 },
        { u"-0", 0 },
        { u"007", 7 },
        // Fractions take the floor, towards minus infinity.
        { u"7.5", 7 },
        { u"12.9", 12 },
        { u"-0.5", -1 },
        { u"-7.5", -8 },
        { u"-7.0", -7 },
        { u"5.", 5 },
        { u".5", 0 },
        { u"-.5", -1 },
        { u"0.000", 0 },
        { u"-0.000", 0 },
        { u"-0.001", -1 },
        // Exponents.
        { u"1e4", 10000 },
        { u"1E4", 10000 },
        { u"2.5e1", 25 },
        { u"25e-1", 2 },
        { u"-25e-1", -3 },
        { u"1e+2", 100 },
        { u"1e-999", 0 },
        { u"-1e-999", -1 },
        { u"0e999999999999", 0 },
        { u"0.0000000000000000000000000000001e31", 1 },
        // The 16-bit range, decided on the exact value.
        { u"32767", 32767 },
        { u"32767.999999999999999999", 32767 },
        { u"-32768", -32768 },
        { u"32768", std::nullopt },
        { u"40000", std::nullopt },
        { u"-32768.5", std::nullopt },
        { u"-32769", std::nullopt },
        { u"1e5", std::nullopt },
        { u"1e999", std::nullopt },
        { u"99999999999999999999", std::nullopt },
        { u"0000000000000000000032767", 32767 },
        // Not numbers.
        { u"", std::nullopt },
        { u"   ", std::nullopt },
        { u"abc", std::nullopt },
        { u"12abc", std::nullopt },
        { u"1 2", std::nullopt },
        { u"- 5", std::nullopt },
        { u"+-5", std::nullopt },
        { u"--5", std::nullopt },
        { u".", std::nullopt },
        { u"-", std::nullopt },
        { u"e5", std::nullopt },
        { u"1e", std::nullopt },
        { u"1e+", std::nullopt },
        { u"1.2.3", std::nullopt },
        { u"1,000", std::nullopt },
        { u"&H10", std::nullopt },
        { u"0x10", std::nullopt },
        { u"１２", std::nullopt },
        { u"\"30\"", std::nullopt },
        { u"30\r", std::nullopt },
        { u"inf", std::nullopt },
        { u"nan", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumberText(c.text), c.floor) << ::testing::PrintToString(Text(c.text));
}

TEST(NumberText, CarriesALeadingBlankUnlessNegative)
{
    // The blank stands where a negative number has its minus sign. The parser skips it on the way
    // back, as its own case for " 30" shows.
    EXPECT_EQ(NumberText(30), u" 30");
    EXPECT_EQ(NumberText(0), u" 0");
    EXPECT_EQ(NumberText(1), u" 1");
    EXPECT_EQ(NumberText(-5), u"-5");
    EXPECT_EQ(NumberText(32767), u" 32767");
    EXPECT_EQ(NumberText(-32768), u"-32768");
}

TEST(NumberText, ReadsBackAsItsNumber)
{
    // Steps of 97 try 676 values, from -32768 up to 32707. A refused text fails here too, since an
    // empty optional equals no number.
    for (int value = -32768; value <= 32767; value += 97)
        EXPECT_EQ(ParseNumberText(NumberText(static_cast<std::int16_t>(value))), value);
}

}
}
