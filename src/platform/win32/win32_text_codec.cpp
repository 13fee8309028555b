#include "platform/win32/win32_text_codec.h"

#include <windows.h>

namespace vantrel::win32 {

namespace {

constexpr UINT CodePage932 = 932;

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool Decode(std::string_view bytes, Text& out);

// The whole text converted without best-fit substitutes, or false when a
// code point has no form in code page 932 that reads back as itself.
bool Encode(TextView text, std::string& out)
{
    out.clear();
    if (text.empty())
        return true;
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    const int size
        = WideCharToMultiByte(CodePage932, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, "?", &usedDefault);
    if (size <= 0 || usedDefault)
        return false;
    out.resize(static_cast<std::size_t>(size));
    usedDefault = FALSE;
    const int done = WideCharToMultiByte(
        CodePage932, WC_NO_BEST_FIT_CHARS, wide, length, out.data(), size, "?", &usedDefault);
    Text back;
    return done == size && !usedDefault && Decode(out, back) && back == text;
}

// The bytes converted, or false when one of them starts no valid character.
bool Decode(std::string_view bytes, Text& out)
{
    out.clear();
    if (bytes.empty())
        return true;
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(CodePage932, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (size <= 0)
        return false;
    out.resize(static_cast<std::size_t>(size));
    return MultiByteToWideChar(CodePage932, MB_ERR_INVALID_CHARS, bytes.data(), length,
               reinterpret_cast<wchar_t*>(out.data()), size)
        == size;
}

}

std::string Win32TextCodec::ToCodePage932(TextView text) const
{
    std::string out;
    if (Encode(text, out))
        return out;

    // Code point by code point, "?" for each one that has no form.
    out.clear();
    std::string one;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t units
            = (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ? 2 : 1;
        out += Encode(text.substr(i, units), one) ? one : std::string("?");
        i += units;
    }
    return out;
}

Text Win32TextCodec::FromCodePage932(std::string_view bytes) const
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

bool Win32TextCodec::IsLeadByte(unsigned char byte) const
{
    return IsDBCSLeadByteEx(CodePage932, byte) != FALSE;
}

}
