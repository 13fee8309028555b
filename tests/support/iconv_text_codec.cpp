// The text codec of the native tests: code page 932 through iconv.
#include "support/iconv_text_codec.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace vantrel {

namespace {

// iconv_open reports failure with this value, not with a null pointer.
const iconv_t NoDescriptor = reinterpret_cast<iconv_t>(-1);

// Low byte first whatever the host's byte order, to match the "UTF-16LE" descriptors: U+753B
// becomes 3B 75.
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
    // An odd last byte is dropped. The unsigned casts keep bytes from 0x80 up from sign-extending
    // into the high half.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(
            static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return text;
}

}

IconvTextCodec::IconvTextCodec()
    : m_toCp932(iconv_open("CP932", "UTF-16LE"))
    , m_fromCp932(iconv_open("UTF-16LE", "CP932"))
{
    // The destructor does not run when a constructor throws, so whichever descriptor did open is
    // closed here.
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
    // Returns the descriptor to its initial state, since it is reused and an earlier call may have
    // stopped midway.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* input = const_cast<char*>(in);
    char buffer[256];
    while (inBytes > 0) {
        char* output = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t result = iconv(cd, &input, &inBytes, &output, &room);
        out.append(buffer, static_cast<std::size_t>(output - buffer));
        // E2BIG only means the buffer filled up: iconv has advanced input and inBytes, so the next
        // round goes on from there. An invalid or cut-off character ends the conversion, with what
        // came before it already in out.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG)
            return false;
    }
    return true;
}

bool IconvTextCodec::Encode(TextView text, std::string& out) const
{
    out.clear();
    const std::string utf16 = Utf16LeBytes(text);
    return Convert(m_toCp932, utf16.data(), utf16.size(), out);
}

bool IconvTextCodec::Decode(std::string_view bytes, Text& out) const
{
    std::string utf16;
    const bool converted = Convert(m_fromCp932, bytes.data(), bytes.size(), utf16);
    // Runs on failure too, so out holds the characters decoded before the bad byte.
    out = FromUtf16LeBytes(utf16);
    return converted;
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
    // EINVAL marks an incomplete sequence, so 0x89 gives true; 0x41 converts by itself and gives
    // false, as does a byte refused with EILSEQ.
    return iconv(m_fromCp932, &input, &inBytes, &output, &room) == static_cast<std::size_t>(-1) && errno == EINVAL;
}

}
