// The text encodings a profile file comes in, told apart as the platform's
// profile functions tell them: a file that starts with the byte order mark
// EF BB BF is UTF-8, one that starts with FF FE is UTF-16 little endian, one
// that starts with FE FF is UTF-16 big endian, and every other file is code
// page 932.
//
// The profile format (profile_text.h) is worked on bytes in which every
// character below U+0080 is a byte of its own that no other character
// contains: the file's own bytes for code page 932 and UTF-8, and for UTF-16
// its code units written as UTF-8 (a lone surrogate in its three-byte form),
// so that writing back gives the very units that were read.
#pragma once

#include <string>
#include <string_view>

#include "core/text.h"
#include "platform/text_codec.h"

namespace vantrel {

enum class ProfileEncoding {
    CodePage932,
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
};

// A file's content without its byte order mark, as the format works on it.
struct ProfileBytes {
    ProfileEncoding Encoding = ProfileEncoding::CodePage932;
    std::string Body;
};

// An odd last byte of a UTF-16 file, of either byte order, reads as a code
// unit of its own, with a zero high byte, as the platform's reader has it.
ProfileBytes ProfileBytesOf(std::string_view content);

// The file content for the bytes, in their encoding and with their byte
// order mark.
std::string FileContentOf(const ProfileBytes& bytes);

// How the bytes of names and values stand for text.
struct ProfileCharset {
    ProfileEncoding Encoding;
    const TextCodec& Codec;

    // Code page 932: see TextCodec. UTF-8 forms: a byte that starts no
    // character becomes one U+FFFD.
    Text Decode(std::string_view bytes) const;
    // Code page 932: see TextCodec. UTF-8 forms: every code unit kept.
    std::string Encode(TextView text) const;
};

// The UTF-8 form of text, a lone surrogate in its three-byte form.
std::string Utf8Of(TextView text);

// The text of a UTF-8 form: three-byte forms of surrogates read as those
// code units; a byte that starts no character (an overlong or truncated
// form, a stray continuation byte) becomes one U+FFFD.
Text TextOfUtf8(std::string_view bytes);

}
