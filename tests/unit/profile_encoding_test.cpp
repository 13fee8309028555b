// The settings file's encodings: which one a file's first bytes choose, and
// that text is read and written back in it.
#include <gtest/gtest.h>

#include <string>

#include "settings/profile_encoding.h"
#include "support/iconv_text_codec.h"

namespace vantrel {
namespace {

// Checks how a settings file's raw content splits into an encoding and a body, and how that body
// converts to and from text. ProfileBytesOf strips the mark and holds a UTF-16 body as UTF-8, so
// later steps meet just two byte forms, code page 932 and UTF-8. FileContentOf reverses the split
// and must give back the very bytes that were read, malformed ones included. ProfileCharset then
// encodes and decodes body bytes according to the encoding.
TEST(ProfileEncoding, TheByteOrderMarkDecides)
{
    struct Case {
        std::string content;
        ProfileEncoding encoding;
        std::string body;
    };
    // Contents with zero bytes carry an explicit length, since a plain literal would end at the
    // first one. UTF-16 bodies are expected as UTF-8: the unit 753B becomes E7 94 BB, and the pair
    // D83D DE00 becomes F0 9F 98 80.
    const Case cases[] = {
        { "", ProfileEncoding::CodePage932, "" },
        { "[Section]", ProfileEncoding::CodePage932, "[Section]" },
        { "\xEF\xBB\xBF[S]", ProfileEncoding::Utf8, "[S]" },
        { "\xEF\xBB\xBF", ProfileEncoding::Utf8, "" },
        { "\xEF\xBB[S]", ProfileEncoding::CodePage932, "\xEF\xBB[S]" }, // half a mark is no mark
        { std::string("\xFF\xFE[\0S\0]\0", 8), ProfileEncoding::Utf16LittleEndian, "[S]" },
        { std::string("\xFF\xFE\x3B\x75\x3D\0", 6), ProfileEncoding::Utf16LittleEndian, "\xE7\x94\xBB=" },
        { "\xFF\xFE", ProfileEncoding::Utf16LittleEndian, "" },
        { std::string("\xFF\xFEk\0A", 5), ProfileEncoding::Utf16LittleEndian, "kA" }, // an odd last byte
        { std::string("\xFE\xFF\0[\0S\0]", 8), ProfileEncoding::Utf16BigEndian, "[S]" },
        { std::string("\xFE\xFF\x75\x3B\0=", 6), ProfileEncoding::Utf16BigEndian, "\xE7\x94\xBB=" },
        { "\xFE\xFF", ProfileEncoding::Utf16BigEndian, "" },
        { std::string("\xFE\xFF\0kA", 5), ProfileEncoding::Utf16BigEndian, "kA" }, // an odd last byte
        { std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), ProfileEncoding::Utf16BigEndian, "\xF0\x9F\x98\x80" },
        { "\xFE[S]", ProfileEncoding::CodePage932, "\xFE[S]" },
        { "\xFF[S]", ProfileEncoding::CodePage932, "\xFF[S]" },
    };
    for (const Case& c : cases) {
        const ProfileBytes bytes = ProfileBytesOf(c.content);
        EXPECT_EQ(bytes.Encoding, c.encoding) << ::testing::PrintToString(c.content);
        EXPECT_EQ(bytes.Body, c.body) << ::testing::PrintToString(c.content);
    }
}

TEST(ProfileEncoding, EveryFileComesBackAsItWas)
{
    // In steps of 7 the sweep meets surrogates alone except where the high ones end: DBFB is
    // followed by DC02, and the two form a pair.
    std::string units = "\xFF\xFE";
    // Every code unit, lone surrogates and pairs among them.
    for (unsigned unit = 0; unit < 0x10000; unit += 7) {
        units.push_back(static_cast<char>(unit & 0xFF));
        units.push_back(static_cast<char>(unit >> 8));
    }
    units += std::string("\x3D\xD8\x00\xDE\x00\xDC\x3D\xD8", 8); // a pair, a lone low, a lone high at the end
    // The same units big endian.
    std::string swapped = "\xFE\xFF";
    // Starts past the mark; the length is even, so i + 1 stays in range.
    for (std::size_t i = 2; i < units.size(); i += 2)
        swapped += std::string { units[i + 1], units[i] };
    for (const std::string& content :
        { units, swapped, std::string("\xEF\xBB\xBF\xFF\xC0\x80 ok"), std::string("\x81\x40\xFF"), std::string() })
        EXPECT_EQ(FileContentOf(ProfileBytesOf(content)), content);
}

TEST(ProfileEncoding, Utf8Forms)
{
    struct Case {
        Text text;
        std::string bytes;
    };
    // A lone surrogate takes the three-byte form ED A0 80, which strict UTF-8 forbids, so that it
    // survives both directions.
    const Case cases[] = {
        { u"a", "a" },
        { u"é", "\xC3\xA9" },
        { u"画", "\xE7\x94\xBB" },
        { u"ｱ", "\xEF\xBD\xB1" },
        { u"😀", "\xF0\x9F\x98\x80" },
        { u"\xD800", "\xED\xA0\x80" },
        { Text(1, u'\0'), std::string(1, '\0') },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8Of(c.text), c.bytes) << ::testing::PrintToString(c.text);
        EXPECT_EQ(TextOfUtf8(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
    }
}

TEST(ProfileEncoding, BytesThatStartNoCharacterBecomeReplacements)
{
    struct Case {
        std::string bytes;
        Text text;
    };
    // A byte that cannot start a character gives one replacement, and decoding resumes at the very
    // next byte. In E7 94 z, E7 lacks its third byte, 94 then stands alone, and z is read
    // normally.
    const Case cases[] = {
        { "\xFF", u"\uFFFD" },
        { "\x80z", u"\uFFFDz" },                   // a stray continuation byte
        { "\xC0\x80", u"\uFFFD\uFFFD" },           // an overlong NUL
        { "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD" }, // an overlong slash
        { "\xE7\x94", u"\uFFFD\uFFFD" },           // cut short
        { "\xE7\x94z", u"\uFFFD\uFFFDz" },
        { "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD" }, // beyond U+10FFFF
        { "\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextOfUtf8(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
}

TEST(ProfileEncoding, CharsetOfEachEncoding)
{
    const IconvTextCodec codec;
    const ProfileCharset page { ProfileEncoding::CodePage932, codec };
    const ProfileCharset utf8 { ProfileEncoding::Utf8, codec };
    const ProfileCharset utf16 { ProfileEncoding::Utf16LittleEndian, codec };
    const ProfileCharset utf16BigEndian { ProfileEncoding::Utf16BigEndian, codec };
    EXPECT_EQ(page.Encode(u"画é"), "\x89\xE6?");
    EXPECT_EQ(page.Decode("\x89\xE6"), u"画");
    // The UTF-16 charsets work in UTF-8 too, because that is how the body is held; byte order
    // matters only when file content is split or joined.
    for (const ProfileCharset* charset : { &utf8, &utf16, &utf16BigEndian }) {
        EXPECT_EQ(charset->Encode(u"画é"), "\xE7\x94\xBB\xC3\xA9");
        EXPECT_EQ(charset->Decode("\xE7\x94\xBB\xC3\xA9"), u"画é");
    }
}

}
}
