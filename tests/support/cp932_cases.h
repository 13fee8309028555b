// Code page 932 cases both builds must convert alike: the settings file's
// names and their bytes, the "?" form of what the code page cannot hold, and
// the replacement of bytes that start no character.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/text.h"

namespace vantrel::test {

struct KeyNameBytes {
    const char16_t* name;
    std::string_view bytes;
};

inline const std::array<KeyNameBytes, 9> KeyNames = { {
    { u"画像種類_0", "\x89\xE6\x91\x9C\x8E\xED\x97\xDE\x5F\x30" },
    { u"画像種類_1", "\x89\xE6\x91\x9C\x8E\xED\x97\xDE\x5F\x31" },
    { u"画像種類_2", "\x89\xE6\x91\x9C\x8E\xED\x97\xDE\x5F\x32" },
    { u"画像種類_3", "\x89\xE6\x91\x9C\x8E\xED\x97\xDE\x5F\x33" },
    { u"画像のﾌｫﾙﾀﾞ", "\x89\xE6\x91\x9C\x82\xCC\xCC\xAB\xD9\xC0\xDE" },
    { u"画像のｻｲｽﾞ", "\x89\xE6\x91\x9C\x82\xCC\xBB\xB2\xBD\xDE" },
    { u"画像のｲﾝﾀｰﾊﾞﾙ", "\x89\xE6\x91\x9C\x82\xCC\xB2\xDD\xC0\xB0\xCA\xDE\xD9" },
    { u"ｻﾝﾌﾟﾙ画像有無", "\xBB\xDD\xCC\xDF\xD9\x89\xE6\x91\x9C\x97\x4C\x96\xB3" },
    { u"Section", "Section" },
} };

struct EncodeCase {
    Text text;
    std::string bytes;
};

// Each code point without a form of its own becomes one "?": no best-fit
// substitute, and no byte pair that would read back as another character.
inline const std::array<EncodeCase, 7> EncodeCases = { {
    { u"C:\\Café", "C:\\Caf?" },
    { u"C:\\Ölbilder\\€", "C:\\?lbilder\\?" },
    { u"写真😀x", "\x8E\xCA\x90\x5E?x" }, // a surrogate pair is one code point
    { Text(u"a") + char16_t(0xD800) + u"b", "a?b" }, // a lone surrogate
    { Text(u"a") + char16_t(0xDC00), "a?" },
    { u"表示\\ソフト", "\x95\x5C\x8E\xA6\\\x83\x5C\x83\x74\x83\x67" }, // trail bytes 0x5C
    { u"¥ ‖ 〜 ～ ∥", "? ? ? \x81\x60 \x81\x61" },
} };

struct DecodeCase {
    std::string bytes;
    Text text;
};

inline const std::array<DecodeCase, 6> DecodeCases = { {
    { "abc", u"abc" },
    { "\x81", u"\uFFFD" },                  // lead byte at the end
    { "\x81\x20x", u"\uFFFD x" },           // lead byte without a valid trail byte
    { "\x89\xE6\xFD\x91\x9C", u"画\uFFFD像" }, // a byte that starts no character
    { "\xB1\xB2", u"ｱｲ" },
    { std::string("a\0b", 3), Text(u"a\0b", 3) },
} };

// Lead bytes of code page 932.
constexpr bool IsLeadByte(int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}
