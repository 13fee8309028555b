// Code page 932 through the native tests' codec: round trips, what cannot
// be encoded, bytes that start no character.
#include <gtest/gtest.h>

#include "support/cp932_checks.h"
#include "support/iconv_text_codec.h"

namespace vantrel {
namespace {

TEST(CodePage932, EveryKeyNameRoundTrips) { test::ExpectKeyNamesRoundTrip(IconvTextCodec {}); }

TEST(CodePage932, UnrepresentableCodePointsBecomeOneQuestionMarkEach) { test::ExpectEncodeCases(IconvTextCodec {}); }

TEST(CodePage932, BytesThatStartNoCharacterDecodeAsReplacementCharacters)
{
    test::ExpectDecodeCases(IconvTextCodec {});
}

TEST(CodePage932, LeadBytesAreThoseOfTheTwoByteRanges) { test::ExpectLeadBytes(IconvTextCodec {}); }

}
}
