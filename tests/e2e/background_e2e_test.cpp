// The real Vantrel.scr's backgrounds on the screen: the sample stretched
// over it without a settings file, the folder's pictures at natural size or
// fitted, in list order every IntervalSeconds, and pictures that cannot be
// shown never stopping the slideshow. The pictures are made here, of known
// sizes, most of them colour-coded: pixel (x, y) of picture k has the colour
// k << 22 | (x + 1) << 11 | (y + 1), never black, so each pixel on the
// screen tells which picture and which of its pixels it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/decoded_picture.h"
#include "e2e/folder_browser_driver.h"
#include "e2e/saver_driver.h"
#include "platform/win32/gdi.h"

#include <psapi.h>

#include "support/picture_bytes.h"
#include "support/settings_file_builder.h"
#include "support/test_files.h"

namespace vantrel::e2e {
namespace {

constexpr int CubeReach = 125; // half the side of the square the turning cube stays in
constexpr DWORD ChangeTimeoutMs = 6000;

std::uint32_t CodedColour(int picture, int x, int y)
{
    return static_cast<std::uint32_t>(picture) << 22 | static_cast<std::uint32_t>(x + 1) << 11
        | static_cast<std::uint32_t>(y + 1);
}

struct Coded {
    int picture, x, y;
};

// Black is no picture's.
Coded Decode(std::uint32_t pixel)
{
    if (pixel == 0)
        return { -1, -1, -1 };
    return { static_cast<int>(pixel >> 22), static_cast<int>((pixel >> 11) & 0x7FF) - 1,
        static_cast<int>(pixel & 0x7FF) - 1 };
}

std::string CodedBmp(int picture, int width, int height)
{
    return test::BmpBytes(width, height, [picture](int x, int y) { return CodedColour(picture, x, y); });
}

std::uint32_t WindowColour()
{
    const COLORREF c = GetSysColor(COLOR_WINDOW);
    return static_cast<std::uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

// The cube travels with the ball over the picture. Where it is in a shot:
// the ball's white highlight, a disc of radius 4 centred 20 pixels right of
// and below the ball's top-left corner (which lies 36 pixels up and left of
// the common centre), is the only solid white patch on the screen, since no
// picture of these tests has white and the cube's edges are one pixel wide.
struct CubePlace {
    bool Found = false;
    int CenterX = 0;
    int CenterY = 0;
};

CubePlace FindCube(const ScreenPixels& shot)
{
    auto white = [&](int x, int y) { return shot.At(x, y) == 0xFFFFFF; };
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 1; y + 1 < shot.Height; ++y)
        for (int x = 1; x + 1 < shot.Width; ++x) {
            if (!white(x, y))
                continue;
            bool solid = true;
            for (int dy = -1; dy <= 1 && solid; ++dy)
                for (int dx = -1; dx <= 1 && solid; ++dx)
                    solid = white(x + dx, y + dy);
            if (solid) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    CubePlace place;
    if (count == 0)
        return place;
    place.Found = true;
    place.CenterX = static_cast<int>(sumX / count) - 20 + 36;
    place.CenterY = static_cast<int>(sumY / count) - 20 + 36;
    return place;
}

// Away from the cube and the ball it carries. Without a cube found nothing
// is excused, so that its pixels count against the picture.
bool OutsideCube(const CubePlace& cube, int x, int y)
{
    return !cube.Found || std::abs(x - cube.CenterX) > CubeReach || std::abs(y - cube.CenterY) > CubeReach;
}

using test::Narrow;

void WriteBytes(const std::wstring& path, const std::string& bytes) { ASSERT_TRUE(test::WriteBytes(path, bytes)); }

std::string ReadBytes(const std::string& path) { return test::ReadBytes(test::Widen(path)).value_or(""); }

const std::string SampleJpeg = std::string(VANTREL_SOURCE_DIR) + "/assets/sample.jpg";
const std::string SampleDecoded = VANTREL_SAMPLE_DECODED;

// A saver folder with a picture folder beside the program and a settings
// file that shows it: all four kinds on, the sample off.
struct SlideshowFolder {
    SaverFolder saver;
    std::wstring pictures = saver.File(L"pictures");

    SlideshowFolder(int sizeMode, int intervalSeconds)
    {
        CreateDirectoryW(pictures.c_str(), nullptr);
        WriteBytes(
            saver.File(L"Vantrel.ini"), test::SlideshowSettings(Narrow(pictures), sizeMode, intervalSeconds).Bytes());
    }

    std::wstring Picture(const std::wstring& name) const { return pictures + L"\\" + name; }
    void Add(const std::wstring& name, const std::string& bytes) const { WriteBytes(Picture(name), bytes); }
};

// Captures the screen until the predicate holds or the time is up; the
// capture taken a moment after it first held, so that the change's repaint
// is complete.
std::optional<ScreenPixels> WaitForScreen(const std::function<bool(const ScreenPixels&)>& holds, DWORD timeoutMs)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (GetTickCount64() < end) {
        if (holds(CaptureScreen())) {
            Sleep(150);
            ScreenPixels settled = CaptureScreen();
            if (holds(settled))
                return settled;
        }
        Sleep(50);
    }
    return std::nullopt;
}

std::function<bool(const ScreenPixels&)> ShowsPictureAt(int picture, int x, int y)
{
    return [=](const ScreenPixels& shot) { return Decode(shot.At(x, y)).picture == picture; };
}

// Where a colour-coded picture of w x h shows on the screen.
struct Shown {
    int picture;
    int w, h;
    RECT rect; // the rectangle it is drawn on, which may reach past the screen
};

// Checks that picture p is exactly on rect (clipped to the screen) and
// nowhere else, away from the cube: every pixel of it in the rectangle
// shows the source pixel that an unscaled copy, or a stretch to the
// rectangle's size give (a stretch within one source pixel, since which
// rows and columns it repeats is the platform's), and the rectangle's
// visible edges are exact.
void ExpectShown(const ScreenPixels& shot, const Shown& s)
{
    SCOPED_TRACE("picture " + std::to_string(s.picture));
    const int rw = s.rect.right - s.rect.left;
    const int rh = s.rect.bottom - s.rect.top;
    const bool stretched = rw != s.w || rh != s.h;
    int inside = 0, wrong = 0, outsideShowing = 0;
    const CubePlace cube = FindCube(shot);
    EXPECT_TRUE(cube.Found) << "the ball's highlight is on the screen";
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x) {
            if (!OutsideCube(cube, x, y))
                continue;
            const std::uint32_t pixel = shot.At(x, y);
            const Coded c = Decode(pixel);
            const bool inRect = x >= s.rect.left && x < s.rect.right && y >= s.rect.top && y < s.rect.bottom;
            if (!inRect) {
                outsideShowing += c.picture == s.picture;
                continue;
            }
            ++inside;
            const double sx = (x - s.rect.left) * static_cast<double>(s.w) / rw;
            const double sy = (y - s.rect.top) * static_cast<double>(s.h) / rh;
            const bool right = c.picture == s.picture
                && (stretched ? std::abs(c.x - sx) <= 1.0 && std::abs(c.y - sy) <= 1.0
                              : c.x == x - s.rect.left && c.y == y - s.rect.top);
            if (!right && ++wrong <= 5)
                ADD_FAILURE() << "at " << x << "," << y << ": picture " << c.picture << " pixel " << c.x << "," << c.y
                              << ", expected about " << sx << "," << sy;
        }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(wrong, 0) << "of " << inside << " pixels inside";
    EXPECT_EQ(outsideShowing, 0) << "pixels of the picture outside its rectangle";
}

struct ScreenSize {
    int width, height;
};

ScreenSize CurrentScreen() { return { GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) }; }

class Background : public ::testing::Test {
protected:
    void SetUp() override
    {
        MoveMouse(3, 3);
        Sleep(100);
        ASSERT_EQ(FindWindowW(nullptr, SaverTitle), nullptr) << "a saver of another test is still open";
    }
};

void End(SaverProcess& saver)
{
    ASSERT_TRUE(saver.Running()) << "the saver keeps running";
    Click(2, 2);
    EXPECT_TRUE(saver.WaitForExit(3000));
}

// Placement cases on the screen sizes the tests run at: the pictures of one
// run follow each other every second, drawn over each other.
struct PlacementRun {
    ScreenSize screen;
    int sizeMode;
    std::vector<Shown> pictures; // in list order
};

const std::vector<PlacementRun>& PlacementRuns()
{
    static const std::vector<PlacementRun> runs = {
        { { 1024, 768 }, 0,
            {
                { 0, 401, 301, { 312, 234, 713, 535 } },      // 311.5 and 233.5 go to the even neighbours
                { 1, 403, 303, { 310, 232, 713, 535 } },      // 310.5 and 232.5 likewise
                { 2, 1600, 1200, { -288, -216, 1312, 984 } }, // cut on all four sides
            } },
        { { 1024, 768 }, 1,
            {
                { 0, 400, 300, { 0, 0, 1024, 768 } },
                { 1, 300, 400, { 224, 0, 800, 768 } },   // portrait: as tall as the screen
                { 2, 1000, 900, { 0, -77, 1024, 845 } }, // wider than tall: as wide, cut top and bottom
                { 3, 403, 303, { 0, -1, 1024, 769 } },
            } },
        { { 1280, 1024 }, 0,
            {
                { 0, 401, 301, { 440, 362, 841, 663 } },
                { 1, 403, 303, { 438, 360, 841, 663 } },
                { 2, 1600, 1200, { -160, -88, 1440, 1112 } },
            } },
        { { 1280, 1024 }, 1,
            {
                { 0, 640, 480, { 0, 32, 1280, 992 } },
                { 1, 300, 400, { 256, 0, 1024, 1024 } },
                { 2, 1000, 900, { 0, -64, 1280, 1088 } },
                { 3, 403, 303, { 0, 31, 1280, 993 } },
            } },
    };
    return runs;
}

void RunPlacements(int sizeMode)
{
    const ScreenSize screen = CurrentScreen();
    const PlacementRun* run = nullptr;
    for (const PlacementRun& r : PlacementRuns())
        if (r.screen.width == screen.width && r.screen.height == screen.height && r.sizeMode == sizeMode)
            run = &r;
    if (!run)
        GTEST_SKIP() << "no placement table for a " << screen.width << " x " << screen.height << " screen";

    SlideshowFolder folder(sizeMode, 1);
    for (const Shown& s : run->pictures)
        folder.Add(L"p" + std::to_wstring(s.picture) + L".bmp", CodedBmp(s.picture, s.w, s.h));
    SaverProcess saver(folder.saver.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    std::optional<ScreenPixels> previous;
    for (const Shown& s : run->pictures) {
        // A pixel of the picture's rectangle, away from the cube.
        const int probeX = std::max<int>(s.rect.left, 0) + 2;
        const int probeY = std::max<int>(s.rect.top, 0) + 2;
        const std::optional<ScreenPixels> shot
            = WaitForScreen(ShowsPictureAt(s.picture, probeX, probeY), ChangeTimeoutMs);
        ASSERT_TRUE(shot) << "picture " << s.picture << " never showed";
        ExpectShown(*shot, s);
        // Where it does not cover the screen, what was there before still shows.
        if (previous) {
            int kept = 0, changed = 0;
            const CubePlace now = FindCube(*shot);
            const CubePlace before = FindCube(*previous);
            for (int y = 0; y < shot->Height; y += 3)
                for (int x = 0; x < shot->Width; x += 3) {
                    const bool covered = x >= s.rect.left && x < s.rect.right && y >= s.rect.top && y < s.rect.bottom;
                    if (covered || !OutsideCube(now, x, y) || !OutsideCube(before, x, y))
                        continue;
                    ++kept;
                    changed += shot->At(x, y) != previous->At(x, y);
                }
            EXPECT_EQ(changed, 0) << "of " << kept << " pixels around picture " << s.picture;
        }
        previous = shot;
    }
    End(saver);
}

TEST_F(Background, NaturalSizePicturesAreCentredAndCutWhereTheyOverhang) { RunPlacements(0); }

TEST_F(Background, FittedPicturesFillTheScreenByTheirOwnOrientation) { RunPlacements(1); }

// The sample's pixels as the build decoded them, apart from the product's
// picture loader.
std::optional<ScreenPixels> DecodedSample() { return ReadDecodedPicture(SampleDecoded); }

// The source row or column a colour-on-colour stretch of `from` pixels to
// `to` shows at `at`: the nearest one, by whole pixels.
int NearestSource(int at, int from, int to)
{
    return std::clamp(static_cast<int>((at + 0.5) * from / to), 0, from - 1);
}

TEST_F(Background, ABitmapOfAlmostTheMostPixelsShowsFittedAndAtNaturalSize)
{
    // 10950 x 10950 at 24 bits: 119.9 Mpx, within the limit of 120 million,
    // in a file of 359.7 MB; made here and removed with the folder, red left
    // of its middle column and blue from it on.
    for (const int sizeMode : { 1, 0 }) {
        SCOPED_TRACE(sizeMode ? "fitted" : "natural size");
        SlideshowFolder folder(sizeMode, 60);
        ASSERT_TRUE(WriteTwoColourBmp(folder.Picture(L"large.bmp"), 10950, 10950, 0xE02020, 0x2040E0));
        SaverProcess saver(folder.saver.Program(), L"/s");
        ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
        const ScreenSize screen = CurrentScreen();
        // Fitted: as tall as the screen, centred, black beside it. At
        // natural size: its middle on the screen's, red to the left of
        // column 5475 - 4963 = 512 on a 1024-pixel screen, blue from it on.
        const int left = sizeMode ? (screen.width - screen.height) / 2 : 0;
        const int split = sizeMode ? screen.width / 2 : 5475 - (10950 - screen.width) / 2;
        const std::optional<ScreenPixels> shot = WaitForScreen(
            [&](const ScreenPixels& s) {
                return s.At(left + 20, 20) == 0xE02020
                    && s.At(screen.width - left - 20, screen.height - 20) == 0x2040E0;
            },
            30000);
        ASSERT_TRUE(shot) << "the picture never showed";
        for (const int y : { 10, screen.height - 10 }) {
            EXPECT_EQ(shot->At(split - 1, y), 0xE02020u) << "red up to the picture's middle, row " << y;
            EXPECT_EQ(shot->At(split, y), 0x2040E0u) << "blue from it on, row " << y;
        }
        if (sizeMode) {
            EXPECT_EQ(shot->At(left - 1, screen.height / 2), 0u) << "black beside it";
            EXPECT_EQ(shot->At(screen.width - left, screen.height / 2), 0u);
        } else {
            EXPECT_EQ(shot->At(0, screen.height / 2), 0xE02020u) << "cut on every side";
            EXPECT_EQ(shot->At(screen.width - 1, screen.height / 2), 0x2040E0u);
        }
        // What the saver holds while it shows the picture, as the platform
        // counts it.
        const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, saver.Id());
        PROCESS_MEMORY_COUNTERS counters {};
        counters.cb = sizeof(counters);
        if (process && K32GetProcessMemoryInfo(process, &counters, sizeof(counters)))
            std::printf("the saver showing 119.9 Mpx %s: peak working set %.0f MB, peak private bytes %.0f MB, "
                        "now %.0f MB\n",
                sizeMode ? "fitted" : "at natural size", counters.PeakWorkingSetSize / 1e6,
                counters.PeakPagefileUsage / 1e6, counters.PagefileUsage / 1e6);
        if (process)
            CloseHandle(process);
        End(saver);
    }
}

TEST_F(Background, AMoveDuringTheFirstPicturesDecodeEndsTheSaver)
{
    // A photo of 100 Mpx, which takes the decoder a second or more: the
    // window is up, black, and answering while it decodes, and the mouse
    // rule ends the saver as ever.
    SlideshowFolder folder(1, 60);
    folder.Add(L"photo.jpg", ReadBytes(VANTREL_BIG_PHOTO));
    SaverProcess saver(folder.saver.Program(), L"/s");
    const HWND window = WaitForWindow(SaverTitle, StartTimeoutMs);
    ASSERT_NE(window, nullptr);
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 300, &answer), 0)
        << "the window answers during the decode";
    const ScreenPixels shot = CaptureScreen();
    for (const auto& [x, y] : { std::pair { 20, 20 }, std::pair { shot.Width - 20, 20 },
             std::pair { 20, shot.Height - 20 }, std::pair { shot.Width - 20, shot.Height - 20 } })
        EXPECT_EQ(shot.At(x, y), 0u) << "black at " << x << "," << y << " until the picture is there";
    MoveMouse(100, 100);
    Sleep(100);
    MoveMouse(300, 300);
    EXPECT_TRUE(saver.WaitForExit(5000)) << "a move on both axes ends it";
}

TEST_F(Background, WithoutASettingsFileTheSampleCoversTheScreen)
{
    // The expectation: the sample decoded apart from the product and
    // stretched over the whole screen by whole pixels, each screen pixel
    // showing the nearest source pixel.
    const std::optional<ScreenPixels> sample = DecodedSample();
    ASSERT_TRUE(sample) << SampleDecoded;
    ASSERT_EQ(sample->Width, 400);
    ASSERT_EQ(sample->Height, 300);
    auto expected = [&](int x, int y, int screenWidth, int screenHeight) {
        return sample->At(NearestSource(x, 400, screenWidth), NearestSource(y, 300, screenHeight));
    };

    SaverFolder folder;
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(800);
    const ScreenPixels shot = CaptureScreen();
    const CubePlace cube = FindCube(shot);
    EXPECT_TRUE(cube.Found) << "the ball's highlight is on the screen";
    int compared = 0, differing = 0, lit = 0;
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x)
            if (OutsideCube(cube, x, y)) {
                ++compared;
                const std::uint32_t want = expected(x, y, shot.Width, shot.Height);
                if (!Near(shot.At(x, y), want) && ++differing <= 5)
                    ADD_FAILURE() << "at " << x << "," << y << std::hex << ": 0x" << shot.At(x, y)
                                  << ", expected about 0x" << want;
                lit += shot.At(x, y) != 0;
            }
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels";
    EXPECT_GT(lit, compared / 10) << "the planet is there";
    End(saver);
}

TEST_F(Background, TransparentGifAndMetafileShowTheWindowColourWhereNothingIsPainted)
{
    const ScreenSize screen = CurrentScreen();
    SlideshowFolder folder(0, 1);
    // Both larger than the square the cube turns in, centred at natural size.
    folder.Add(
        L"a.gif", test::GifBytes(600, 400, { 0xFF0000, 0x00FF00 }, [](int x, int) { return x < 300 ? 0 : 1; }, 1));
    // 8 x 6 inches at 96 units per inch; its left quarter painted blue.
    folder.Add(L"b.wmf", test::PlaceableWmfBytes(768, 576, 96, { { 0, 0, 192, 576, 0x0000FF } }));
    SaverProcess saver(folder.saver.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);

    const int gifLeft = (screen.width - 600) / 2, gifTop = (screen.height - 400) / 2;
    const std::optional<ScreenPixels> gif = WaitForScreen(
        [&](const ScreenPixels& shot) { return shot.At(gifLeft + 5, gifTop + 5) == 0xFF0000u; }, ChangeTimeoutMs);
    ASSERT_TRUE(gif) << "the GIF never showed";
    EXPECT_EQ(gif->At(gifLeft, gifTop), 0xFF0000u);
    EXPECT_EQ(gif->At(gifLeft + 299, gifTop + 399), 0xFF0000u);
    EXPECT_EQ(gif->At(gifLeft + 300, gifTop), WindowColour()) << "the transparent half";
    EXPECT_EQ(gif->At(gifLeft + 599, gifTop + 399), WindowColour());
    EXPECT_EQ(gif->At(gifLeft - 1, gifTop), 0u) << "black around it";
    EXPECT_EQ(gif->At(gifLeft + 600, gifTop + 399), 0u);

    const win32::WindowDc screenDc { nullptr };
    const int dpiX = GetDeviceCaps(screenDc.Get(), LOGPIXELSX);
    const int dpiY = GetDeviceCaps(screenDc.Get(), LOGPIXELSY);
    const int wmfWidth = 8 * dpiX, wmfHeight = 6 * dpiY;
    const int wmfLeft = (screen.width - wmfWidth) / 2, wmfTop = (screen.height - wmfHeight) / 2;
    const std::optional<ScreenPixels> wmf = WaitForScreen(
        [&](const ScreenPixels& shot) { return shot.At(wmfLeft + 20, wmfTop + 20) == 0x0000FFu; }, ChangeTimeoutMs);
    ASSERT_TRUE(wmf) << "the metafile never showed";
    EXPECT_EQ(wmf->At(wmfLeft + 2, wmfTop + wmfHeight - 3), 0x0000FFu);
    EXPECT_EQ(wmf->At(wmfLeft + wmfWidth / 4 + 4, wmfTop + 3), WindowColour()) << "the unpainted part";
    EXPECT_EQ(wmf->At(wmfLeft + wmfWidth - 1, wmfTop + wmfHeight - 1), WindowColour());
    EXPECT_EQ(wmf->At(wmfLeft + wmfWidth, wmfTop + wmfHeight - 1), 0u) << "black around it";
    End(saver);
}

// The picture shown at the left edge half-way down, or -1 for black, watched until
// `count` changes have been seen; the time of each first sight. Black
// before the first picture is passed over when the first picture is not
// black: the window may show before its first paint.
struct Sighting {
    int picture;
    ULONGLONG atMs;
};

std::vector<Sighting> WatchCorner(std::size_t count, DWORD timeoutMs, bool startsBlack)
{
    std::vector<Sighting> seen;
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (seen.size() < count && GetTickCount64() < end) {
        const ScreenPixels shot = CaptureScreen();
        // A look with the travelling cube over the watched pixel tells nothing.
        if (!OutsideCube(FindCube(shot), 5, shot.Height / 2)) {
            Sleep(20);
            continue;
        }
        const std::uint32_t pixel = shot.At(5, shot.Height / 2);
        const int picture = Decode(pixel).picture;
        if (seen.empty() && picture == -1 && !startsBlack) {
            Sleep(20);
            continue;
        }
        if (seen.empty() || seen.back().picture != picture)
            seen.push_back({ picture, GetTickCount64() });
        Sleep(40);
    }
    return seen;
}

std::string Pictures(const std::vector<Sighting>& seen)
{
    std::string text;
    for (const Sighting& s : seen)
        text += std::to_string(s.picture) + " ";
    return text;
}

TEST_F(Background, ASettingsFileWithCarriageReturnLineEndsShowsItsFolder)
{
    // The same settings as every slideshow here, saved with a lone CR after
    // each line, as some editors and transfers leave them.
    SlideshowFolder folder(1, 60);
    folder.Add(L"p0.bmp", CodedBmp(0, 400, 300));
    const std::string ini = test::SlideshowSettings(Narrow(folder.pictures), 1, 60, test::LineEnd::Cr).Bytes();
    ASSERT_EQ(ini.find('\n'), std::string::npos);
    WriteBytes(folder.saver.File(L"Vantrel.ini"), ini);

    SaverProcess saver(folder.saver.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    EXPECT_TRUE(WaitForScreen(ShowsPictureAt(0, 5, 5), ChangeTimeoutMs)) << "the folder's picture never showed";
    End(saver);
}

TEST_F(Background, TheSlideshowWalksTheListInOrderEveryInterval)
{
    SlideshowFolder folder(1, 2);
    for (int picture = 0; picture < 3; ++picture)
        folder.Add(L"p" + std::to_wstring(picture) + L".bmp", CodedBmp(picture, 400, 300));
    SaverProcess saver(folder.saver.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    const std::vector<Sighting> seen = WatchCorner(4, 12000, false);
    ASSERT_EQ(Pictures(seen), "0 1 2 0 ") << "entries 1, 2, 3, then 1 again";
    for (std::size_t i = 2; i < seen.size(); ++i) {
        const ULONGLONG gap = seen[i].atMs - seen[i - 1].atMs;
        EXPECT_GE(gap, 1500u) << "change " << i;
        EXPECT_LE(gap, 3500u) << "change " << i;
    }
    EXPECT_LE(seen[1].atMs - seen[0].atMs, 3500u);
    End(saver);
}

TEST_F(Background, EmptyCutAndVanishedPicturesNeverStopTheSlideshow)
{
    SlideshowFolder folder(1, 1);
    const std::string jpeg = ReadBytes(SampleJpeg);
    ASSERT_GT(jpeg.size(), 2000u);
    folder.Add(L"a-empty.jpg", "");
    folder.Add(L"b.bmp", CodedBmp(0, 400, 300));
    folder.Add(L"c-cut.jpg", jpeg.substr(0, jpeg.size() * 3 / 4));
    folder.Add(L"d-vanishing.bmp", CodedBmp(2, 400, 300));
    folder.Add(L"e.bmp", CodedBmp(1, 400, 300));
    SaverProcess saver(folder.saver.Program(), L"/s");
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    // The list was made at start-up; the file goes before its turn.
    ASSERT_TRUE(DeleteFileW(folder.Picture(L"d-vanishing.bmp").c_str()));
    // The whole screen but the cube is black until b comes: not the sample.
    Sleep(250);
    const ScreenPixels start = CaptureScreen();
    const CubePlace cube = FindCube(start);
    EXPECT_TRUE(cube.Found) << "the ball's highlight is on the screen";
    int lit = 0;
    for (int y = 0; y < start.Height; ++y)
        for (int x = 0; x < start.Width; ++x)
            lit += OutsideCube(cube, x, y) && start.At(x, y) != 0;
    EXPECT_EQ(lit, 0) << "a failed first picture leaves black";

    // The empty first entry leaves black (never the sample); b follows, stays
    // through the two failing changes, then e; the empty entry fails again
    // and b comes round.
    const std::vector<Sighting> seen = WatchCorner(4, 14000, true);
    ASSERT_EQ(Pictures(seen), "-1 0 1 0 ");
    const ULONGLONG bShown = seen[2].atMs - seen[1].atMs;
    EXPECT_GE(bShown, 2500u) << "b stays while c and d fail";
    EXPECT_LE(bShown, 5000u);
    const ULONGLONG eShown = seen[3].atMs - seen[2].atMs;
    EXPECT_GE(eShown, 1500u) << "e stays while a fails";
    EXPECT_LE(eShown, 4000u);
    End(saver);
}

}
}
