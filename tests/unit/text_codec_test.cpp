#include <gtest/gtest.h>

#include "../support/cp932_cases.h"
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
    for (const test::EncodeCase& c : test::EncodeCases)
        EXPECT_EQ(codec.ToCodePage932(c.text), c.bytes) << ::testing::PrintToString(c.text);
}

TEST(CodePage932, BytesThatStartNoCharacterDecodeAsReplacementCharacters)
{
    const IconvTextCodec codec;
    for (const test::DecodeCase& c : test::DecodeCases)
        EXPECT_EQ(codec.FromCodePage932(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
}

TEST(CodePage932, LeadBytesAreThoseOfTheTwoByteRanges)
{
    const IconvTextCodec codec;
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(codec.IsLeadByte(static_cast<unsigned char>(b)), test::IsLeadByte(b)) << b;
}

}
}
