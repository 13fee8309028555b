// The profile (INI) format, worked on the bytes of a file as
// profile_encoding.h gives them (code page 932, or UTF-8). Only the name parts
// of a line (a section name, the part before the first "=") are decoded, to
// compare them with a wanted name; every other byte is kept as it is, so
// trail bytes of double-byte characters are never mistaken for letters.
//
// Conventions, those of the platform's profile functions:
// - A section starts at a line whose first non-blank character is "[" and
//   which holds a "]"; its name lies between the "[" and the last "]". Lines
//   before the first section belong to none.
// - A line of a section is a key line: the key is the part before its first
//   "=" (the whole line when it has none), the value the part after it.
// - Section and key names compare without regard to the case of the Latin
//   letters a-z and to the blanks around them; the first matching section and
//   in it the first matching key count.
// - Blanks around a value are dropped, and then a matching pair of quotation
//   marks (" or ') around it. The blanks are those the platform's reader
//   drops: space, tab, vertical tab (0B), form feed (0C) and Ctrl-Z (1A, an
//   old end-of-file mark); other control characters, U+00A0 and the
//   ideographic space U+3000 (81 40) are kept.
// - A line ends at CR LF, at LF and at a lone CR on reading; every line
//   written ends in CR LF.
#pragma once

#include <string>
#include <string_view>

#include "core/text.h"
#include "platform/text_codec.h"
#include "settings/profile_encoding.h"

namespace vantrel {

// The value of key in section, as bytes; empty when the section or the key
// is missing.
std::string FindProfileValue(std::string_view content, TextView section, TextView key, const ProfileCharset& charset);

// The content with key in section set to value (bytes): an existing key line
// is replaced where it is, a new key goes after the last non-blank line of
// its section, and a missing section is appended to the end with the key.
// Every other line is kept byte for byte.
std::string SetProfileValue(
    std::string_view content, TextView section, TextView key, std::string_view value, const ProfileCharset& charset);

// At most maxBytes of value (code page 932), cut before a double-byte
// character that would not fit whole.
std::string CutAtCharacter(std::string_view value, std::size_t maxBytes, const TextCodec& codec);

}
