// Text inside the program is UTF-16, as the Windows W functions take it, so
// that comparisons by code unit behave the same on every build.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

using Text = std::u16string;
using TextView = std::u16string_view;

// Upper-cases the Latin letters a-z and leaves every other code unit alone.
constexpr char16_t UpperLatin(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

}
