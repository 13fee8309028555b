// Numbers as the settings file holds them: read from text, and written
// with their leading blank.
#include "settings/number_text.h"

#include <cstddef>
#include <limits>
#include <string>

#include "core/decimal_number.h"

namespace vantrel {

namespace {

constexpr bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}

std::optional<std::int16_t> ParseNumberText(TextView text)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    // The number need not fill the rest of the text; its Length tells where the check for trailing
    // blanks goes on.
    const std::optional<DecimalPrefix> number = ReadDecimalPrefix(text.substr(pos));
    if (!number)
        return std::nullopt;
    pos += number->Length;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    // Anything left after the blanks spoils the whole value: "12 " reads as 12, "12 a" as no
    // number.
    if (pos != text.size())
        return std::nullopt;
    // The range applies to the floor, not to the number itself: 32767.9 gives 32767, while
    // -32768.5 would give -32769 and so gives none.
    const std::optional<std::int64_t> floor = FloorInRange(
        number->Number, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    if (!floor)
        return std::nullopt;
    return static_cast<std::int16_t>(*floor);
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
