// The settings dialog's texts: names, numbers and the preview's size line.
#include "dialog/dialog_text.h"

#include <cstdio>
#include <string>

namespace vantrel {

Text BareFileName(TextView path)
{
    // The colon ends a folder too, so "C:a.bmp" gives "a.bmp"; a path that ends in a backslash
    // gives an empty name.
    const std::size_t last = path.find_last_of(u":\\");
    return Text(last == TextView::npos ? path : path.substr(last + 1));
}

Text DecimalText(std::int32_t value)
{
    const std::string digits = std::to_string(value);
    return Text(digits.begin(), digits.end());
}

Text SingleText(float value)
{
    char digits[32];
    // Seven digits cut off the tail that widening to double brings, so 0.1f gives "0.1"; 10000000
    // takes the exponent form, "1E+07".
    std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(value));
    const std::string text = digits;
    return Text(text.begin(), text.end());
}

Text PreviewSizeText(float width, float height)
{
    return u"Size \uFF1A " + SingleText(width) + u" * " + SingleText(height);
}

}
