// What every text codec shares: the rules for what cannot be converted.
#include "platform/text_codec.h"

namespace vantrel {

namespace {

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}

bool TextCodec::EncodeExactly(TextView text, std::string& out) const
{
    // Some characters map one way only (U+00A5 to 5C, U+301C to 81 60).
    Text back;
    return Encode(text, out) && Decode(out, back) && back == text;
}

std::string TextCodec::ToCodePage932(TextView text) const
{
    std::string out;
    if (EncodeExactly(text, out))
        return out;

    // Code point by code point, "?" for each one without a form.
    out.clear();
    std::string one;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t units
            = (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ? 2 : 1;
        out += EncodeExactly(text.substr(i, units), one) ? one : std::string("?");
        i += units;
    }
    return out;
}

Text TextCodec::FromCodePage932(std::string_view bytes) const
{
    Text out;
    if (Decode(bytes, out))
        return out;

    // Character by character: one byte, else two, else U+FFFD for the byte.
    out.clear();
    Text one;
    for (std::size_t i = 0; i < bytes.size();) {
        if (Decode(bytes.substr(i, 1), one)) {
            out += one;
            i += 1;
        } else if (i + 1 < bytes.size() && Decode(bytes.substr(i, 2), one)) {
            out += one;
            i += 2;
        } else {
            out.push_back(u'\uFFFD');
            i += 1;
        }
    }
    return out;
}

}
