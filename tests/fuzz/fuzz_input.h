// Splitting one fuzz input into the pieces a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text.h"

namespace vantrel::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_rest(reinterpret_cast<const char*>(data), size)
    {
    }

    std::uint8_t Byte()
    {
        if (m_rest.empty())
            return 0;
        const auto byte = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return byte;
    }

    // The bytes up to the next separator (or the end), without it.
    std::string_view Piece(char separator = '\n')
    {
        const std::size_t end = m_rest.find(separator);
        const std::string_view piece = m_rest.substr(0, end);
        m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
        return piece;
    }

    std::string_view Rest()
    {
        const std::string_view rest = m_rest;
        m_rest = {};
        return rest;
    }

    bool Empty() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

// Pairs of bytes as UTF-16 code units, little-endian; an odd last byte is
// one code unit of its own.
inline Text Utf16Units(std::string_view bytes)
{
    Text text;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const unsigned low = static_cast<unsigned char>(bytes[i]);
        const unsigned high = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        text.push_back(static_cast<char16_t>(low | (high << 8)));
    }
    return text;
}

// Bytes as code units of the Latin-1 range, the way typed text mostly looks.
inline Text Latin1Units(std::string_view bytes) { return Text(bytes.begin(), bytes.end()); }

}
