// The settings file's encodings: Shift_JIS without a byte order mark,
// UTF-8 or UTF-16 with one, read and written back alike.
#include "settings/profile_encoding.h"

#include <cstdint>

namespace vantrel {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Surrogates are not refused: a lone 0xD800 becomes the three bytes ED A0 80, which DecodeOne
// accepts again. A stray unit in a UTF-16 file thus survives being read and written back.
void AppendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void AppendUtf16(char32_t c, Text& out)
{
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // The 20 bits left are split into two halves of ten: U+1F600 leaves 0xF600, which gives 0xD83D
    // and 0xDE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

// The code point of the form starting at bytes[i] and its length in bytes;
// length 0 when no valid form starts there.
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

// Needs i to be inside bytes, as the lead byte is read unchecked. The length follows from the lead
// byte, and each continuation byte adds six bits to the code.
Decoded DecodeOne(std::string_view bytes, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return { lead, 1 };
    std::size_t length = 0;
    char32_t code = 0;
    // The smallest code point that needs this length; a smaller result means the form was longer
    // than necessary.
    char32_t least = 0;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII; 80 to BF are
    // continuation bytes and cannot lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return {};
    }
    // Checked before the loop, which would otherwise read past the end of a form cut off by the
    // end of the bytes.
    if (i + length > bytes.size())
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsContinuation(byte(k)))
            return {};
        code = (code << 6) | (byte(k) & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and F4 90 80 80 to 0x110000, above the last code point;
    // both are refused.
    if (code < least || code > 0x10FFFF)
        return {};
    return { code, length };
}

}

// Takes the mark off and brings a UTF-16 body into UTF-8, so that the section and key routines
// work on bytes whatever the file's encoding. FileContentOf is the way back.
ProfileBytes ProfileBytesOf(std::string_view content)
{
    if (content.starts_with(Utf8Mark))
        return { ProfileEncoding::Utf8, std::string(content.substr(Utf8Mark.size())) };
    const bool bigEndian = content.starts_with(Utf16BigEndianMark);
    if (!bigEndian && !content.starts_with(Utf16LittleEndianMark))
        return { ProfileEncoding::CodePage932, std::string(content) };

    // Both UTF-16 marks are two bytes long, so the size of one serves for either.
    content.remove_prefix(Utf16LittleEndianMark.size());
    Text units;
    units.reserve((content.size() + 1) / 2);
    for (std::size_t i = 0; i < content.size(); i += 2) {
        const auto first = static_cast<unsigned char>(content[i]);
        // An odd last byte has no partner and becomes a unit with that byte's value in either byte
        // order, rather than being dropped.
        if (i + 1 == content.size()) {
            units.push_back(first);
            break;
        }
        const auto second = static_cast<unsigned char>(content[i + 1]);
        // The bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian order.
        units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : first | (second << 8)));
    }
    return { bigEndian ? ProfileEncoding::Utf16BigEndian : ProfileEncoding::Utf16LittleEndian, Utf8Of(units) };
}

std::string FileContentOf(const ProfileBytes& bytes)
{
    switch (bytes.Encoding) {
    case ProfileEncoding::CodePage932:
        // Code page 932 has no mark and was never converted, so its body is returned unchanged
        // after the switch.
        break;
    case ProfileEncoding::Utf8:
        return std::string(Utf8Mark) + bytes.Body;
    case ProfileEncoding::Utf16LittleEndian:
    case ProfileEncoding::Utf16BigEndian: {
        const bool bigEndian = bytes.Encoding == ProfileEncoding::Utf16BigEndian;
        const Text units = TextOfUtf8(bytes.Body);
        std::string out(bigEndian ? Utf16BigEndianMark : Utf16LittleEndianMark);
        out.reserve(out.size() + units.size() * 2);
        for (char16_t unit : units) {
            const auto low = static_cast<char>(unit & 0xFF);
            const auto high = static_cast<char>(unit >> 8);
            out.push_back(bigEndian ? high : low);
            out.push_back(bigEndian ? low : high);
        }
        return out;
    }
    }
    return bytes.Body;
}

Text ProfileCharset::Decode(std::string_view bytes) const
{
    return Encoding == ProfileEncoding::CodePage932 ? Codec.FromCodePage932(bytes) : TextOfUtf8(bytes);
}

std::string ProfileCharset::Encode(TextView text) const
{
    return Encoding == ProfileEncoding::CodePage932 ? Codec.ToCodePage932(text) : Utf8Of(text);
}

std::string Utf8Of(TextView text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high half without a low half after it falls through and is encoded on its own.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(c, out);
    }
    return out;
}

Text TextOfUtf8(std::string_view bytes)
{
    Text out;
    // Enough for the whole result, since no byte yields more than one unit: even a four-byte form
    // gives only two.
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Decoded one = DecodeOne(bytes, i);
        // One bad byte costs one replacement character and reading resumes at the very next byte,
        // so C3 41 gives U+FFFD and "A". The original byte is not kept: encoding the text again
        // writes EF BF BD in its place.
        if (one.length == 0) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        AppendUtf16(one.code, out);
        i += one.length;
    }
    return out;
}

}
