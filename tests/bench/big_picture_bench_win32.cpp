// Big photos in the real Vantrel.scr /s on the screen it runs on (scripts/bench
// gives it 1024 x 768): for a 12, a 48 and a 100 Mpx JPEG and a 100 Mpx
// bitmap, each the only picture of its folder, fitted and at natural size,
// how long the saver takes from its start to its window and to the picture
// on the screen, and the memory it holds while it shows the picture (once
// the decode of the next change's picture has finished) and at its peak.
// Beside each, in the same run, the platform's own decode of the same file
// row by row (row_decode_win32), and the saver with the built-in sample,
// the baseline. Times are given as multiples of that decode, memory as
// multiples of one screen-sized image and of the decode's peak, against the
// goals for the 100 Mpx JPEG. The pictures are made by scripts/bench, each
// in a folder of its own under the one VANTREL_BENCH_PICTURES names.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "bench/platform_decode.h"
#include "bench_clock.h"
#include "e2e/saver_driver.h"
#include "support/settings_file_builder.h"
#include "support/test_files.h"

namespace {

using namespace vantrel;
using bench::Decode;
using bench::PlatformDecode;
using bench::Seconds;

PROCESS_MEMORY_COUNTERS MemoryOf(DWORD id)
{
    PROCESS_MEMORY_COUNTERS counters {};
    counters.cb = sizeof(counters);
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
    if (process) {
        K32GetProcessMemoryInfo(process, &counters, sizeof(counters));
        CloseHandle(process);
    }
    return counters;
}

double CpuSecondsOf(DWORD id)
{
    FILETIME created, exited, kernel, user;
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, id);
    double seconds = 0;
    if (process && GetProcessTimes(process, &created, &exited, &kernel, &user)) {
        auto value
            = [](FILETIME t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 1e7; };
        seconds = value(kernel) + value(user);
    }
    if (process)
        CloseHandle(process);
    return seconds;
}

// Waits until the process has used less than a fifth of a core over half a
// second (its frames alone), the decode ahead done, and at least minimumS
// (Wine counts a worker's time late, if at all); at most timeoutS.
void WaitUntilIdle(DWORD id, double minimumS, double timeoutS)
{
    Sleep(static_cast<DWORD>(minimumS * 1000));
    const double end = Seconds() + timeoutS;
    double last = CpuSecondsOf(id);
    while (Seconds() < end) {
        Sleep(500);
        const double now = CpuSecondsOf(id);
        if (now - last < 0.1)
            return;
        last = now;
    }
}

// Whether the screen shows a picture: most points of a grid away from the
// middle (where the cube turns) are not black.
bool PictureShown()
{
    const e2e::ScreenPixels shot = e2e::CaptureScreen();
    int lit = 0, points = 0;
    for (int gy = 1; gy < 12; ++gy)
        for (int gx = 1; gx < 16; ++gx) {
            const int x = shot.Width * gx / 16;
            const int y = shot.Height * gy / 12;
            if (std::abs(x - shot.Width / 2) < 160 && std::abs(y - shot.Height / 2) < 160)
                continue;
            ++points;
            lit += shot.At(x, y) != 0;
        }
    return lit * 10 >= points * 9;
}

struct Run {
    double windowS = -1;
    double shownS = -1;
    double residentMb = 0;
    double peakMb = 0;
};

// Vantrel.scr /s from a folder of its own, its settings showing `pictures`
// (none: no settings file, the sample). Without seeing a picture on the
// screen (a dark one), the saver is given its decode and then measured.
Run RunSaver(const std::wstring& pictures, int sizeMode, double decodeS, bool seesPicture = true)
{
    e2e::SaverFolder folder;
    if (!pictures.empty()) {
        const std::string settings = test::SlideshowSettings(test::Narrow(pictures), sizeMode, 60).Bytes();
        test::WriteBytes(folder.File(L"Vantrel.ini"), settings);
    }
    Run run;
    const double start = Seconds();
    e2e::SaverProcess saver(folder.Program(), L"/s");
    if (!e2e::WaitForWindow(e2e::SaverTitle, 30000))
        return run;
    run.windowS = Seconds() - start;
    if (!pictures.empty() && seesPicture) {
        while (Seconds() - start < 60 && !PictureShown())
            Sleep(10);
        if (!PictureShown())
            return run;
    }
    if (!seesPicture)
        Sleep(2000);
    run.shownS = Seconds() - start;
    // The next change's picture, the same one, decoded ahead meanwhile.
    WaitUntilIdle(saver.Id(), 2 * decodeS + 1, 60);
    const PROCESS_MEMORY_COUNTERS memory = MemoryOf(saver.Id());
    run.residentMb = memory.WorkingSetSize / 1e6;
    run.peakMb = memory.PeakWorkingSetSize / 1e6;
    return run;
}

// A bitmap of 1 KB whose header declares 10000 x 10000 pixels of 8-bit runs:
// a few runs, then the picture's end.
std::string RunLengthBomb()
{
    std::string out = "BM";
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    std::string codes;
    for (int i = 0; i < 8; ++i)
        codes += std::string("\xff\x07", 2);
    codes += std::string("\0\x01", 2);
    const std::uint32_t offBits = 14 + 40 + 256 * 4;
    put(offBits + static_cast<std::uint32_t>(codes.size()), 4);
    put(0, 4);
    put(offBits, 4);
    for (const std::uint32_t field : { 40u, 10000u, 10000u })
        put(field, 4);
    put(1, 2);
    put(8, 2);
    for (const std::uint32_t field : { 1u, static_cast<std::uint32_t>(codes.size()), 2835u, 2835u, 0u, 0u })
        put(field, 4);
    for (std::uint32_t i = 0; i < 256; ++i)
        put(i * 0x010101u, 4);
    return out + codes;
}

}

int main()
{
    const char* folder = std::getenv("VANTREL_BENCH_PICTURES");
    if (!folder) {
        std::printf("VANTREL_BENCH_PICTURES is not set (scripts/bench sets it): no figures\n");
        return 0;
    }
    const std::string root = folder;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const double screenMb = width * 4.0 * height / 1e6;

    const Run sample = RunSaver(L"", 1, 0);
    std::printf("Big pictures on %d x %d (one screen-sized image %.1f MB). Baseline, the saver with the sample:\n"
                "  window %.2f s, resident %.1f MB, peak %.1f MB\n",
        width, height, screenMb, sample.windowS, sample.residentMb, sample.peakMb);
    std::printf("  %-14s %-7s %7s %7s %7s %8s %8s %9s %9s %9s %9s\n", "picture", "mode", "decode", "window", "shown",
        "shown/", "resident", "resident", "peak", "peak", "peak/");
    std::printf("  %-14s %-7s %7s %7s %7s %8s %8s %9s %9s %9s %9s\n", "", "", "s", "s", "s", "decode", "MB", "+screens",
        "MB", "+MB", "decode");

    const struct {
        const char* name;
        const char* file;
    } pictures[] = { { "12 Mpx JPEG", "12mpx\\picture.jpg" }, { "48 Mpx JPEG", "48mpx\\picture.jpg" },
        { "100 Mpx JPEG", "100mpx\\picture.jpg" }, { "100 Mpx bitmap", "100mpx-bmp\\picture.bmp" } };
    for (const auto& picture : pictures) {
        const std::wstring file = test::Widen(root + "\\" + picture.file);
        const std::wstring pictureFolder = file.substr(0, file.find_last_of(L'\\'));
        const std::optional<Decode> decode = PlatformDecode(file);
        for (const int sizeMode : { 1, 0 }) {
            const Run run = RunSaver(pictureFolder, sizeMode, decode ? decode->seconds : 3);
            const char* mode = sizeMode ? "fitted" : "natural";
            if (!decode || run.shownS < 0) {
                std::printf(
                    "  %-14s %-7s %s\n", picture.name, mode, !decode ? "the platform's decode failed" : "never shown");
                continue;
            }
            const double residentScreens = (run.residentMb - sample.residentMb) / screenMb;
            const double peakAbove = run.peakMb - sample.peakMb;
            std::printf("  %-14s %-7s %7.2f %7.2f %7.2f %8.2f %8.1f %9.1f %9.1f %9.1f %9.2f\n", picture.name, mode,
                decode->seconds, run.windowS, run.shownS, run.shownS / decode->seconds, run.residentMb, residentScreens,
                run.peakMb, peakAbove, peakAbove / decode->peakMb);
            if (std::string(picture.name) == "100 Mpx JPEG")
                std::printf(
                    "  %-14s %-7s goals: resident at most +8 screens (%s), peak at most 1.5 x the decode's (%s),\n"
                    "  %-14s %-7s shown within 1.5 x the decode + 0.5 s = %.2f s (%s)\n",
                    "", "", residentScreens <= 8 ? "met" : "NOT met",
                    peakAbove <= 1.5 * decode->peakMb ? "met" : "NOT met", "", "", 1.5 * decode->seconds + 0.5,
                    run.shownS <= 1.5 * decode->seconds + 0.5 ? "met" : "NOT met");
        }
        std::printf("  %-14s platform's row-by-row decode: %.2f s, peak +%.1f MB\n", "", decode ? decode->seconds : 0.0,
            decode ? decode->peakMb : 0.0);
    }

    // The hostile picture: what it costs beside the baseline.
    e2e::SaverFolder bombFolder;
    const std::wstring bombPictures = bombFolder.File(L"bomb");
    CreateDirectoryW(bombPictures.c_str(), nullptr);
    test::WriteBytes(bombPictures + L"\\bomb.bmp", RunLengthBomb());
    for (const int sizeMode : { 1, 0 }) {
        const Run run = RunSaver(bombPictures, sizeMode, 1, false);
        std::printf("  a %zu-byte bitmap of runs declaring 10000 x 10000, %s: resident +%.1f screens, peak +%.1f MB\n",
            RunLengthBomb().size(), sizeMode ? "fitted" : "natural", (run.residentMb - sample.residentMb) / screenMb,
            run.peakMb - sample.peakMb);
    }
    return 0;
}
