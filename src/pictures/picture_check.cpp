// The check of a picture file's header before it is decoded: its format,
// its size, and whether it is whole enough to load.
#include "pictures/picture_check.h"

#include <cstring>

namespace vantrel {

namespace {

// Little- and big-endian reads at an offset the caller has checked.
std::uint32_t Byte(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
// Shifts bind tighter than the bitwise or, so the bytes 0x34 0x12 read as 0x1234. Byte casts
// through unsigned char first, which keeps a byte of 0x80 or more from being sign-extended into
// the upper bits.
std::uint32_t Le16(std::string_view b, std::size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
std::uint32_t Le32(std::string_view b, std::size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
std::uint32_t Be16(std::string_view b, std::size_t at) { return Byte(b, at) << 8 | Byte(b, at + 1); }

bool StartsWith(std::string_view bytes, std::string_view signature)
{
    return bytes.size() >= signature.size() && bytes.substr(0, signature.size()) == signature;
}

// A size is copied only for Sound, so a failed check reports 0 x 0 whatever its header said. The
// narrowing casts lose nothing because the raster checks pass sizes that SizeVerdict has accepted,
// at most 32,000 a side.
PictureCheck Verdict(PictureKind kind, PictureVerdict verdict, std::int64_t width = 0, std::int64_t height = 0)
{
    PictureCheck check;
    check.Kind = kind;
    check.Verdict = verdict;
    if (verdict == PictureVerdict::Sound) {
        check.Width = static_cast<std::int32_t>(width);
        check.Height = static_cast<std::int32_t>(height);
    }
    return check;
}

// The verdict on a raster size announced by a header.
PictureVerdict SizeVerdict(std::int64_t width, std::int64_t height)
{
    // This test must come first: WithinPictureLimits is also false for a zero or negative side,
    // which would otherwise be reported as TooLarge.
    if (width <= 0 || height <= 0)
        return PictureVerdict::NoArea;
    if (!WithinPictureLimits(width, height))
        return PictureVerdict::TooLarge;
    return PictureVerdict::Sound;
}

constexpr std::size_t BitmapFileHeader = 14;

// The fields of a bitmap's file and info headers.
struct BitmapHeader {
    std::uint32_t offBits = 0;
    std::uint32_t infoSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: rows run top-down
    std::uint32_t planes = 0, bitCount = 0, compression = 0, sizeImage = 0;
};

// Malformed or Truncated when the headers are not there whole, Sound otherwise.
PictureVerdict ReadBitmapHeader(std::string_view b, BitmapHeader& header)
{
    // 18 bytes cover the two fields read next, the last of them at offsets 14 to 17.
    if (b.size() < BitmapFileHeader + 4)
        return PictureVerdict::Truncated;
    header.offBits = Le32(b, 10);
    header.infoSize = Le32(b, 14);
    const bool core = header.infoSize == 12;
    // Together with the size test below, this range bounds the field reads: 14 + 40 = 54 bytes
    // cover the last long-header field, which ends at 38, and 14 + 12 = 26 cover the last
    // short-header one.
    if (!core && (header.infoSize < 40 || header.infoSize > 124))
        return PictureVerdict::Malformed;
    if (b.size() < BitmapFileHeader + header.infoSize)
        return PictureVerdict::Truncated;
    if (core) {
        // The short header has unsigned 16-bit sizes, so its rows cannot be top-down, and no
        // compression field: compression and sizeImage keep their initial 0, which reads as
        // Uncompressed.
        header.width = Le16(b, 18);
        header.height = Le16(b, 20);
        header.planes = Le16(b, 22);
        header.bitCount = Le16(b, 24);
    } else {
        // The cast to a signed 32-bit value restores the minus sign of a top-down height. Widening
        // to 64 bits then lets callers negate even the lowest 32-bit value without overflow.
        header.width = static_cast<std::int32_t>(Le32(b, 18));
        header.height = static_cast<std::int32_t>(Le32(b, 22));
        header.planes = Le16(b, 26);
        header.bitCount = Le16(b, 28);
        header.compression = Le32(b, 30);
        header.sizeImage = Le32(b, 34);
    }
    return PictureVerdict::Sound;
}

// The bitmap header's compression values.
enum BitmapCompression : std::uint32_t { Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

// Rows are padded to whole 4-byte units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
// units, so 32 bytes, of which 30 hold pixels.
std::int64_t BitmapStride(const BitmapHeader& h) { return (h.width * h.bitCount + 31) / 32 * 4; }

PictureCheck CheckBitmap(std::string_view b)
{
    constexpr PictureKind kind = PictureKind::Bitmap;
    constexpr std::size_t FileHeader = BitmapFileHeader;
    BitmapHeader header;
    if (const PictureVerdict read = ReadBitmapHeader(b, header); read != PictureVerdict::Sound)
        return Verdict(kind, read);
    // The names bind by position, not by name, so they must follow the order in which BitmapHeader
    // declares its fields; a field moved or added there has to be matched here.
    const auto [offBits, infoSize, width, height, planes, bitCount, compression, sizeImage] = header;
    const bool topDown = height < 0;
    const std::int64_t rows = topDown ? -height : height;
    // Checking the size and then the bit count before any arithmetic on them keeps stride * rows
    // far inside 64 bits.
    if (const PictureVerdict size = SizeVerdict(width, rows); size != PictureVerdict::Sound)
        return Verdict(kind, size);
    if (planes != 1)
        return Verdict(kind, PictureVerdict::Malformed);
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return Verdict(kind, PictureVerdict::Malformed);
    // Pixels that would start inside the headers are a contradiction, hence Malformed; a start
    // past the last byte means the file was cut. A start exactly at the end passes here and fails
    // the length tests below, which ask for at least one byte more.
    if (offBits < FileHeader + infoSize || offBits > b.size())
        return Verdict(kind, offBits > b.size() ? PictureVerdict::Truncated : PictureVerdict::Malformed);

    if (compression == Uncompressed || compression == BitFields || compression == AlphaBitFields) {
        const std::int64_t stride = BitmapStride(header);
        // A 10 x 2 picture of 24 bits with its pixels at offset 54 needs 54 + 32 * 2 = 118 bytes.
        // A longer file passes too.
        if (static_cast<std::int64_t>(offBits) + stride * rows > static_cast<std::int64_t>(b.size()))
            return Verdict(kind, PictureVerdict::Truncated);
        return Verdict(kind, PictureVerdict::Sound, width, rows);
    }
    if ((compression == Rle8 && bitCount == 8) || (compression == Rle4 && bitCount == 4)) {
        // Run-length rows are bottom-up only; their length is what the
        // header announces, or at least one byte.
        if (topDown)
            return Verdict(kind, PictureVerdict::Malformed);
        // Both terms are 32-bit values from the file, so the sum is made in 64 bits; in 32 it
        // could wrap to a small number and pass.
        const std::uint64_t needed = static_cast<std::uint64_t>(offBits) + (sizeImage ? sizeImage : 1);
        if (needed > b.size())
            return Verdict(kind, PictureVerdict::Truncated);
        return Verdict(kind, PictureVerdict::Sound, width, rows);
    }
    // Reached by a run-length compression whose bit count does not match it, and by compression
    // values not handled above.
    return Verdict(kind, PictureVerdict::Malformed);
}

// Skips a run of GIF data sub-blocks ending with an empty one; false when the
// bytes end first.
bool SkipGifSubBlocks(std::string_view b, std::size_t& at)
{
    for (;;) {
        if (at >= b.size())
            return false;
        // Reading the length moves at to the data behind it, at most to the end of the bytes, so
        // the subtraction below cannot go under zero. For the bytes 03 a b c 00, at advances by
        // five in all.
        const std::size_t length = Byte(b, at++);
        if (length == 0)
            return true;
        if (b.size() - at < length)
            return false;
        at += length;
    }
}

// The top bit tells that a table is present, and the low three bits n give 2^(n+1) colours of 3
// bytes: 0x80 gives 3 << 1 = 6 bytes, 0x87 gives 3 << 8 = 768.
std::size_t GifColourTableBytes(std::uint32_t packed) { return (packed & 0x80) ? 3u << ((packed & 7) + 1) : 0; }

PictureCheck CheckGif(std::string_view b)
{
    constexpr PictureKind kind = PictureKind::Gif;
    // KindOf matches only the first four characters, so the full version is settled here.
    if (!StartsWith(b, "GIF87a") && !StartsWith(b, "GIF89a"))
        return Verdict(kind, PictureVerdict::Malformed);
    if (b.size() < 13)
        return Verdict(kind, PictureVerdict::Truncated);
    const std::int64_t width = Le16(b, 6);
    const std::int64_t height = Le16(b, 8);
    if (const PictureVerdict size = SizeVerdict(width, height); size != PictureVerdict::Sound)
        return Verdict(kind, size);
    // The table may reach past the end of the bytes; the first test in the loop catches that
    // before anything is read.
    std::size_t at = 13 + GifColourTableBytes(Byte(b, 10));
    // Extensions until the first image, which must be there whole.
    for (;;) {
        if (at >= b.size())
            return Verdict(kind, PictureVerdict::Truncated);
        const std::uint32_t introducer = Byte(b, at);
        if (introducer == 0x21) {
            // Steps over the introducer and the label byte. This can leave at beyond the end,
            // which SkipGifSubBlocks tests before it reads.
            at += 2;
            if (!SkipGifSubBlocks(b, at))
                return Verdict(kind, PictureVerdict::Truncated);
            continue;
        }
        if (introducer != 0x2C)
            return Verdict(kind, PictureVerdict::Malformed); // the trailer, or noise, before any image
        if (b.size() - at < 10)
            return Verdict(kind, PictureVerdict::Truncated);
        // The image descriptor is 10 bytes with its introducer, and the last of them, at offset 9,
        // tells whether a local colour table follows.
        at += 10 + GifColourTableBytes(Byte(b, at + 9));
        if (at >= b.size())
            return Verdict(kind, PictureVerdict::Truncated);
        const std::uint32_t minimumCodeSize = Byte(b, at++);
        if (minimumCodeSize < 1 || minimumCodeSize > 11)
            return Verdict(kind, PictureVerdict::Malformed);
        if (!SkipGifSubBlocks(b, at))
            return Verdict(kind, PictureVerdict::Truncated);
        // The walk stops after the first image, so later frames and the trailer have no part in
        // the verdict. The size is the one from the file header, not from the image descriptor.
        return Verdict(kind, PictureVerdict::Sound, width, height);
    }
}

bool IsStartOfFrame(std::uint32_t marker)
{
    // The three values left out lie in the same range but are no frame headers: 0xC4 defines
    // Huffman tables, 0xC8 is reserved and 0xCC sets arithmetic coding conditions.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG's segments and the entropy-coded data of every scan up to
// the end-of-image marker. A file that ends before that marker is cut off.
PictureCheck CheckJpeg(std::string_view b)
{
    constexpr PictureKind kind = PictureKind::Jpeg;
    // KindOf has matched the start-of-image marker and the 0xFF after it, so the walk begins at
    // that 0xFF.
    std::size_t at = 2;
    std::int64_t width = 0, height = 0;
    bool frame = false, scan = false;
    for (;;) {
        // The next marker: fill bytes of 0xFF may come before it, and stray
        // bytes between segments are passed over as decoders do.
        const void* found = at < b.size() ? std::memchr(b.data() + at, 0xFF, b.size() - at) : nullptr;
        if (!found)
            return Verdict(kind, PictureVerdict::Truncated);
        at = static_cast<std::size_t>(static_cast<const char*>(found) - b.data());
        while (at < b.size() && Byte(b, at) == 0xFF)
            ++at;
        if (at >= b.size())
            return Verdict(kind, PictureVerdict::Truncated);
        const std::uint32_t marker = Byte(b, at++);
        if (marker == 0xD9) {
            // An end marker counts only after both a frame header, which gave the size, and a
            // scan.
            if (!frame || !scan)
                return Verdict(kind, PictureVerdict::Malformed);
            return Verdict(kind, PictureVerdict::Sound, width, height);
        }
        if (marker == 0x00 || marker == 0xD8)
            return Verdict(kind, PictureVerdict::Malformed);
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue; // markers without a segment
        if (b.size() - at < 2)
            return Verdict(kind, PictureVerdict::Truncated);
        // The length includes its own two bytes and at still points to them, so at + length is the
        // first byte after the segment and a value below 2 is impossible.
        const std::size_t length = Be16(b, at);
        if (length < 2)
            return Verdict(kind, PictureVerdict::Malformed);
        if (b.size() - at < length)
            return Verdict(kind, PictureVerdict::Truncated);
        if (IsStartOfFrame(marker)) {
            // Height and width end 7 bytes into the segment, after the length and one precision
            // byte; the component count makes 8.
            if (length < 8)
                return Verdict(kind, PictureVerdict::Malformed);
            height = Be16(b, at + 3);
            width = Be16(b, at + 5);
            if (const PictureVerdict size = SizeVerdict(width, height); size != PictureVerdict::Sound)
                return Verdict(kind, size);
            frame = true;
        }
        // Jumping over the segment as a whole keeps its payload from being searched for markers,
        // such as the end marker of a thumbnail inside an EXIF block.
        at += length;
        if (marker != 0xDA)
            continue;
        if (!frame)
            return Verdict(kind, PictureVerdict::Malformed);
        scan = true;
        // Entropy-coded data: 0xFF 0x00 is a data byte, 0xFF 0xD0-0xD7 a
        // restart; any other marker ends the scan.
        for (;;) {
            const void* next = at < b.size() ? std::memchr(b.data() + at, 0xFF, b.size() - at) : nullptr;
            if (!next)
                return Verdict(kind, PictureVerdict::Truncated);
            const std::size_t ff = static_cast<std::size_t>(static_cast<const char*>(next) - b.data());
            if (ff + 1 >= b.size())
                return Verdict(kind, PictureVerdict::Truncated);
            const std::uint32_t following = Byte(b, ff + 1);
            if (following == 0x00 || (following >= 0xD0 && following <= 0xD7)) {
                at = ff + 2;
                continue;
            }
            // Leaves at on the 0xFF so that the outer loop finds this marker again and handles it,
            // be it the end of the image, a table or the next scan of a progressive file.
            at = ff;
            break;
        }
    }
}

PictureCheck CheckMetafile(std::string_view b)
{
    constexpr PictureKind kind = PictureKind::Metafile;
    constexpr std::size_t PlaceableHeader = 22;
    constexpr std::size_t MetaHeader = 18;
    // 40 bytes cover every fixed-offset read below and keep b.size() - PlaceableHeader from going
    // under zero.
    if (b.size() < PlaceableHeader + MetaHeader)
        return Verdict(kind, PictureVerdict::Truncated);
    const auto signedWord = [&](std::size_t at) { return static_cast<std::int16_t>(Le16(b, at)); };
    // The corners are signed 16-bit units, not pixels, so only their order is tested and
    // WithinPictureLimits is not applied.
    const std::int64_t width = std::int64_t { signedWord(10) } - signedWord(6);
    const std::int64_t height = std::int64_t { signedWord(12) } - signedWord(8);
    const std::uint32_t unitsPerInch = Le16(b, 14);
    if (width <= 0 || height <= 0)
        return Verdict(kind, PictureVerdict::NoArea);
    const std::uint32_t type = Le16(b, PlaceableHeader);
    const std::uint32_t headerWords = Le16(b, PlaceableHeader + 2);
    // The metafile's size is counted in 16-bit words; holding it in 64 bits keeps the doubling
    // below from wrapping. The smallest accepted value is 9 words, the 18 bytes of the header
    // alone.
    const std::uint64_t words = Le32(b, PlaceableHeader + 6);
    if (unitsPerInch == 0 || (type != 1 && type != 2) || headerWords != 9 || words * 2 < MetaHeader)
        return Verdict(kind, PictureVerdict::Malformed);
    if (words * 2 > b.size() - PlaceableHeader)
        return Verdict(kind, PictureVerdict::Truncated);
    return Verdict(kind, PictureVerdict::Sound);
}

// The bytes of a bitmap file up to the end of its pixel rows; none when
// its header is not whole or out of the limits.
std::uint64_t BitmapBytesToRead(std::string_view b)
{
    BitmapHeader header;
    if (ReadBitmapHeader(b, header) != PictureVerdict::Sound || header.offBits > PictureHeaderBytes)
        return 0;
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    // These bounds keep the estimate small even for a nonsensical header. The 0 returned here
    // makes PictureBytesToRead fall back to the length of the head.
    if (!WithinPictureLimits(header.width, rows) || header.bitCount > 32)
        return 0;
    const bool runLength = header.compression == Rle8 || header.compression == Rle4;
    // A run-length picture of 100 x 50 gets (4 * 100 + 2) * 50 + 2 = 20,102 bytes, the last 2 for
    // the end-of-bitmap mark.
    const std::int64_t data = runLength ? (4 * header.width + 2) * rows + 2 : BitmapStride(header) * rows;
    return header.offBits + static_cast<std::uint64_t>(data);
}

// The kind the signature at the start of the bytes names.
PictureKind KindOf(std::string_view bytes)
{
    if (StartsWith(bytes, "BM"))
        return PictureKind::Bitmap;
    if (StartsWith(bytes, "GIF8"))
        return PictureKind::Gif;
    // A string_view made from a literal ends at its first zero byte, so a signature listed here
    // must not contain one.
    if (StartsWith(bytes, "\xFF\xD8\xFF"))
        return PictureKind::Jpeg;
    if (StartsWith(bytes, "\xD7\xCD\xC6\x9A"))
        return PictureKind::Metafile;
    return PictureKind::Unknown;
}

}

PictureCheck CheckPictureBytes(std::string_view bytes)
{
    switch (KindOf(bytes)) {
    case PictureKind::Bitmap:
        return CheckBitmap(bytes);
    case PictureKind::Gif:
        return CheckGif(bytes);
    case PictureKind::Jpeg:
        return CheckJpeg(bytes);
    case PictureKind::Metafile:
        return CheckMetafile(bytes);
    case PictureKind::Unknown:
        break;
    }
    // A default PictureCheck already has kind and verdict Unknown and no size.
    return {};
}

std::uint64_t PictureBytesToRead(std::string_view head)
{
    constexpr std::uint64_t LargestRaster = static_cast<std::uint64_t>(MaxPicturePixels) * 4 + PictureHeaderBytes;
    constexpr std::uint64_t LargestMetafile = 256ull * 1024 * 1024;
    std::uint64_t length = 0;
    switch (KindOf(head)) {
    case PictureKind::Bitmap:
        length = BitmapBytesToRead(head);
        break;
    case PictureKind::Gif:
    case PictureKind::Jpeg:
        length = LargestRaster;
        break;
    case PictureKind::Metafile:
        length = LargestMetafile;
        break;
    case PictureKind::Unknown:
        break;
    }
    // A length of 0 stands for no estimate. Any other result is an upper bound and may exceed the
    // size of the file.
    return length != 0 ? length : head.size();
}

std::string_view PictureBytesOf(std::string_view bytes)
{
    // The estimate uses the same 64 KiB head as for a file not yet read, so both give the same
    // length. The outer substr clamps a length beyond the end to the bytes there are.
    return bytes.substr(0, PictureBytesToRead(bytes.substr(0, PictureHeadBytes)));
}

}
