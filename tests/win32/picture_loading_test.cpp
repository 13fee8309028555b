// Loading pictures into a picture box through the platform's picture loader:
// the box takes the natural size and shows the picture from (0, 0); a file
// that is not a loadable picture leaves the box exactly as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/dib_picture_box.h"

namespace vantrel::win32 {
namespace {

Text Wide(const std::string& text) { return Text(text.begin(), text.end()); }

std::string TempFolder()
{
    wchar_t buffer[MAX_PATH] {};
    GetTempPathW(MAX_PATH, buffer);
    std::wstring wide(buffer);
    return std::string(wide.begin(), wide.end());
}

std::string WriteFile(const std::string& name, const std::string& bytes)
{
    const std::string path = TempFolder() + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void Put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 24-bit bottom-up BMP whose pixel (x, y) is colours[y * width + x] (0xRRGGBB).
std::string Bmp(int width, int height, const std::vector<std::uint32_t>& colours)
{
    const int rowBytes = (width * 3 + 3) & ~3;
    std::string out = "BM";
    Put(out, 54 + rowBytes * height, 4);
    Put(out, 0, 4);
    Put(out, 54, 4);
    Put(out, 40, 4);
    Put(out, width, 4);
    Put(out, height, 4);
    Put(out, 1, 2);
    Put(out, 24, 2);
    for (int i = 0; i < 6; ++i)
        Put(out, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colours[y * width + x];
            Put(out, c & 0xFF, 1);
            Put(out, (c >> 8) & 0xFF, 1);
            Put(out, (c >> 16) & 0xFF, 1);
        }
        for (int pad = width * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

const std::string SampleJpeg = std::string(VANTREL_SOURCE_DIR) + "/assets/sample.jpg";

TEST(PictureLoading, BitmapAtNaturalSizeFromTheTopLeft)
{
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
    const std::string jpeg = ReadFile(SampleJpeg);
    ASSERT_GT(jpeg.size(), 2000u);
    const std::pair<const char*, std::string> cases[] = {
        { "vantrel-empty.jpg", "" },
        { "vantrel-text.jpg", "not a picture at all\r\n" },
        { "vantrel-truncated.jpg", jpeg.substr(0, 600) },
    };
    const std::string good = WriteFile("vantrel-good.bmp", Bmp(2, 2, { 0x112233, 0x112233, 0x112233, 0x112233 }));
    for (const auto& [name, bytes] : cases) {
        DibPictureBox box;
        ASSERT_TRUE(box.LoadPicture(Wide(good)));
        const std::string path = WriteFile(name, bytes);
        EXPECT_FALSE(box.LoadPicture(Wide(path))) << name;
        EXPECT_EQ(box.Width(), 2) << name;
        EXPECT_EQ(box.Height(), 2) << name;
        EXPECT_EQ(box.Image().Pixel(1, 1), 0x112233u) << name;
        DeleteFileA(path.c_str());
    }
    DibPictureBox box;
    EXPECT_FALSE(box.LoadPicture(Wide(TempFolder() + "vantrel-no-such-file.jpg")));
    EXPECT_FALSE(box.LoadBuiltInPicture(9999));
    EXPECT_FALSE(static_cast<bool>(box.Image()));
    DeleteFileA(good.c_str());
}

}
}
