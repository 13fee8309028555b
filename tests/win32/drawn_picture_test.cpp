// Pictures kept as drawn: a box told how its pictures are drawn keeps only
// the part of the drawing that lies on the destination, and a copy from it
// made as told shows exactly what the same copy of the whole picture shows,
// whichever decoder, orientation tag, transparency or way of loading.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/win32/dib_picture_box.h"
#include "platform/win32/drawn_picture.h"
#include "support/orientation_cases.h"
#include "support/picture_bytes.h"
#include "support/test_files.h"

namespace vantrel::win32 {
namespace {

constexpr Rgb BackColour { 0x11, 0x22, 0x33 };
constexpr Rgb TargetColour { 0x20, 0x40, 0x60 };

Text Wide(const std::string& text) { return Text(text.begin(), text.end()); }

bool SameImage(const Dib& a, const Dib& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

PictureLoad LoadOnceDecoded(DibPictureBox& box, const Text& path)
{
    for (int attempt = 0; attempt < 4000; ++attempt) {
        const PictureLoad load = box.LoadPictureWithoutWaiting(path);
        if (load != PictureLoad::Pending)
            return load;
        Sleep(5);
    }
    return PictureLoad::Pending;
}

// The copy the drawing names, from source onto a fresh target.
void DrawOnto(DibPictureBox& target, const DibPictureBox& source, const PictureDrawing& d)
{
    target.SetBackColour(TargetColour);
    target.Resize(d.DestinationWidth, d.DestinationHeight);
    if (d.Stretch) {
        target.SetStretchMode(StretchMode::ColorOnColor);
        target.StretchBltFrom(source, source.Width(), source.Height(), d.X, d.Y, d.Width, d.Height);
    } else {
        target.Blit(d.X, d.Y, source.Width(), source.Height(), source, 0, 0, RasterOp::SrcCopy);
    }
}

struct Way {
    const char* name;
    std::function<bool(DibPictureBox&, const Text&)> load;
};

const Way Ways[] = {
    { "a load", [](DibPictureBox& box, const Text& path) { return box.LoadPicture(path); } },
    { "a load after the decode ahead",
        [](DibPictureBox& box, const Text& path) {
            box.LoadPictureAhead(path);
            return box.LoadPicture(path);
        } },
    { "a load that does not wait",
        [](DibPictureBox& box, const Text& path) { return LoadOnceDecoded(box, path) == PictureLoad::Loaded; } },
};

// Shows the picture at path both ways, for every drawing and way of loading.
void ExpectKeptAsDrawn(const std::string& path, const std::vector<PictureDrawing>& drawings)
{
    DibPictureBox whole;
    whole.SetBackColour(BackColour);
    ASSERT_TRUE(whole.LoadPicture(Wide(path)));
    for (const PictureDrawing& drawing : drawings)
        for (const Way& way : Ways) {
            SCOPED_TRACE(testing::Message()
                << way.name << ", " << (drawing.Stretch ? "stretched onto " : "copied to ") << drawing.X << ", "
                << drawing.Y << " " << drawing.Width << " x " << drawing.Height << " of " << drawing.DestinationWidth
                << " x " << drawing.DestinationHeight);
            DibPictureBox kept;
            kept.SetBackColour(BackColour);
            kept.KeepWhatIsDrawn([&](std::int32_t, std::int32_t) { return drawing; });
            ASSERT_TRUE(way.load(kept, Wide(path)));
            EXPECT_EQ(kept.Width(), whole.Width());
            EXPECT_EQ(kept.Height(), whole.Height());
            // No more than the destination holds.
            EXPECT_LE(kept.Image().Width(), drawing.DestinationWidth);
            EXPECT_LE(kept.Image().Height(), drawing.DestinationHeight);
            DibPictureBox expected, actual;
            DrawOnto(expected, whole, drawing);
            DrawOnto(actual, kept, drawing);
            EXPECT_TRUE(SameImage(expected.Image(), actual.Image()));
        }
}

class DrawnPicture : public ::testing::Test {
protected:
    void TearDown() override { DeleteFileA(path.c_str()); }
    void Write(const std::string& bytes) { ASSERT_TRUE(test::WriteBytes(test::Widen(path), bytes)); }
    const std::string path = test::Narrow(test::TempFolder()) + "vantrel-drawn";
};

void PutLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A run-length bitmap (8 or 4 bits) of width x height with a palette of
// distinct colours, whose runs use every kind of code: runs, pixels given
// one by one, steps right within a row and up over rows, and the picture's
// end before its top rows, which stay skipped as the decoder leaves them.
std::string RunLengthBmp(int width, int height, bool fourBits)
{
    const int colours = fourBits ? 16 : 256;
    std::string codes;
    auto nibbles = [&](int a, int b) { return fourBits ? ((a & 15) << 4 | (b & 15)) : a & 255; };
    for (int y = 0; y < height - 2; ++y) {
        if (y == 3) {
            codes += std::string("\0\x02\x05\x02", 4); // five right, two up: rows 3 and 4 mostly skipped
            y += 1;
        }
        int x = 0;
        const int run = std::min(width, 1 + y % 9);
        codes += static_cast<char>(run);
        codes += static_cast<char>(nibbles(y % colours, (y + 3) % colours));
        x += run;
        if (x + 4 <= width) {
            codes += std::string("\0\x04", 2); // four pixels given one by one
            const int bytes = fourBits ? 2 : 4;
            for (int i = 0; i < bytes; ++i)
                codes += static_cast<char>(nibbles(x + 2 * i + 1, x + 2 * i + 2));
            x += 4;
        }
        if (x + 3 <= width) {
            codes += std::string("\0\x02\x03\0", 4); // three right
            x += 3;
        }
        if (x < width) {
            codes += static_cast<char>(width - x);
            codes += static_cast<char>(nibbles(7 + y, 9 + y));
        }
        codes += std::string("\0\0", 2);
    }
    codes += std::string("\0\x01", 2);
    const std::uint32_t paletteBytes = static_cast<std::uint32_t>(colours) * 4;
    const std::uint32_t offBits = 14 + 40 + paletteBytes;
    std::string out = "BM";
    PutLe(out, offBits + static_cast<std::uint32_t>(codes.size()), 4);
    PutLe(out, 0, 4);
    PutLe(out, offBits, 4);
    PutLe(out, 40, 4);
    PutLe(out, static_cast<std::uint32_t>(width), 4);
    PutLe(out, static_cast<std::uint32_t>(height), 4);
    PutLe(out, 1, 2);
    PutLe(out, fourBits ? 4 : 8, 2);
    PutLe(out, fourBits ? 2 : 1, 4);
    PutLe(out, static_cast<std::uint32_t>(codes.size()), 4);
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    for (int i = 0; i < colours; ++i)
        PutLe(out, static_cast<std::uint32_t>((i * 37 % 256) << 16 | (i * 91 % 256) << 8 | (255 - i)), 4);
    return out + codes;
}

// A top-down bitmap of 24 bits: BmpBytes with its rows turned over and its
// height negative.
std::string TopDownBmp(int width, int height)
{
    const auto colour = [](int x, int y) { return static_cast<std::uint32_t>(x << 12 | y << 2 | 2); };
    std::string bytes = test::BmpBytes(width, height, [&](int x, int y) { return colour(x, height - 1 - y); });
    const std::int32_t negative = -height;
    for (int i = 0; i < 4; ++i)
        bytes[22 + static_cast<std::size_t>(i)]
            = static_cast<char>((static_cast<std::uint32_t>(negative) >> (8 * i)) & 0xFF);
    return bytes;
}

// Natural sizes: unscaled copies name theirs when the picture is known.
std::vector<PictureDrawing> SmallDrawings(std::int32_t w, std::int32_t h)
{
    return {
        { true, -13, -21, 190, 150, 160, 120 },                  // enlarged, cut on every side
        { true, 11, 7, 97, 61, 160, 120 },                       // inside
        { true, 3, 100, 300, 41, 160, 120 },                     // cut right and below
        { true, 0, 0, 7, 5, 160, 120 },                          // shrunk to a few pixels
        { false, (160 - w) / 2, (120 - h) / 2, w, h, 160, 120 }, // centred
        { false, -5, -9, w, h, 20, 30 },                         // cut on every side
    };
}

TEST_F(DrawnPicture, EveryKindShowsWhatTheWholePictureDrawnShows)
{
    const std::vector<std::uint32_t> palette { 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF };
    struct Kind {
        const char* name;
        std::string bytes;
        std::int32_t w, h;
    };
    const Kind kinds[] = {
        { "a JPEG", test::FileBytes(std::string(VANTREL_SOURCE_DIR) + "/assets/sample.jpg"), 400, 300 },
        { "a JPEG a quarter turn from upright",
            test::WithOrientation(
                test::FileBytes(std::string(VANTREL_SOURCE_DIR) + "/tests/e2e/pictures/quadrants.jpg"), 6),
            48, 64 },
        { "a JPEG mirrored along the other diagonal",
            test::WithOrientation(
                test::FileBytes(std::string(VANTREL_SOURCE_DIR) + "/tests/e2e/pictures/quadrants.jpg"), 7),
            48, 64 },
        { "a GIF with transparent parts",
            test::GifBytes(
                37, 23, palette, [](int x, int y) { return (x * 3 + y) % 5; }, 2),
            37, 23 },
        { "a bitmap",
            test::BmpBytes(61, 45, [](int x, int y) { return static_cast<std::uint32_t>(x << 12 | y << 2 | 1); }), 61,
            45 },
        { "a bitmap of 8-bit runs", RunLengthBmp(53, 41, false), 53, 41 },
        { "a bitmap of 4-bit runs", RunLengthBmp(47, 37, true), 47, 37 },
        { "a top-down bitmap", TopDownBmp(45, 33), 45, 33 },
        { "a metafile",
            test::PlaceableWmfBytes(2000, 1500, 1000,
                { { 0, 0, 700, 900, 0xFF0000 }, { 650, 300, 2000, 1100, 0x00FF00 },
                    { 100, 1000, 400, 1400, 0x0000FF } }),
            192, 144 },
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Write(kind.bytes);
        ExpectKeptAsDrawn(path, SmallDrawings(kind.w, kind.h));
    }
}

// The columns and rows kept are the ones the platform's stretch takes, on a
// picture large enough for every ratio a photo gives, every pixel of it a
// colour of its own.
TEST_F(DrawnPicture, ALargePictureKeepsExactlyThePixelsTheStretchPicks)
{
    Write(test::BmpBytes(4000, 3000, [](int x, int y) { return static_cast<std::uint32_t>(x << 12 | y); }));
    ExpectKeptAsDrawn(path,
        {
            { true, 0, 0, 1024, 768, 1024, 768 },    // fitted exactly
            { true, -3, -77, 1031, 922, 1024, 768 }, // fitted, cut
            { true, 5, 2, 997, 731, 1024, 768 }, { true, 0, 0, 1999, 1499, 1920, 1080 },
            { false, -1488, -1116, 4000, 3000, 1024, 768 }, // natural size, centred
        });
}

TEST(StretchPicks, AreTheSourcePixelsOfEachDestinationPixelOnTheDestination)
{
    // 4 onto 8 repeats each source pixel twice; onto 2 keeps two of them;
    // the picks start where the destination does.
    EXPECT_EQ(StretchPicks(4, 0, 8, 8, false), (std::vector<std::int32_t> { 0, 0, 1, 1, 2, 2, 3, 3 }));
    EXPECT_EQ(StretchPicks(4, 0, 8, 8, true), (std::vector<std::int32_t> { 0, 0, 1, 1, 2, 2, 3, 3 }));
    EXPECT_EQ(StretchPicks(4, -4, 8, 6, false), (std::vector<std::int32_t> { 2, 2, 3, 3 }));
    EXPECT_EQ(StretchPicks(4, 5, 8, 8, false), (std::vector<std::int32_t> { 0, 0, 1 }));
    EXPECT_EQ(StretchPicks(4, 0, 2, 2, false).size(), 2u);
    EXPECT_TRUE(StretchPicks(4, 8, 2, 8, false).empty()) << "nothing on the destination";
    EXPECT_TRUE(StretchPicks(0, 0, 2, 8, false).empty());
}

}
}
