/*
 * Converts text between UTF-16 and code page 932 through two iconv descriptors, one for each
 * direction, opened in the constructor and held until the destructor. Text passes through strings
 * of little-endian byte pairs on its way in and out. A whole string is tried first; when that
 * fails, a loop goes piece by piece and puts a substitute where nothing fits. The const methods
 * share the descriptors' conversion state, so calls on one object must not overlap.
 */
#include "iconv_text_codec.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace vantrel {

namespace {

// iconv_open signals failure with this value, not with null.
const iconv_t NoDescriptor = reinterpret_cast<iconv_t>(-1);

std::string Utf16LeBytes(TextView text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

Text FromUtf16LeBytes(const std::string& bytes)
{
    Text text;
    // A last byte without a partner is dropped. The casts to unsigned char keep bytes from 0x80 up
    // from sign-extending over the other half.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i])
            | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return text;
}

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}

IconvTextCodec::IconvTextCodec()
    : m_toCp932(iconv_open("CP932", "UTF-16LE"))
    , m_fromCp932(iconv_open("UTF-16LE", "CP932"))
{
    // No destructor runs after a throw from here, so a descriptor that did open is closed first.
    if (m_toCp932 == NoDescriptor || m_fromCp932 == NoDescriptor) {
        if (m_toCp932 != NoDescriptor)
            iconv_close(m_toCp932);
        if (m_fromCp932 != NoDescriptor)
            iconv_close(m_fromCp932);
        throw std::runtime_error("iconv has no CP932");
    }
}

IconvTextCodec::~IconvTextCodec()
{
    iconv_close(m_toCp932);
    iconv_close(m_fromCp932);
}

bool IconvTextCodec::Convert(iconv_t cd, const char* in, std::size_t inBytes, std::string& out)
{
    // An earlier call may have stopped inside a character, so the descriptor goes back to its
    // initial state.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* input = const_cast<char*>(in);
    char buffer[256];
    while (inBytes > 0) {
        char* output = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t result = iconv(cd, &input, &inBytes, &output, &room);
        out.append(buffer, static_cast<std::size_t>(output - buffer));
        // E2BIG only means the buffer is full: its bytes are already in out and iconv has advanced
        // input and inBytes, so the loop goes on.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG)
            return false;
    }
    return true;
}

bool IconvTextCodec::Encode(TextView text, std::string& out) const
{
    // iconv also maps some characters one way (U+00A5 to 5C, U+301C to
    // 81 60); only a form that reads back as the same text counts.
    out.clear();
    const std::string utf16 = Utf16LeBytes(text);
    std::string back;
    // U+00A5 becomes 5C, which reads back as U+005C, so the comparison fails although both
    // conversions went through.
    return Convert(m_toCp932, utf16.data(), utf16.size(), out) && Convert(m_fromCp932, out.data(), out.size(), back)
        && back == utf16;
}

std::string IconvTextCodec::ToCodePage932(TextView text) const
{
    std::string out;
    if (Encode(text, out))
        return out;

    // Code point by code point, "?" for each one without a form.
    out.clear();
    std::string one;
    for (std::size_t i = 0; i < text.size();) {
        // A surrogate pair without a form gives one "?", not two; a lone surrogate counts as one
        // unit.
        const std::size_t units
            = (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ? 2 : 1;
        out += Encode(text.substr(i, units), one) ? one : std::string("?");
        i += units;
    }
    return out;
}

Text IconvTextCodec::FromCodePage932(std::string_view bytes) const
{
    std::string utf16;
    if (Convert(m_fromCp932, bytes.data(), bytes.size(), utf16))
        return FromUtf16LeBytes(utf16);

    // Character by character: one byte, else two, else U+FFFD for the byte.
    Text text;
    for (std::size_t i = 0; i < bytes.size();) {
        // Convert appends, so each attempt starts with a fresh string.
        std::string one;
        if (Convert(m_fromCp932, bytes.data() + i, 1, one)) {
            text += FromUtf16LeBytes(one);
            i += 1;
            continue;
        }
        std::string two;
        if (i + 1 < bytes.size() && Convert(m_fromCp932, bytes.data() + i, 2, two)) {
            text += FromUtf16LeBytes(two);
            i += 2;
            continue;
        }
        text.push_back(u'\uFFFD');
        i += 1;
    }
    return text;
}

bool IconvTextCodec::IsLeadByte(unsigned char byte) const
{
    // A lead byte alone is an incomplete character.
    iconv(m_fromCp932, nullptr, nullptr, nullptr, nullptr);
    char in = static_cast<char>(byte);
    char* input = &in;
    std::size_t inBytes = 1;
    char buffer[8];
    char* output = buffer;
    std::size_t room = sizeof buffer;
    // EINVAL marks input that ends inside a character, as 82 does; an invalid byte gives EILSEQ.
    return iconv(m_fromCp932, &input, &inBytes, &output, &room) == static_cast<std::size_t>(-1) && errno == EINVAL;
}

}
