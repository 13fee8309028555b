// The reading of a JPEG file's EXIF orientation tag.
#include "pictures/jpeg_orientation.h"

#include <cstddef>

namespace vantrel {

namespace {

// Walks a JPEG's marker segments to the first APP1 segment that carries the Exif signature, then
// searches the first directory of the TIFF block inside it. Whatever is missing or malformed on
// the way gives UprightOrientation. TiffReader's U16 and U32 do not test the range themselves, so
// OrientationOfTiff checks the size or calls Fits before it reads.
constexpr unsigned char MarkerStart = 0xFF;
constexpr unsigned char StartOfImage = 0xD8;
constexpr unsigned char EndOfImage = 0xD9;
constexpr unsigned char StartOfScan = 0xDA;
constexpr unsigned char App1 = 0xE1;
constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t ShortType = 3;
// The explicit length keeps the two zero bytes, which a view made from the bare literal would
// lose.
constexpr std::string_view ExifSignature { "Exif\0\0", 6 };

// Reads of one byte order from a block, each one checked against its end.
class TiffReader {
public:
    TiffReader(std::string_view block, bool bigEndian)
        : m_block(block)
        , m_bigEndian(bigEndian)
    {
    }

    bool Fits(std::uint64_t offset, std::uint64_t size) const
    {
        // Subtracting after the first test cannot wrap: in a 20-byte block, offset 18 leaves room
        // for 2 bytes but not 3.
        return offset <= m_block.size() && size <= m_block.size() - offset;
    }

    std::uint16_t U16(std::size_t offset) const
    {
        const auto a = Byte(offset);
        const auto b = Byte(offset + 1);
        return static_cast<std::uint16_t>(m_bigEndian ? (a << 8) | b : (b << 8) | a);
    }

    std::uint32_t U32(std::size_t offset) const
    {
        const std::uint32_t high = U16(offset);
        const std::uint32_t low = U16(offset + 2);
        // In little-endian order the half read first is the low one, so the two swap places.
        return m_bigEndian ? (high << 16) | low : (low << 16) | high;
    }

private:
    unsigned Byte(std::size_t offset) const { return static_cast<unsigned char>(m_block[offset]); }

    std::string_view m_block;
    bool m_bigEndian;
};

int OrientationOfTiff(std::string_view tiff)
{
    if (tiff.size() < 8)
        return UprightOrientation;
    bool bigEndian;
    if (tiff.substr(0, 2) == "II")
        bigEndian = false;
    else if (tiff.substr(0, 2) == "MM")
        bigEndian = true;
    else
        return UprightOrientation;
    const TiffReader reader(tiff, bigEndian);
    if (reader.U16(2) != 42)
        return UprightOrientation;
    const std::uint64_t directory = reader.U32(4);
    if (!reader.Fits(directory, 2))
        return UprightOrientation;
    const std::uint64_t count = reader.U16(static_cast<std::size_t>(directory));
    // Done in 64 bits, so the product cannot overflow. It covers the loop's reads: a directory at
    // 8 with 2 entries needs 24 bytes from offset 10.
    if (!reader.Fits(directory + 2, count * 12))
        return UprightOrientation;
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto entry = static_cast<std::size_t>(directory + 2 + i * 12);
        if (reader.U16(entry) != OrientationTag)
            continue;
        // The first orientation entry decides; a wrong type or count ends the search.
        if (reader.U16(entry + 2) != ShortType || reader.U32(entry + 4) != 1)
            return UprightOrientation;
        // A single short sits in the first two bytes of the value field.
        const std::uint16_t value = reader.U16(entry + 8);
        return value >= 1 && value <= 8 ? value : UprightOrientation;
    }
    return UprightOrientation;
}

unsigned ByteAt(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

}

int ReadJpegOrientation(std::string_view bytes)
{
    if (bytes.size() < 2 || ByteAt(bytes, 0) != MarkerStart || ByteAt(bytes, 1) != StartOfImage)
        return UprightOrientation;
    std::size_t at = 2;
    for (;;) {
        if (at >= bytes.size() || ByteAt(bytes, at) != MarkerStart)
            return UprightOrientation;
        // Any number of fill bytes may stand before a marker.
        while (at < bytes.size() && ByteAt(bytes, at) == MarkerStart)
            ++at;
        if (at >= bytes.size())
            return UprightOrientation;
        const unsigned marker = ByteAt(bytes, at++);
        // Compressed data follows a scan's start, so the segment walk cannot go on past it.
        if (marker == StartOfScan || marker == EndOfImage || marker == 0x00)
            return UprightOrientation;
        // Markers that stand alone, without a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (bytes.size() - at < 2)
            return UprightOrientation;
        const std::size_t length = (ByteAt(bytes, at) << 8) | ByteAt(bytes, at + 1);
        if (length < 2 || length > bytes.size() - at)
            return UprightOrientation;
        const std::string_view data = bytes.substr(at + 2, length - 2);
        // An APP1 segment with another signature is stepped over like other segments.
        if (marker == App1 && data.substr(0, ExifSignature.size()) == ExifSignature)
            return OrientationOfTiff(data.substr(ExifSignature.size()));
        // The length counts its own two bytes: 16 at offset 4 puts the next marker at 20.
        at += length;
    }
}

}
