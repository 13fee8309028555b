// Loading pictures into a picture box through the platform's picture loader:
// the box takes the natural size and shows the picture from (0, 0); a file
// that is not a loadable picture leaves the box exactly as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <psapi.h>

#include "e2e/folder_browser_driver.h"
#include "platform/win32/dib_picture_box.h"
#include "platform/win32/gdi.h"
#include "platform/win32/ole_picture.h"
#include "platform/win32/upright_picture.h"

#include "support/picture_bytes.h"
#include "support/test_files.h"

namespace vantrel::win32 {
namespace {

// Writes small BMP, GIF, metafile and JPEG files to the temporary folder, loads them into picture
// boxes and checks the size and chosen pixels against values known from the bytes. Bad input is
// mostly made by cutting or patching a good picture, so that one property is wrong at a time.
// Failure is checked on a box that holds a picture, which must keep it, and on a fresh box, which
// must stay without an image. Paths are widened character by character, which suits plain ASCII
// names.
Text Wide(const std::string& text) { return Text(text.begin(), text.end()); }

std::string TempFolder() { return test::Narrow(test::TempFolder()); }

// The name is appended as it stands, so the folder must end in a separator. The caller deletes the
// file through the returned path.
std::string WriteFile(const std::string& name, const std::string& bytes)
{
    const std::string path = TempFolder() + name;
    test::WriteBytes(test::Widen(path), bytes);
    return path;
}

// A 24-bit BMP whose pixel (x, y) is colours[y * width + x].
std::string Bmp(int width, int height, const std::vector<std::uint32_t>& colours)
{
    // Nothing checks the index: colours must hold at least width * height entries.
    return test::BmpBytes(width, height, [&](int x, int y) { return colours[y * width + x]; });
}

// Read from the source tree when the tests run, so that tree must still be at the path given at
// build time.
const std::string SampleJpeg = std::string(VANTREL_SOURCE_DIR) + "/assets/sample.jpg";

TEST(PictureLoading, BitmapAtNaturalSizeFromTheTopLeft)
{
    // Six different colours, so a flipped row order or swapped red and blue would show. Three
    // pixels take 9 bytes, which BMP pads to 12, so the second row also depends on the padding.
    const std::vector<std::uint32_t> colours { 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080 };
    const std::string path = WriteFile("vantrel-load-3x2.bmp", Bmp(3, 2, colours));
    DibPictureBox box;
    ASSERT_TRUE(box.LoadPicture(Wide(path)));
    EXPECT_EQ(box.Width(), 3);
    EXPECT_EQ(box.Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(box.Image().Pixel(x, y), colours[y * 3 + x]) << x << "," << y;
    DeleteFileA(path.c_str());
}

TEST(PictureLoading, JpegTakesItsNaturalSize)
{
    DibPictureBox box;
    ASSERT_TRUE(box.LoadPicture(Wide(SampleJpeg)));
    EXPECT_EQ(box.Width(), 400);
    EXPECT_EQ(box.Height(), 300);
}

TEST(PictureLoading, FilesThatAreNoPictureLeaveTheBoxAsItWas)
{
    const std::string jpeg = test::FileBytes(SampleJpeg);
    // Makes sure that the first 600 bytes used below really are a cut file.
    ASSERT_GT(jpeg.size(), 2000u);
    const std::pair<const char*, std::string> cases[] = {
        { "vantrel-empty.jpg", "" },
        { "vantrel-text.jpg", "not a picture at all\r\n" },
        { "vantrel-truncated.jpg", jpeg.substr(0, 600) },
    };
    const std::string good = WriteFile("vantrel-good.bmp", Bmp(2, 2, { 0x112233, 0x112233, 0x112233, 0x112233 }));
    for (const auto& [name, bytes] : cases) {
        DibPictureBox box;
        // Loads a good picture first, so that the failed load has something to preserve.
        ASSERT_TRUE(box.LoadPicture(Wide(good)));
        const std::string path = WriteFile(name, bytes);
        EXPECT_FALSE(box.LoadPicture(Wide(path))) << name;
        EXPECT_EQ(box.Width(), 2) << name;
        EXPECT_EQ(box.Height(), 2) << name;
        EXPECT_EQ(box.Image().Pixel(1, 1), 0x112233u) << name;
        DeleteFileA(path.c_str());
    }
    // A box that never held a picture: a missing file and an unknown resource number must not
    // leave an image behind.
    DibPictureBox box;
    EXPECT_FALSE(box.LoadPicture(Wide(TempFolder() + "vantrel-no-such-file.jpg")));
    EXPECT_FALSE(box.LoadBuiltInPicture(9999));
    EXPECT_FALSE(static_cast<bool>(box.Image()));
    DeleteFileA(good.c_str());
}

// Pictures the platform's decoder would take in part or try too hard at,
// and the kinds whose transparent or unpainted parts show the back colour.

std::size_t PeakCommitBytes()
{
    PROCESS_MEMORY_COUNTERS counters {};
    counters.cb = sizeof(counters);
    // The peak is the highest commit since the process began and does not fall when memory is
    // freed, so two readings reveal a decode that has already released its memory. Only growth
    // beyond the earlier peak shows in the difference.
    return K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)) ? counters.PeakPagefileUsage : 0;
}

std::string Replaced(std::string bytes, std::size_t at, const std::string& with)
{
    // Overwrites as many bytes as it puts in, so the length and all later offsets stay as they
    // were. Works on its own copy; an offset past the end throws.
    bytes.replace(at, with.size(), with);
    return bytes;
}

// BMP header fields are little-endian: 30000 is 0x7530 and becomes 30 75 00 00.
std::string Le32(std::uint32_t value)
{
    std::string out;
    test::PutLe(out, value, 4);
    return out;
}

// The offset of the sample's start-of-frame segment.
std::size_t StartOfFrame(const std::string& jpeg)
{
    // Starts behind the two-byte start marker and takes the first FF C0 pair, the baseline frame
    // marker; without one the result is npos. The casts matter because a signed char never
    // compares equal to 0xFF.
    for (std::size_t at = 2; at + 1 < jpeg.size(); ++at)
        if (static_cast<unsigned char>(jpeg[at]) == 0xFF && static_cast<unsigned char>(jpeg[at + 1]) == 0xC0)
            return at;
    return std::string::npos;
}

TEST(PictureLoading, CutOffEmptyAndHugePicturesFailWithoutDecoding)
{
    const std::string jpeg = test::FileBytes(SampleJpeg);
    const std::size_t frame = StartOfFrame(jpeg);
    ASSERT_NE(frame, std::string::npos);
    const std::string bmp = Bmp(3, 2, { 1, 2, 3, 4, 5, 6 });
    // After the marker come two length bytes and one precision byte, so the height is at + 5 and
    // the width at + 7, both big-endian.
    const std::string hugeJpeg = Replaced(jpeg, frame + 5, std::string("\x75\x30\x75\x30", 4)); // 30000 x 30000
    // In a BMP the width is at offset 18 and the height at 22, four bytes each.
    const std::string hugeBmp = Replaced(Replaced(bmp, 18, Le32(30000)), 22, Le32(30000));
    std::string hugeGif = "GIF89a";
    // The length is passed because the literal holds zero bytes, at which a plain C string would
    // end.
    hugeGif += std::string("\x30\x75\x30\x75\x00\x00\x00", 7);
    hugeGif += std::string("\x2C\0\0\0\0\x30\x75\x30\x75\0\x08\x02\x00\x01\x00\x3B", 16);

    // 54 bytes are the 14-byte file header and the 40-byte info header, so the first case has no
    // rows at all.
    const std::pair<const char*, std::string> cases[] = {
        { "bmp cut after its header", bmp.substr(0, 54) },
        { "bmp of width 0", Replaced(bmp, 18, Le32(0)) },
        { "bmp of height 0", Replaced(bmp, 22, Le32(0)) },
        { "jpeg cut at a quarter", jpeg.substr(0, jpeg.size() / 4) },
        { "jpeg cut at the half", jpeg.substr(0, jpeg.size() / 2) },
        { "jpeg cut short of its end", jpeg.substr(0, jpeg.size() - 200) },
        { "jpeg without its end marker", jpeg.substr(0, jpeg.size() - 2) },
        { "jpeg of width 0", Replaced(jpeg, frame + 7, std::string("\0\0", 2)) },
        { "jpeg header of 30000 x 30000", hugeJpeg },
        { "bmp header of 30000 x 30000", hugeBmp },
        { "gif header of 30000 x 30000", hugeGif },
    };
    // Read after the inputs are built, so that their own memory does not count against the limit.
    const std::size_t peakBefore = PeakCommitBytes();
    for (const auto& [name, bytes] : cases) {
        // Each case goes in twice, straight from memory and through a file into a box, since both
        // ways must refuse it.
        const OlePicture picture = OlePicture::FromBytes(bytes);
        EXPECT_FALSE(static_cast<bool>(picture)) << name;
        const std::string path = WriteFile("vantrel-bad.pic", bytes);
        DibPictureBox box;
        EXPECT_FALSE(box.LoadPicture(Wide(path))) << name;
        EXPECT_FALSE(static_cast<bool>(box.Image())) << name;
        DeleteFileA(path.c_str());
    }
    // A decode of any of the huge headers would take gigabytes.
    EXPECT_LT(PeakCommitBytes() - peakBefore, 64u * 1024 * 1024);
}

TEST(PictureLoading, BitmapsWithinThePictureLimitsLoadWhateverTheirFileSize)
{
    // Beyond 256 MiB: a 24-bit 9500 x 9500 bitmap (90 Mpx, 270.8 MB) and a
    // 32-bit one of 119.99 Mpx (480.0 MB), made here and removed after. The
    // left half red, the right half blue; bytes after the rows are not read.
    struct Case {
        const char* name;
        int side, bitCount;
        std::uint64_t fileBytes;
    };
    // Size is rows plus 54 header bytes: 9500 * 3 = 28500 needs no padding, and 28500 * 9500 + 54
    // = 270750054; 10954 * 4 * 10954 + 54 = 479960518.
    const Case cases[] = {
        { "24-bit 9500 x 9500", 9500, 24, 270'750'054 },
        { "32-bit 10954 x 10954", 10954, 32, 479'960'518 },
    };
    const std::wstring path = test::TempFolder() + L"vantrel-big.bmp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(e2e::WriteTwoColourBmp(path, c.side, c.side, 0xE02020, 0x2040E0, c.bitCount));
        WIN32_FILE_ATTRIBUTE_DATA data {};
        ASSERT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
        // The high half is widened to 64 bits before the shift. The check proves that the whole
        // file was written before its loading is judged.
        EXPECT_EQ((std::uint64_t { data.nFileSizeHigh } << 32) | data.nFileSizeLow, c.fileBytes);
        {
            // Lives in a block of its own, so its image is gone before the second decode needs
            // hundreds of megabytes again.
            DibPictureBox box;
            // wchar_t and char16_t are both 16 bits wide on Windows, so the same characters can be
            // read through either.
            ASSERT_TRUE(box.LoadPicture(reinterpret_cast<const char16_t*>(path.c_str())));
            EXPECT_EQ(box.Width(), c.side);
            EXPECT_EQ(box.Height(), c.side);
            EXPECT_EQ(box.Image().Pixel(0, 0), 0xE02020u);
            EXPECT_EQ(box.Image().Pixel(c.side - 1, c.side - 1), 0x2040E0u);
        }
        // The slideshow's worker reads and decodes it the same way.
        std::string bytes;
        ASSERT_TRUE(ReadPictureFile(reinterpret_cast<const char16_t*>(path.c_str()), bytes));
        EXPECT_EQ(bytes.size(), c.fileBytes);
        bytes += "bytes after the rows";
        const Dib image = DecodeUpright(bytes, MakeRgb(0, 0, 0), PictureDecoder::ImagingComponent);
        bytes = {};
        ASSERT_TRUE(static_cast<bool>(image));
        EXPECT_EQ(image.Width(), c.side);
        // The last red column and the first blue one: 4749 and 4750 for a side of 9500.
        EXPECT_EQ(image.Pixel(c.side / 2 - 1, 7), 0xE02020u);
        EXPECT_EQ(image.Pixel(c.side / 2, 7), 0x2040E0u);
        // For information only; no limit is checked here.
        std::printf("%s: the test process's peak commit so far %.0f MB\n", c.name, PeakCommitBytes() / 1e6);
    }
    DeleteFileW(path.c_str());
}

TEST(PictureLoading, TransparentGifShowsTheBackColourWhereItIsTransparent)
{
    // Left half red, right half the transparent entry (green in the table).
    const std::string gif
        = test::GifBytes(20, 10, { 0xFF0000, 0x00FF00 }, [](int x, int) { return x < 10 ? 0 : 1; }, 1);
    const std::string path = WriteFile("vantrel-transparent.gif", gif);
    DibPictureBox box;
    // In neither palette entry, so a pixel of this colour can only be the back colour.
    box.SetBackColour(MakeRgb(0x12, 0x34, 0x56));
    ASSERT_TRUE(box.LoadPicture(Wide(path)));
    EXPECT_EQ(box.Width(), 20);
    EXPECT_EQ(box.Height(), 10);
    EXPECT_EQ(box.Image().Pixel(2, 5), 0xFF0000u);
    // Columns 9 and 10 lie on either side of the edge, so a shift by one pixel would be noticed.
    EXPECT_EQ(box.Image().Pixel(9, 0), 0xFF0000u);
    EXPECT_EQ(box.Image().Pixel(10, 9), 0x123456u);
    EXPECT_EQ(box.Image().Pixel(19, 5), 0x123456u);
    DeleteFileA(path.c_str());
}

TEST(PictureLoading, PlaceableMetafileTakesItsSizeAtTheScreensResolution)
{
    // 3 x 2 inches at 100 units per inch; its left third painted blue, the rest unpainted.
    const std::string wmf = test::PlaceableWmfBytes(300, 200, 100, { { 0, 0, 100, 200, 0x0000FF } });
    const std::string path = WriteFile("vantrel-picture.wmf", wmf);
    WindowDc screen { nullptr };
    // The expected size follows the screen in use instead of assuming 96 dpi, at which the picture
    // would be 288 x 192.
    const int dpiX = GetDeviceCaps(screen.Get(), LOGPIXELSX);
    const int dpiY = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    DibPictureBox box;
    box.SetBackColour(MakeRgb(0xFE, 0xDC, 0xBA));
    ASSERT_TRUE(box.LoadPicture(Wide(path)));
    EXPECT_EQ(box.Width(), 3 * dpiX);
    EXPECT_EQ(box.Height(), 2 * dpiY);
    // A sixth of the width is the middle of the painted third: column 48 of 288 at 96 dpi, where
    // the blue ends at 96.
    EXPECT_EQ(box.Image().Pixel(box.Width() / 6, box.Height() / 2), 0x0000FFu);
    EXPECT_EQ(box.Image().Pixel(2, 2), 0x0000FFu);
    EXPECT_EQ(box.Image().Pixel(box.Width() * 2 / 3, box.Height() / 2), 0xFEDCBAu) << "unpainted: the back colour";
    EXPECT_EQ(box.Image().Pixel(box.Width() - 2, box.Height() - 2), 0xFEDCBAu);
    DeleteFileA(path.c_str());
}

TEST(PictureLoading, AFailedLoadKeepsThePictureBefore)
{
    const std::string path
        = WriteFile("vantrel-keep.gif", test::GifBytes(6, 4, { 0x00FF00 }, [](int, int) { return 0; }));
    const std::string cut = test::FileBytes(SampleJpeg);
    // Three quarters of the file still hold the header with its 400 x 300 size, so the box must
    // not take the new size before the load has succeeded.
    const std::string cutPath = WriteFile("vantrel-cut.jpg", cut.substr(0, cut.size() * 3 / 4));
    DibPictureBox box;
    ASSERT_TRUE(box.LoadPicture(Wide(path)));
    EXPECT_FALSE(box.LoadPicture(Wide(cutPath)));
    EXPECT_EQ(box.Width(), 6);
    EXPECT_EQ(box.Image().Pixel(5, 3), 0x00FF00u);
    DeleteFileA(path.c_str());
    DeleteFileA(cutPath.c_str());
}

}
}
