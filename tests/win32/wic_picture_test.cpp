// The imaging component's decode, which the worker uses, against the OLE
// loader's: the same image pixel for pixel, over the back colour, upright,
// for the JPEGs and GIFs it decodes; bitmaps, metafiles and anything that
// fails the checks are not its to decode.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/win32/com_apartment.h"
#include "platform/win32/upright_picture.h"
#include "support/orientation_cases.h"
#include "support/picture_bytes.h"
#include "support/test_files.h"

namespace vantrel::win32 {
namespace {

std::string SourceFile(const std::string& path)
{
    return test::FileBytes(std::string(VANTREL_SOURCE_DIR) + "/" + path);
}

// The pixels that differ, or -1 when the sizes do.
long Differing(const Dib& a, const Dib& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return -1;
    long differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            differing += a.Pixel(x, y) != b.Pixel(x, y);
    return differing;
}

std::vector<std::pair<std::string, std::string>> DecodedPictures()
{
    const std::string quadrants = SourceFile("tests/e2e/pictures/quadrants.jpg");
    std::vector<std::pair<std::string, std::string>> pictures = {
        { "sample", SourceFile("assets/sample.jpg") },
        { "quadrants", quadrants },
        { "progressive", SourceFile("tests/win32/pictures/progressive.jpg") },
        { "grey", SourceFile("tests/win32/pictures/grey.jpg") },
        { "cmyk", SourceFile("tests/win32/pictures/cmyk.jpg") },
        { "full chroma", SourceFile("tests/win32/pictures/full-chroma.jpg") },
        // A GIF in many colours, and one whose transparent entry is a
        // colour of its own (green) beside red and a band of the first entry.
        { "gif",
            test::GifBytes(
                37, 23, { 0x102030, 0xFFFFFF, 0x00FF00, 0x808080 }, [](int x, int y) { return (x * 3 + y) % 4; }) },
        { "transparent gif",
            test::GifBytes(
                30, 14, { 0xFF0000, 0x00FF00, 0x000000 },
                [](int x, int y) { return x < 10 ? 0 : (x < 20 || y < 3 ? 1 : 2); }, 1) },
    };
    // A first frame smaller than the GIF's screen, at an offset in it.
    std::string offset = test::GifBytes(20, 10, { 0xFF0000, 0x00FF00 }, [](int x, int) { return x < 10 ? 0 : 1; }, 1);
    const std::size_t descriptor = 13 + 3 * 256 + 8; // header, colour table, transparency block
    offset[6] = 40;                                  // the screen 40 x 30, the frame at (5, 5)
    offset[8] = 30;
    offset[descriptor + 1] = 5;
    offset[descriptor + 3] = 5;
    pictures.push_back({ "gif frame inside its screen", offset });
    // The upright turn of every tag applies to the decoded pixels alike.
    for (const test::OrientationCase& c : test::OrientationCases)
        pictures.push_back(
            { "quadrants tagged " + std::to_string(c.Orientation), test::WithOrientation(quadrants, c.Orientation) });
    return pictures;
}

TEST(WicPicture, DecodesJpegsAndGifsExactlyAsTheOleLoaderDoes)
{
    const ComApartment apartment { COINIT_MULTITHREADED };
    for (const auto& [name, bytes] : DecodedPictures()) {
        ASSERT_GT(bytes.size(), 100u) << name;
        for (const Rgb back : { MakeRgb(0xFF, 0xFF, 0xFF), MakeRgb(0x12, 0x34, 0x56) }) {
            const WicPicture wic = WicPicture::FromBytes(bytes);
            ASSERT_TRUE(static_cast<bool>(wic)) << name;
            const Dib fromWic = RenderUpright(wic, back);
            const Dib fromOle = RenderUpright(OlePicture::FromBytes(bytes), back);
            ASSERT_TRUE(fromWic) << name;
            ASSERT_TRUE(fromOle) << name;
            EXPECT_EQ(Differing(fromWic, fromOle), 0) << name << ", " << fromWic.Width() << " x " << fromWic.Height()
                                                      << " against " << fromOle.Width() << " x " << fromOle.Height();
            EXPECT_EQ(Differing(DecodeUpright(bytes, back, PictureDecoder::ImagingComponent), fromOle), 0) << name;
        }
    }
}

TEST(WicPicture, TheTransparentPartsOfAGifShowTheBackColour)
{
    const ComApartment apartment { COINIT_MULTITHREADED };
    const std::string gif
        = test::GifBytes(20, 10, { 0xFF0000, 0x00FF00 }, [](int x, int) { return x < 10 ? 0 : 1; }, 1);
    const Dib image = RenderUpright(WicPicture::FromBytes(gif), MakeRgb(0x12, 0x34, 0x56));
    ASSERT_TRUE(image);
    EXPECT_EQ(image.Pixel(9, 0), 0xFF0000u);
    EXPECT_EQ(image.Pixel(10, 9), 0x123456u);
    EXPECT_EQ(image.Pixel(19, 5), 0x123456u);
}

TEST(WicPicture, BitmapsMetafilesAndFilesThatFailTheChecksAreNotItsToDecode)
{
    const ComApartment apartment { COINIT_MULTITHREADED };
    const std::string bmp = test::SolidBmpBytes(12, 7, 0x3366CC);
    const std::string wmf = test::PlaceableWmfBytes(300, 200, 100, { { 0, 0, 100, 200, 0x0000FF } });
    for (const auto& [name, bytes] : { std::pair { "bmp", bmp }, std::pair { "wmf", wmf } }) {
        EXPECT_FALSE(static_cast<bool>(WicPicture::FromBytes(bytes))) << name;
        // The worker's decode goes to the OLE loader for them.
        const Dib image = DecodeUpright(bytes, MakeRgb(0xFE, 0xDC, 0xBA), PictureDecoder::ImagingComponent);
        EXPECT_EQ(Differing(image, RenderUpright(OlePicture::FromBytes(bytes), MakeRgb(0xFE, 0xDC, 0xBA))), 0) << name;
    }
    EXPECT_EQ(DecodeUpright(bmp, Rgb {}, PictureDecoder::ImagingComponent).Pixel(3, 3), 0x3366CCu);

    const std::string jpeg = SourceFile("tests/e2e/pictures/quadrants.jpg");
    std::string huge = test::GifBytes(4, 4, { 0xFF0000 }, [](int, int) { return 0; });
    huge[6] = huge[7] = huge[8] = huge[9] = static_cast<char>(0xFF); // 65535 x 65535
    for (const auto& [name, bytes] :
        { std::pair { "empty", std::string() }, std::pair { "cut off", jpeg.substr(0, jpeg.size() / 2) },
            std::pair { "no picture", std::string("no picture at all, but long enough to be looked at") },
            std::pair { "huge", huge } }) {
        EXPECT_FALSE(static_cast<bool>(WicPicture::FromBytes(bytes))) << name;
        EXPECT_FALSE(DecodeUpright(bytes, Rgb {}, PictureDecoder::ImagingComponent)) << name;
    }
}

}
}
