// The check of picture files before decoding: kinds, sizes, truncation.
#include <gtest/gtest.h>

#include <string>

#include "pictures/picture_check.h"

#include "support/picture_bytes.h"

namespace vantrel {
namespace {

using test::PutLe;

// Builds small BMP, GIF, JPEG and metafile pictures in memory, damages some of them, and checks
// what CheckPictureBytes says of their kind, verdict and size. Further tests cut sound files at
// each length, compare PictureBytesToRead with lengths worked out from the header, and probe both
// sides of the size limits. The builders write raw bytes, so the tests can patch a header field at
// its fixed offset or claim a size that the data does not back.
void PutBe16(std::string& out, std::uint32_t value)
{
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

// Appends one JPEG segment: 0xFF, the marker, a length and the payload. The length counts its own
// two bytes but not the marker, so the 14-byte JFIF payload is written with length 16.
void Segment(std::string& out, int marker, const std::string& payload)
{
    out.push_back(static_cast<char>(0xFF));
    out.push_back(static_cast<char>(marker));
    PutBe16(out, static_cast<std::uint32_t>(payload.size() + 2));
    out += payload;
}

// The segment structure of a baseline JPEG of the given size: the checker
// reads structure, not the coded picture, so the tables and the scan hold
// filler (with a stuffed 0xFF and a restart marker in the scan, as coded
// data has).
std::string JpegBytes(int width, int height)
{
    std::string out = "\xFF\xD8";
    // The length is passed explicitly because the payload holds zero bytes, at the first of which
    // a plain literal would end.
    Segment(out, 0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
    Segment(out, 0xDB, std::string(65, '\x01'));
    std::string frame = "\x08";
    // A JPEG frame gives the height before the width, both with the high byte first: a height of
    // 300 is written as 01 2C.
    PutBe16(frame, static_cast<std::uint32_t>(height));
    PutBe16(frame, static_cast<std::uint32_t>(width));
    frame += std::string("\x01\x01\x11\x00", 4);
    Segment(out, 0xC0, frame);
    Segment(out, 0xC4, std::string(30, '\x02'));
    Segment(out, 0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6));
    out += std::string("\x12\x34\xFF\x00\x56\xFF\xD0\x78\x9A", 9);
    // Enough filler that cutting 100 bytes off the end, as a test below does, still lands inside
    // the scan and not in the tables before it.
    out += std::string(500, '\x55');
    out += "\xFF\xD9";
    return out;
}

std::string BmpHeaderOnly(int width, int height)
{
    std::string bmp = test::SolidBmpBytes(width, height, 0x102030);
    // Keeps the 14-byte file header and the 40-byte info header, without pixels.
    return bmp.substr(0, 54);
}

// A bitmap whose header says width x height over a few bytes of pixels.
std::string BmpClaiming(int width, int height)
{
    std::string bmp = test::SolidBmpBytes(3, 2, 0x102030);
    std::string widthBytes, heightBytes;
    PutLe(widthBytes, static_cast<std::uint32_t>(width), 4);
    PutLe(heightBytes, static_cast<std::uint32_t>(height), 4);
    // The width lies at offset 18 and the height at offset 22, each four bytes with the low byte
    // first. The rest of the 3 x 2 file stays as it was, pixels included.
    bmp.replace(18, 4, widthBytes);
    bmp.replace(22, 4, heightBytes);
    return bmp;
}

std::string SolidGif(int width, int height, int transparent = -1)
{
    // The pixel function returns x % 2, so the two colours alternate from column to column.
    return test::GifBytes(width, height, { 0xFF0000, 0x00FF00 }, [](int x, int) { return x % 2; }, transparent);
}

std::string Wmf(int width, int height, int unitsPerInch = 96)
{
    return test::PlaceableWmfBytes(width, height, unitsPerInch, { { 0, 0, width / 2, height, 0xFF0000 } });
}

// One row of the tables below. Width and height default to 0, so rows for refused pictures can
// leave them out.
struct Case {
    const char* name;
    std::string bytes;
    PictureKind kind;
    PictureVerdict verdict;
    std::int32_t width = 0, height = 0;
};

TEST(PictureCheck, SoundPicturesOfTheFourKindsPassWithTheirSize)
{
    std::string topDown = test::SolidBmpBytes(5, 4, 0x445566);
    std::string minusFour;
    PutLe(minusFour, static_cast<std::uint32_t>(-4), 4);
    // A negative height marks a bitmap stored from the top row down. -4 goes in as FC FF FF FF,
    // and the check must report the height as 4.
    topDown.replace(22, 4, minusFour);
    std::string withTrailer = JpegBytes(640, 480) + "trailing bytes after the end";

    const Case cases[] = {
        { "bmp 7x3", test::SolidBmpBytes(7, 3, 0x112233), PictureKind::Bitmap, PictureVerdict::Sound, 7, 3 },
        { "bmp top-down", topDown, PictureKind::Bitmap, PictureVerdict::Sound, 5, 4 },
        { "gif 9x5", SolidGif(9, 5), PictureKind::Gif, PictureVerdict::Sound, 9, 5 },
        { "gif transparent", SolidGif(9, 5, 1), PictureKind::Gif, PictureVerdict::Sound, 9, 5 },
        { "jpeg 640x480", JpegBytes(640, 480), PictureKind::Jpeg, PictureVerdict::Sound, 640, 480 },
        { "jpeg with bytes after its end", withTrailer, PictureKind::Jpeg, PictureVerdict::Sound, 640, 480 },
        { "wmf", Wmf(300, 200), PictureKind::Metafile, PictureVerdict::Sound, 0, 0 },
    };
    // The metafile row expects 0 x 0 even though it is sound: for that kind the check gives no
    // pixel size.
    for (const Case& c : cases) {
        const PictureCheck check = CheckPictureBytes(c.bytes);
        EXPECT_EQ(check.Kind, c.kind) << c.name;
        EXPECT_EQ(check.Verdict, c.verdict) << c.name;
        EXPECT_EQ(check.Width, c.width) << c.name;
        EXPECT_EQ(check.Height, c.height) << c.name;
    }
}

TEST(PictureCheck, CutOffEmptyHugeAndForeignFilesFail)
{
    const std::string bmp = test::SolidBmpBytes(40, 30, 0x112233);
    const std::string gif = SolidGif(40, 30);
    const std::string jpeg = JpegBytes(400, 300);
    const std::string wmf = Wmf(300, 200);
    std::string gifZero = gif;
    // A GIF keeps its width in bytes 6 and 7 and its height in bytes 8 and 9, low byte first. The
    // huge case below therefore writes 30 75, which is 0x7530.
    gifZero[6] = gifZero[7] = 0;
    std::string gifHuge = gif;
    gifHuge[6] = gifHuge[8] = '\x30';
    gifHuge[7] = gifHuge[9] = '\x75'; // 30000 x 30000
    std::string jpegHuge = JpegBytes(30000, 30000);
    std::string wmfZero = Wmf(300, 200);
    wmfZero[10] = wmfZero[11] = 0; // right edge on the left one
    std::string wmfNoUnits = Wmf(300, 200);
    // Bytes 14 and 15 of the placeable header hold the units per inch.
    wmfNoUnits[14] = wmfNoUnits[15] = 0;
    std::string bmpBadDepth = bmp;
    // Offset 28 holds the bits per pixel, and 7 is not a depth that a bitmap can have.
    bmpBadDepth[28] = 7;
    std::string bmpOffsetPastEnd = bmp;
    // Offset 10 holds where the pixels start. With both low bytes at FF that is 65535, far past
    // the end of this file of 3654 bytes.
    bmpOffsetPastEnd[10] = '\xFF';
    bmpOffsetPastEnd[11] = '\xFF';

    // Several rows pin which verdict wins when more than one could apply. 30000 x 30000 over a few
    // bytes is TooLarge, not Truncated, so the limits are judged before the missing pixels. 5000 x
    // 2000 is within the limits, and there the missing pixels decide.
    const Case cases[] = {
        { "empty", "", PictureKind::Unknown, PictureVerdict::Unknown },
        { "text", "not a picture at all\r\n", PictureKind::Unknown, PictureVerdict::Unknown },
        { "png signature", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR", PictureKind::Unknown, PictureVerdict::Unknown },
        { "wmf without its placeable header", wmf.substr(22), PictureKind::Unknown, PictureVerdict::Unknown },
        { "bmp signature only", "BM", PictureKind::Bitmap, PictureVerdict::Truncated },
        { "bmp cut after its header", bmp.substr(0, 54), PictureKind::Bitmap, PictureVerdict::Truncated },
        { "bmp short of its last row", bmp.substr(0, bmp.size() - 1), PictureKind::Bitmap, PictureVerdict::Truncated },
        { "bmp of width 0", BmpHeaderOnly(0, 30), PictureKind::Bitmap, PictureVerdict::NoArea },
        { "bmp of height 0", BmpHeaderOnly(40, 0), PictureKind::Bitmap, PictureVerdict::NoArea },
        { "bmp 30000x30000 over a few bytes", BmpClaiming(30000, 30000), PictureKind::Bitmap,
            PictureVerdict::TooLarge },
        { "bmp 40000x1", BmpClaiming(40000, 1), PictureKind::Bitmap, PictureVerdict::TooLarge },
        { "bmp 5000x2000 over a few bytes", BmpClaiming(5000, 2000), PictureKind::Bitmap, PictureVerdict::Truncated },
        { "bmp of 7 bits a pixel", bmpBadDepth, PictureKind::Bitmap, PictureVerdict::Malformed },
        { "bmp pixels past the end", bmpOffsetPastEnd, PictureKind::Bitmap, PictureVerdict::Truncated },
        { "gif header only", gif.substr(0, 13), PictureKind::Gif, PictureVerdict::Truncated },
        { "gif cut in its image", gif.substr(0, gif.size() - 10), PictureKind::Gif, PictureVerdict::Truncated },
        { "gif of width 0", gifZero, PictureKind::Gif, PictureVerdict::NoArea },
        { "gif 30000x30000", gifHuge, PictureKind::Gif, PictureVerdict::TooLarge },
        { "jpeg start only", "\xFF\xD8\xFF", PictureKind::Jpeg, PictureVerdict::Truncated },
        { "jpeg cut in its tables", jpeg.substr(0, 40), PictureKind::Jpeg, PictureVerdict::Truncated },
        { "jpeg cut in its scan", jpeg.substr(0, jpeg.size() - 100), PictureKind::Jpeg, PictureVerdict::Truncated },
        { "jpeg without its end marker", jpeg.substr(0, jpeg.size() - 2), PictureKind::Jpeg,
            PictureVerdict::Truncated },
        { "jpeg cut between the end marker's bytes", jpeg.substr(0, jpeg.size() - 1), PictureKind::Jpeg,
            PictureVerdict::Truncated },
        { "jpeg of width 0", JpegBytes(0, 300), PictureKind::Jpeg, PictureVerdict::NoArea },
        { "jpeg of height 0", JpegBytes(400, 0), PictureKind::Jpeg, PictureVerdict::NoArea },
        { "jpeg 30000x30000", jpegHuge, PictureKind::Jpeg, PictureVerdict::TooLarge },
        { "jpeg with an end but no scan", std::string("\xFF\xD8\xFF\xD9", 4), PictureKind::Jpeg,
            PictureVerdict::Malformed },
        { "wmf headers cut", wmf.substr(0, 30), PictureKind::Metafile, PictureVerdict::Truncated },
        { "wmf records cut", wmf.substr(0, wmf.size() - 4), PictureKind::Metafile, PictureVerdict::Truncated },
        { "wmf of width 0", wmfZero, PictureKind::Metafile, PictureVerdict::NoArea },
        { "wmf without units per inch", wmfNoUnits, PictureKind::Metafile, PictureVerdict::Malformed },
    };
    for (const Case& c : cases) {
        const PictureCheck check = CheckPictureBytes(c.bytes);
        EXPECT_EQ(check.Kind, c.kind) << c.name;
        EXPECT_EQ(check.Verdict, c.verdict) << c.name;
        // A refused picture reports no width even when its header was readable, as with the 40 x
        // 30 bitmap that lacks its last byte.
        EXPECT_EQ(check.Width, 0) << c.name;
    }
}

TEST(PictureCheck, EveryCutOfASoundFileFails)
{
    // A GIF is whole once its first image is: the trailer after it may be
    // missing, as in many files that decoders show.
    const std::string gif = SolidGif(13, 7, 0);
    EXPECT_EQ(CheckPictureBytes(gif.substr(0, gif.size() - 1)).Verdict, PictureVerdict::Sound);
    // The number beside each file says how many of its last bytes may be missing while it still
    // counts as sound: one for the GIF, its trailer, and none for the others.
    const std::pair<std::string, std::size_t> files[]
        = { { test::SolidBmpBytes(13, 7, 0xABC), 0 }, { gif, 1 }, { JpegBytes(13, 7), 0 }, { Wmf(13, 7), 0 } };
    for (const auto& [file, optional] : files) {
        // The whole file has to pass first; otherwise the cuts below could fail for a reason other
        // than their length.
        ASSERT_EQ(CheckPictureBytes(file).Verdict, PictureVerdict::Sound);
        // Tries each length from 0 up to the longest that must fail. For the GIF that is two bytes
        // short of the whole, for the others one.
        for (std::size_t length = 0; length < file.size() - optional; ++length)
            EXPECT_NE(CheckPictureBytes(file.substr(0, length)).Verdict, PictureVerdict::Sound)
                << "kind " << static_cast<int>(CheckPictureBytes(file).Kind) << " cut at " << length;
    }
}

// A bitmap header of the bit count and compression, width x height.
std::string BmpHeader(int width, int height, int bitCount, int compression = 0, std::uint32_t offBits = 54)
{
    std::string header = "BM";
    PutLe(header, 0, 4); // the file's size, which nothing reads
    PutLe(header, 0, 4);
    PutLe(header, offBits, 4);
    // The info header's own size, 40 bytes, followed by its fields in order.
    PutLe(header, 40, 4);
    PutLe(header, static_cast<std::uint32_t>(width), 4);
    // The cast keeps the bit pattern of a negative height, so -10000 gives a top-down bitmap.
    PutLe(header, static_cast<std::uint32_t>(height), 4);
    PutLe(header, 1, 2);
    PutLe(header, static_cast<std::uint32_t>(bitCount), 2);
    PutLe(header, static_cast<std::uint32_t>(compression), 4);
    // The last five four-byte fields are left at zero. They bring the info header to 40 bytes and
    // the whole to 54, the default pixel offset.
    for (int i = 0; i < 5; ++i)
        PutLe(header, 0, 4);
    return header;
}

TEST(PictureCheck, AFilesLengthFollowsFromTheLimitsOfItsKind)
{
    // What loading reads of a file: a bitmap to the end of its rows as its
    // header gives them, whatever size that is within the picture limits.
    constexpr std::uint64_t Raster = 120'000'000ull * 4 + 16 * 1024 * 1024;
    // Each row is 7 * 3 = 21 bytes, padded to 24 because bitmap rows end on a multiple of four.
    // The three rows end at 54 + 72 = 126.
    const std::string small = test::SolidBmpBytes(7, 3, 0x112233);
    struct LengthCase {
        const char* name;
        std::string head;
        std::uint64_t length;
    };
    // The expected lengths follow the same padding: 10950 pixels of 24 bits take 32850 bytes,
    // padded to 32852, and 32000 pixels of 1 bit take 4000. The run-length row allows four bytes a
    // pixel and two more for each row, 4002 in all, then two at the end. Its 1024 bytes before the
    // pixels are a colour table of 256 entries of four bytes.
    const LengthCase cases[] = {
        { "bmp 7x3, 24 bits", small, 54 + 24 * 3 },
        { "bmp 7x3 with bytes after its rows", small + std::string(100, 'x'), 54 + 24 * 3 },
        { "bmp 9500x9500, 24 bits", BmpHeader(9500, 9500, 24), 54 + 28'500ull * 9500 },      // 270.8 MB
        { "bmp 10950x10950, 24 bits", BmpHeader(10950, 10950, 24), 54 + 32'852ull * 10950 }, // 119.9 Mpx
        { "bmp 10954x10954, 32 bits", BmpHeader(10954, 10954, 32), 54 + 43'816ull * 10954 }, // 480.0 MB
        { "bmp 12000x10000 top-down, 32 bits", BmpHeader(12000, -10000, 32), 54 + 48'000ull * 10000 },
        { "bmp 32000x1, 1 bit", BmpHeader(32000, 1, 1), 54 + 4000 },
        { "bmp 1000x1000 of 8-bit runs after its colour table", BmpHeader(1000, 1000, 8, 1, 54 + 1024),
            54 + 1024 + 4002ull * 1000 + 2 },
        // Beyond the limits, or a header that is not whole: nothing beyond
        // what the check needs to refuse it.
        { "bmp 12000x10001", BmpHeader(12000, 10001, 24), 54 },
        { "bmp 40000x1", BmpHeader(40000, 1, 24), 54 },
        { "bmp pixels 16 MiB and one byte after its start", BmpHeader(10, 10, 24, 0, 16 * 1024 * 1024 + 1), 54 },
        { "bmp signature only", "BM", 2 },
        { "jpeg", JpegBytes(640, 480), Raster },
        { "jpeg start", "\xFF\xD8\xFF", Raster },
        { "gif", SolidGif(9, 5), Raster },
        { "wmf", Wmf(300, 200), 256ull * 1024 * 1024 },
        { "text", "not a picture at all\r\n", 22 },
        { "empty", "", 0 },
    };
    for (const LengthCase& c : cases) {
        // Most heads here are far shorter than the length they call for, since the answer has to
        // come from the header alone.
        EXPECT_EQ(PictureBytesToRead(c.head), c.length) << c.name;
        // The bytes loading looks at: those up to that length.
        EXPECT_EQ(PictureBytesOf(c.head), std::string_view(c.head).substr(0, c.length)) << c.name;
    }
    EXPECT_EQ(CheckPictureBytes(PictureBytesOf(small + "trailing")).Verdict, PictureVerdict::Sound);
}

// The limits are 32000 pixels a side and 120 million in all; 12000 x 10000 meets the second
// exactly, and one more row makes 120,012,000. BmpClaiming holds only a few pixel bytes, so a size
// within the limits shows as Truncated, never as Sound.
TEST(PictureCheck, TheLimitsAreInclusive)
{
    EXPECT_EQ(CheckPictureBytes(BmpClaiming(32000, 1)).Verdict, PictureVerdict::Truncated) << "within the limits";
    EXPECT_EQ(CheckPictureBytes(BmpClaiming(32001, 1)).Verdict, PictureVerdict::TooLarge);
    EXPECT_EQ(CheckPictureBytes(BmpClaiming(12000, 10000)).Verdict, PictureVerdict::Truncated);
    EXPECT_EQ(CheckPictureBytes(BmpClaiming(12000, 10001)).Verdict, PictureVerdict::TooLarge);
}

}
}
