// Code page 932 (Shift_JIS as Windows defines it), the encoding of the
// settings file on every system.
#pragma once

#include <string>
#include <string_view>

#include "core/text.h"

namespace vantrel {

class TextCodec {
public:
    virtual ~TextCodec() = default;

    // Each code point that code page 932 cannot represent, a lone surrogate
    // included, becomes one "?".
    virtual std::string ToCodePage932(TextView text) const = 0;

    // A byte that starts no valid character (an invalid lead byte, a lead
    // byte without a valid trail byte) becomes one U+FFFD.
    virtual Text FromCodePage932(std::string_view bytes) const = 0;

    // Whether byte starts a two-byte character.
    virtual bool IsLeadByte(unsigned char byte) const = 0;
};

}
