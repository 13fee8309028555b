// Code page 932 cases both builds must convert alike: the settings file's
// names and their bytes, the "?" form of what the code page cannot hold, and
// the replacement of bytes that start no character.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/text.h"

#include "support/settings_file_builder.h"

namespace vantrel::test {

// The key bytes are the settings file builder's, so that what the tests
// write as keys is held here to both builds' conversion of the names.
struct KeyNameBytes {
    const char16_t* name;
    std::string bytes;
};

inline const std::array<KeyNameBytes, 9> KeyNames = { {
    { u"画像種類_0", KeyBytes(SettingsKey::ImageKind0) },
    { u"画像種類_1", KeyBytes(SettingsKey::ImageKind1) },
    { u"画像種類_2", KeyBytes(SettingsKey::ImageKind2) },
    { u"画像種類_3", KeyBytes(SettingsKey::ImageKind3) },
    { u"画像のﾌｫﾙﾀﾞ", KeyBytes(SettingsKey::ImageFolder) },
    { u"画像のｻｲｽﾞ", KeyBytes(SettingsKey::SizeMode) },
    { u"画像のｲﾝﾀｰﾊﾞﾙ", KeyBytes(SettingsKey::IntervalSeconds) },
    { u"ｻﾝﾌﾟﾙ画像有無", KeyBytes(SettingsKey::UseSample) },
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
    { u"写真😀x", "\x8E\xCA\x90\x5E?x" },            // a surrogate pair is one code point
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
    { "\x81", u"\uFFFD" },                     // lead byte at the end
    { "\x81\x20x", u"\uFFFD x" },              // lead byte without a valid trail byte
    { "\x89\xE6\xFD\x91\x9C", u"画\uFFFD像" }, // a byte that starts no character
    { "\xB1\xB2", u"ｱｲ" },
    { std::string("a\0b", 3), Text(u"a\0b", 3) },
} };

// Lead bytes of code page 932.
constexpr bool IsLeadByte(int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}
