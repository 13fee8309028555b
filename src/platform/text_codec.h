// Code page 932 (Shift_JIS as Windows defines it), the encoding of the
// settings file on every system. A platform supplies the strict conversions;
// the rules for what cannot be converted are the same everywhere.
#pragma once

#include <string>
#include <string_view>

#include "core/text.h"

namespace vantrel {

class TextCodec {
public:
    virtual ~TextCodec() = default;

    // Each code point that code page 932 cannot represent, a lone surrogate
    // included, becomes one "?". A form counts only if it reads back as the
    // same text.
    std::string ToCodePage932(TextView text) const;

    // A byte that starts no valid character (an invalid lead byte, a lead
    // byte without a valid trail byte) becomes one U+FFFD.
    Text FromCodePage932(std::string_view bytes) const;

    // Whether byte starts a two-byte character.
    virtual bool IsLeadByte(unsigned char byte) const = 0;

protected:
    // The whole text converted without substitutes, or false.
    virtual bool Encode(TextView text, std::string& out) const = 0;
    // All the bytes converted, or false when one of them starts no valid
    // character.
    virtual bool Decode(std::string_view bytes, Text& out) const = 0;

private:
    bool EncodeExactly(TextView text, std::string& out) const;
};

}
