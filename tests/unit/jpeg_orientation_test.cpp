// The reading of a JPEG's EXIF orientation from its head.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/jpeg_orientation.h"
#include "pictures/picture_orientation.h"

namespace vantrel {
namespace {

// Builds the bytes of a JPEG file's head: segments after the start marker.
class JpegBytes {
public:
    JpegBytes() { m_bytes = "\xFF\xD8"; }

    // Appends FF, the marker, a big-endian length and the data. The length counts its own two
    // bytes, so 14 bytes of data are written as 00 10; data may be at most 65533 bytes long, or
    // the length no longer fits.
    JpegBytes& Segment(unsigned char marker, const std::string& data)
    {
        m_bytes += '\xFF';
        m_bytes += static_cast<char>(marker);
        const std::size_t length = data.size() + 2;
        m_bytes += static_cast<char>(length >> 8);
        m_bytes += static_cast<char>(length & 0xFF);
        m_bytes += data;
        return *this;
    }
    JpegBytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // Start of scan and some entropy-coded bytes, then the end.
    JpegBytes& Scan() { return Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)).Raw("\x12\x34\xFF\xD9"); }

    // The reference points into the builder. At the end of a chain on a temporary it must be used
    // or copied within the same expression.
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// One directory entry, written by Tiff as 12 bytes: two for the tag, two for the type, four for
// the count and four for the value.
struct TiffEntry {
    std::uint16_t Tag;
    std::uint16_t Type;
    std::uint32_t Count;
    std::uint32_t Value; // the first short of the field for a short
};

std::string U16(std::uint16_t v, bool big)
{
    return big ? std::string { static_cast<char>(v >> 8), static_cast<char>(v & 0xFF) }
               : std::string { static_cast<char>(v & 0xFF), static_cast<char>(v >> 8) };
}
// Both the halves and the bytes within them follow the byte order: 8 gives 00 00 00 08 big-endian
// and 08 00 00 00 little-endian.
std::string U32(std::uint32_t v, bool big)
{
    return big ? U16(static_cast<std::uint16_t>(v >> 16), true) + U16(static_cast<std::uint16_t>(v), true)
               : U16(static_cast<std::uint16_t>(v), false) + U16(static_cast<std::uint16_t>(v >> 16), false);
}

// Builds a TIFF block with a single directory. The header takes 8 bytes, so the default offset
// puts the directory right after it; a larger offset is padded with zeros, and a smaller one would
// cut into the header.
std::string Tiff(const std::vector<TiffEntry>& entries, bool big, std::uint32_t directoryOffset = 8)
{
    std::string tiff = big ? "MM" : "II";
    tiff += U16(42, big) + U32(directoryOffset, big);
    tiff.resize(directoryOffset, '\0');
    tiff += U16(static_cast<std::uint16_t>(entries.size()), big);
    for (const TiffEntry& e : entries) {
        tiff += U16(e.Tag, big) + U16(e.Type, big) + U32(e.Count, big);
        // A short fills the first two bytes of the four-byte field in either byte order.
        // Big-endian 6 must be 00 06 00 00; written as a long it would be 00 00 00 06, and a
        // reader of the short would find 0.
        tiff += e.Type == 3 ? U16(static_cast<std::uint16_t>(e.Value), big) + std::string(2, '\0') : U32(e.Value, big);
    }
    tiff += U32(0, big); // no further directory
    return tiff;
}

// The explicit length keeps the two zero bytes, at the first of which a plain literal would end.
std::string Exif(const std::string& tiff) { return std::string("Exif\0\0", 6) + tiff; }

std::string JpegWithOrientation(std::uint32_t value, bool big)
{
    // The orientation tag, 0x0112, stands between two others, so a reader has to step through the
    // directory to reach it. Tags are in ascending order, as TIFF asks.
    const std::vector<TiffEntry> entries { { 0x010F, 2, 4, 0x26 }, { 0x0112, 3, 1, value }, { 0x011A, 5, 1, 0x30 } };
    return JpegBytes()
        .Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14))
        .Segment(0xE1, Exif(Tiff(entries, big)))
        .Scan()
        .Bytes();
}

TEST(JpegOrientation, EachValueInEitherByteOrder)
{
    for (bool big : { false, true })
        for (std::uint32_t value = 1; value <= 8; ++value)
            EXPECT_EQ(ReadJpegOrientation(JpegWithOrientation(value, big)), static_cast<int>(value))
                << value << (big ? " big-endian" : " little-endian");
}

TEST(JpegOrientation, DamagedOrMissingTagsReadAsUpright)
{
    // Little-endian gives the wrong-type case its force: a long 6 is stored as 06 00 00 00, so a
    // reader that ignored the type would take its first two bytes for a valid 6.
    const bool big = false;
    struct Case {
        const char* what;
        std::string bytes;
        int orientation;
    };
    // Each row expects 1. Where a row holds a 6, accepting the damaged block would show as 6. The
    // cut directory keeps just the 8-byte header, so offset 8 points exactly at its end; offset
    // 0xFFFFFFF0 lies so near the 32-bit limit that adding 16 wraps to 0; and a count of 0xFFFF
    // would need 786420 bytes of entries where two remain.
    const Case cases[] = {
        { "empty", "", 1 },
        { "not a JPEG", "\x89PNG\r\n\x1A\n", 1 },
        { "start marker only", "\xFF\xD8", 1 },
        { "no EXIF block", JpegBytes().Segment(0xE0, "JFIF").Scan().Bytes(), 1 },
        { "value 0", JpegWithOrientation(0, big), 1 },
        { "value 9", JpegWithOrientation(9, big), 1 },
        { "value 0xFFFF", JpegWithOrientation(0xFFFF, big), 1 },
        { "tag stored as a long", JpegBytes().Segment(0xE1, Exif(Tiff({ { 0x0112, 4, 1, 6 } }, big))).Bytes(), 1 },
        { "tag with two values", JpegBytes().Segment(0xE1, Exif(Tiff({ { 0x0112, 3, 2, 6 } }, big))).Bytes(), 1 },
        { "no orientation tag", JpegBytes().Segment(0xE1, Exif(Tiff({ { 0x0100, 3, 1, 6 } }, big))).Bytes(), 1 },
        { "directory beyond the block",
            JpegBytes().Segment(0xE1, Exif(Tiff({ { 0x0112, 3, 1, 6 } }, big).substr(0, 8) + "")).Bytes(), 1 },
        { "directory offset far out",
            JpegBytes().Segment(0xE1, Exif("II" + U16(42, big) + U32(0xFFFFFFF0u, big) + "xxxx")).Bytes(), 1 },
        { "entry count beyond the block",
            JpegBytes().Segment(0xE1, Exif("II" + U16(42, big) + U32(8, big) + U16(0xFFFF, big) + "xx")).Bytes(), 1 },
        { "wrong TIFF magic", JpegBytes().Segment(0xE1, Exif("II" + U16(43, big) + U32(8, big) + U16(0, big))).Bytes(),
            1 },
        { "unknown byte order",
            JpegBytes().Segment(0xE1, Exif("IM" + U16(42, big) + U32(8, big) + U16(0, big))).Bytes(), 1 },
        { "segment length below 2", JpegBytes().Raw("\xFF\xE1\x00\x01").Bytes(), 1 },
        { "segment longer than the file",
            JpegBytes()
                .Raw("\xFF\xE1\x40\x00"
                     "Exif")
                .Bytes(),
            1 },
        { "EXIF block after the scan",
            JpegBytes().Scan().Segment(0xE1, Exif(Tiff({ { 0x0112, 3, 1, 6 } }, big))).Bytes(), 1 },
        { "garbage where a marker should be", JpegBytes().Raw("\x12\x34").Bytes(), 1 },
        { "fill bytes up to the end", JpegBytes().Raw("\xFF\xFF\xFF").Bytes(), 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadJpegOrientation(c.bytes), c.orientation) << c.what;
}

TEST(JpegOrientation, OtherSegmentsBeforeTheExifBlockAreSkipped)
{
    const std::string exif = Exif(Tiff({ { 0x0112, 3, 1, 8 } }, true));
    // XMP data travels under the same marker, E1, as EXIF, so the marker alone does not identify
    // the block.
    const std::string xmp = "http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>";
    EXPECT_EQ(ReadJpegOrientation(JpegBytes()
                      .Segment(0xE0, "JFIF")
                      .Segment(0xE1, xmp)
                      .Raw("\xFF\xFF") // fill bytes
                      .Segment(0xDB, std::string(65, '\x01'))
                      .Segment(0xE1, exif)
                      .Scan()
                      .Bytes()),
        8);
    // The second block has an empty directory; if the last one counted, the result would be 1.
    EXPECT_EQ(ReadJpegOrientation(JpegBytes().Segment(0xE1, exif).Segment(0xE1, Exif(Tiff({}, true))).Bytes()), 8)
        << "the first EXIF block counts";
}

TEST(JpegOrientation, EveryCutOfTheFileReadsAsUprightOrAsTheTag)
{
    const std::string whole = JpegWithOrientation(6, true);
    // The scan follows the EXIF segment directly, so its marker, at 80, is where that segment
    // ends. The orientation entry itself is complete from a cut at 64, yet cuts from 64 to 79 must
    // still read as 1 because the segment's stated length runs past the end.
    const std::size_t tagComplete = whole.find(std::string("\xFF\xDA", 2));
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        const int orientation = ReadJpegOrientation(std::string_view(whole).substr(0, size));
        // The whole EXIF segment must be there before its tag counts.
        EXPECT_EQ(orientation, size >= tagComplete ? 6 : 1) << "cut at " << size;
    }
}

TEST(PictureOrientation, SizeSwapsForTheQuarterTurns)
{
    // 0 and 9 lie just outside the valid range and must leave the size alone.
    for (int orientation = 0; orientation <= 9; ++orientation) {
        const bool swapped = orientation >= 5 && orientation <= 8;
        const PixelSize expected = swapped ? PixelSize { 3000, 4000 } : PixelSize { 4000, 3000 };
        EXPECT_EQ(UprightSize({ 4000, 3000 }, orientation), expected) << orientation;
    }
}

TEST(PictureOrientation, PixelsOfEachOrientation)
{
    // Stored 3 x 2:  a b c
    //                d e f
    const std::vector<std::uint32_t> stored { 'a', 'b', 'c', 'd', 'e', 'f' };
    struct Case {
        int orientation;
        PixelSize size;
        std::string upright; // rows top-down
    };
    // The letters show where each pixel goes. Orientation 6 is a clockwise quarter turn: the left
    // column read upwards, d a, becomes the top row, then e b and f c. Orientation 8 turns the
    // other way, starting with the right column read downwards, c f. 5 and 7 mirror across the two
    // diagonals, and 0 and 9 leave the pixels as stored.
    const Case cases[] = {
        { 1, { 3, 2 }, "abcdef" },
        { 2, { 3, 2 }, "cbafed" },
        { 3, { 3, 2 }, "fedcba" },
        { 4, { 3, 2 }, "defabc" },
        { 5, { 2, 3 }, "adbecf" },
        { 6, { 2, 3 }, "daebfc" },
        { 7, { 2, 3 }, "fcebda" },
        { 8, { 2, 3 }, "cfbead" },
        { 0, { 3, 2 }, "abcdef" },
        { 9, { 3, 2 }, "abcdef" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UprightSize({ 3, 2 }, c.orientation), c.size) << c.orientation;
        const std::vector<std::uint32_t> upright = StandUpright(stored, { 3, 2 }, c.orientation);
        // Each 32-bit pixel is narrowed to a char, which loses nothing because the stored values
        // are letters.
        EXPECT_EQ(std::string(upright.begin(), upright.end()), c.upright) << c.orientation;
    }
}

TEST(PictureOrientation, TooFewPixelsOrNoSizeGiveNothing)
{
    // Five pixels are one short of 3 x 2. They do match the product of -1 and -5, so a check of
    // the product alone would let that size through; they also fill 5 x 1 exactly, the one size
    // here that succeeds.
    const std::vector<std::uint32_t> five(5, 7);
    EXPECT_TRUE(StandUpright(five, { 3, 2 }, 6).empty());
    EXPECT_TRUE(StandUpright(five, { 0, 2 }, 1).empty());
    EXPECT_TRUE(StandUpright(five, { -1, -5 }, 1).empty());
    EXPECT_EQ(StandUpright(five, { 5, 1 }, 8).size(), 5u);

    // The form with a destination reports failure by its return value and must not write a part of
    // the picture: the four zeros stay as they were.
    std::vector<std::uint32_t> small(4, 0);
    EXPECT_FALSE(StandUpright(five, { 5, 1 }, 6, small)) << "a destination too small";
    EXPECT_EQ(small, std::vector<std::uint32_t>(4, 0));
}

}
}
