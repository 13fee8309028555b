// The settings file's key names and their bytes in code page 932, for the
// conversion tests of both builds.
#pragma once

#include <array>
#include <string_view>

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

}
