#include <gtest/gtest.h>

#include "../support/key_name_bytes.h"
#include "iconv_text_codec.h"

namespace vantrel {
namespace {

TEST(CodePage932, EveryKeyNameRoundTrips)
{
    const IconvTextCodec codec;
    for (const test::KeyNameBytes& key : test::KeyNames) {
        EXPECT_EQ(codec.ToCodePage932(key.name), key.bytes) << ::testing::PrintToString(Text(key.name));
        EXPECT_EQ(codec.FromCodePage932(key.bytes), Text(key.name));
    }
}

TEST(CodePage932, UnrepresentableCodePointsBecomeOneQuestionMarkEach)
{
    const IconvTextCodec codec;
    struct Case {
        Text text;
        std::string bytes;
    };
    const Case cases[] = {
        { u"C:\\Café", "C:\\Caf?" },
        { u"C:\\Ölbilder\\€", "C:\\?lbilder\\?" },
        { u"写真😀x", "\x8E\xCA\x90\x5E?x" },   // a surrogate pair is one code point
        { Text(u"a") + char16_t(0xD800) + u"b", "a?b" }, // a lone surrogate
        { Text(u"a") + char16_t(0xDC00), "a?" },
        { u"表示\\ソフト", "\x95\x5C\x8E\xA6\\\x83\x5C\x83\x74\x83\x67" }, // trail bytes 0x5C
    };
    for (const Case& c : cases)
        EXPECT_EQ(codec.ToCodePage932(c.text), c.bytes) << ::testing::PrintToString(c.text);
}

TEST(CodePage932, BytesThatStartNoCharacterDecodeAsReplacementCharacters)
{
    const IconvTextCodec codec;
    struct Case {
        std::string bytes;
        Text text;
    };
    const Case cases[] = {
        { "abc", u"abc" },
        { "\x81", u"\uFFFD" },                 // lead byte at the end
        { "\x81\x20x", u"\uFFFD x" },          // lead byte without a valid trail byte
        { "\x89\xE6\xFF\x91\x9C", u"画\uFFFD像" }, // a byte that is never valid
        { "\xB1\xB2", u"ｱｲ" },
        { std::string("a\0b", 3), Text(u"a\0b", 3) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(codec.FromCodePage932(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
}

TEST(CodePage932, LeadBytesAreThoseOfTheTwoByteRanges)
{
    const IconvTextCodec codec;
    for (int b = 0; b < 256; ++b) {
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        EXPECT_EQ(codec.IsLeadByte(static_cast<unsigned char>(b)), lead) << b;
    }
}

}
}
