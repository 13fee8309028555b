// The checks of the shared code page 932 cases, run against the native and
// the Windows conversion alike.
#pragma once

#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "support/cp932_cases.h"

namespace vantrel::test {

// Holds a given codec against the shared tables. EXPECT_EQ goes on after a mismatch, so one run
// reports each wrong case; the key names must match in both directions.
inline void ExpectKeyNamesRoundTrip(const TextCodec& codec)
{
    for (const KeyNameBytes& key : KeyNames) {
        EXPECT_EQ(codec.ToCodePage932(key.name), key.bytes) << ::testing::PrintToString(Text(key.name));
        EXPECT_EQ(codec.FromCodePage932(key.bytes), Text(key.name));
    }
}

// One direction only: "é" becomes "?", which cannot be turned back.
inline void ExpectEncodeCases(const TextCodec& codec)
{
    for (const EncodeCase& c : EncodeCases)
        EXPECT_EQ(codec.ToCodePage932(c.text), c.bytes) << ::testing::PrintToString(c.text);
}

inline void ExpectDecodeCases(const TextCodec& codec)
{
    for (const DecodeCase& c : DecodeCases)
        EXPECT_EQ(codec.FromCodePage932(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
}

// Covers all 256 byte values, so the edges of the ranges count too: 0x9F is a lead byte, 0xA0 is
// not.
inline void ExpectLeadBytes(const TextCodec& codec)
{
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(codec.IsLeadByte(static_cast<unsigned char>(b)), IsLeadByte(b)) << b;
}

}
