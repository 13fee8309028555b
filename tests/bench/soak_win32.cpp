// Soak run of the real Vantrel.scr: a slideshow changing every second over a
// folder of good pictures mixed with a zero-byte, a truncated and a misnamed
// file, a text file named as a picture and a bitmap header of 30000 x 30000
// pixels without pixels; while it runs, files are removed and put back, and
// good ones replaced by broken ones and back. Prints the saver's GDI and USER
// objects, handles and memory at the start and at the end, and every change
// of the picture seen on the screen.
//
//   soak_win32.exe [seconds]        (default 600)
//
// Under Wine (8 and 10), GetGuiResources and the handle count of
// GetProcessHandleCount are not implemented: the handle count is then taken from the system's
// handle table, USER objects are counted as the saver's windows, and the
// script that runs this (scripts/soak) reads the GDI count from Wine's own
// trace of its GDI handle table, at the marks this program writes to the
// standard error.
#include <windows.h>
#include <psapi.h>
#include <winternl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_clock.h"
#include "e2e/saver_driver.h"

#include "support/settings_file_builder.h"
#include "support/test_files.h"

namespace {

using namespace vantrel;
using bench::Seconds;

std::string Le16(unsigned v) { return { static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF) }; }
std::string Le32(unsigned v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

// A 24-bit bitmap file; with pixels false only its headers, which claim them.
std::string Bitmap(unsigned width, unsigned height, COLORREF colour, bool pixels = true)
{
    const unsigned row = (width * 3 + 3) & ~3u;
    const unsigned imageBytes = row * height;
    std::string bytes = "BM" + Le32(54 + imageBytes) + Le32(0) + Le32(54);
    bytes += Le32(40) + Le32(width) + Le32(height) + Le16(1) + Le16(24) + Le32(0) + Le32(imageBytes) + Le32(2835)
        + Le32(2835) + Le32(0) + Le32(0);
    if (pixels) {
        std::string line;
        for (unsigned x = 0; x < width; ++x) {
            line += static_cast<char>(GetBValue(colour));
            line += static_cast<char>(GetGValue(colour));
            line += static_cast<char>(GetRValue(colour));
        }
        line.resize(row, '\0');
        for (unsigned y = 0; y < height; ++y)
            bytes += line;
    }
    return bytes;
}

// The settings of the run: every kind on, fitted, a change every second, no
// sample picture.
std::string SoakSettings(const std::wstring& folder)
{
    std::string path;
    for (wchar_t c : folder)
        path += static_cast<char>(c); // a temporary folder's path is ASCII
    return test::SlideshowSettings(path, 1, 1).Bytes();
}

struct Figures {
    DWORD GdiObjects = 0;
    DWORD UserObjects = 0;
    DWORD Handles = 0;
    SIZE_T PrivateBytes = 0;
    SIZE_T WorkingSet = 0;
    bool Measured = false; // GetGuiResources answered
};

// The process's entries of the system handle table (Wine keeps one).
DWORD HandlesInSystemTable(DWORD processId)
{
    struct Entry {
        USHORT ProcessId;
        USHORT CreatorBackTraceIndex;
        UCHAR ObjectType;
        UCHAR Attributes;
        USHORT Handle;
        PVOID Object;
        ULONG Access;
    };
    using Query = NTSTATUS(NTAPI*)(ULONG, PVOID, ULONG, PULONG);
    auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    if (!query)
        return 0;
    std::vector<unsigned char> buffer(1 << 22);
    ULONG length = 0;
    constexpr ULONG SystemHandleInformation = 16;
    if (query(SystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &length) != 0)
        return 0;
    const ULONG count = *reinterpret_cast<const ULONG*>(buffer.data());
    const auto* entries = reinterpret_cast<const Entry*>(buffer.data() + sizeof(ULONG_PTR));
    DWORD mine = 0;
    for (ULONG i = 0; i < count && sizeof(ULONG_PTR) + (i + 1) * sizeof(Entry) <= buffer.size(); ++i)
        mine += entries[i].ProcessId == static_cast<USHORT>(processId);
    return mine;
}

struct WindowCount {
    DWORD ProcessId;
    DWORD Windows;
};

BOOL CALLBACK CountWindow(HWND window, LPARAM data)
{
    auto& count = *reinterpret_cast<WindowCount*>(data);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == count.ProcessId) {
        ++count.Windows;
        EnumChildWindows(window, &CountWindow, data);
    }
    return TRUE;
}

Figures Measure(HANDLE process, DWORD processId)
{
    Figures figures;
    figures.GdiObjects = GetGuiResources(process, GR_GDIOBJECTS);
    figures.UserObjects = GetGuiResources(process, GR_USEROBJECTS);
    figures.Measured = figures.GdiObjects != 0 || figures.UserObjects != 0;
    if (!figures.Measured) {
        WindowCount count { processId, 0 };
        EnumWindows(&CountWindow, reinterpret_cast<LPARAM>(&count));
        figures.UserObjects = count.Windows;
    }
    if (!GetProcessHandleCount(process, &figures.Handles) || figures.Handles == 0)
        figures.Handles = HandlesInSystemTable(processId);
    PROCESS_MEMORY_COUNTERS_EX memory {};
    memory.cb = sizeof(memory);
    if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory))) {
        figures.PrivateBytes = memory.PrivateUsage;
        figures.WorkingSet = memory.WorkingSetSize;
    }
    return figures;
}

void Print(const char* when, const Figures& f, DWORD processId)
{
    std::printf(
        "%-5s GDI objects %s%lu, USER objects %s%lu, handles %lu, private memory %.1f MiB, working set %.1f MiB\n",
        when, f.Measured ? "" : "(Wine: see the trace) ", f.GdiObjects, f.Measured ? "" : "(windows) ", f.UserObjects,
        f.Handles, f.PrivateBytes / 1048576.0, f.WorkingSet / 1048576.0);
    std::fflush(stdout);
    // The mark for the script that reads Wine's GDI trace.
    std::fprintf(stderr, "vantrel-soak-mark %s %04lx\n", when, processId);
    std::fflush(stderr);
}

// The good pictures' colours, and black.
const char* ColourName(std::uint32_t pixel)
{
    struct Known {
        const char* name;
        int r, g, b;
    };
    static const Known known[] = { { "red (a_red.bmp)", 220, 30, 30 }, { "green (c_green.bmp)", 30, 200, 60 },
        { "blue (e_blue.bmp)", 40, 60, 220 }, { "yellow (f_misnamed.gif or i_yellow.bmp)", 230, 210, 40 },
        { "black", 0, 0, 0 } };
    const int r = (pixel >> 16) & 0xFF;
    const int g = (pixel >> 8) & 0xFF;
    const int b = pixel & 0xFF;
    for (const Known& k : known)
        if (std::abs(r - k.r) <= 8 && std::abs(g - k.g) <= 8 && std::abs(b - k.b) <= 8)
            return k.name;
    return "";
}

struct PictureFile {
    const wchar_t* Name;
    std::string Good;   // what it holds while it is in place
    std::string Broken; // what replaces it for a while (empty: it is removed)
};

}

int main(int argc, char** argv)
{
    const double runSeconds = argc > 1 ? std::atof(argv[1]) : 600;
    e2e::SaverFolder folder;
    const std::wstring pictures = folder.File(L"pictures");
    CreateDirectoryW(pictures.c_str(), nullptr);

    const std::string red = Bitmap(320, 240, RGB(220, 30, 30));
    const std::string green = Bitmap(240, 320, RGB(30, 200, 60));
    const std::string blue = Bitmap(400, 300, RGB(40, 60, 220));
    const std::string yellow = Bitmap(300, 300, RGB(230, 210, 40));
    std::vector<PictureFile> files {
        { L"a_red.bmp", red, "" },
        { L"b_empty.jpg", "", "" },
        { L"c_green.bmp", green, green.substr(0, green.size() / 3) },
        { L"d_truncated.bmp", blue.substr(0, 54 + 1000), "" },
        { L"e_blue.bmp", blue, "" },
        { L"f_misnamed.gif", yellow, "" },
        { L"g_text.jpg", "This is not a picture.\r\n", "" },
        { L"h_huge.bmp", Bitmap(30000, 30000, 0, false), "" },
        { L"i_yellow.bmp", yellow, Bitmap(30000, 30000, 0, false) },
    };
    for (const PictureFile& file : files)
        test::WriteBytes(pictures + L"\\" + file.Name, file.Good);
    test::WriteBytes(folder.File(L"Vantrel.ini"), SoakSettings(pictures));

    e2e::MoveMouse(5, 5);
    Sleep(200);
    e2e::SaverProcess saver(folder.Program(), L"/s");
    HWND window = e2e::WaitForWindow(e2e::SaverTitle, e2e::StartTimeoutMs);
    if (!window) {
        std::printf("The saver window did not appear.\n");
        return 1;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    Sleep(3000);
    std::printf("Soak: %.0f s, slideshow every second over %zu files, saver process %04lx\n", runSeconds, files.size(),
        processId);
    const Figures start = Measure(process, processId);
    Print("start", start, processId);

    // Watch a point at the top of the screen, which every picture of the
    // folder covers once fitted; a colour counts once it has stayed for two
    // looks, so that the cube or the ball passing over the point is not
    // taken for a change. Act on one file every five seconds, in turn: away
    // (removed or broken), then back.
    const double begin = Seconds();
    const char* shown = "";
    const char* candidate = "";
    int looks = 0;
    int changes = 0;
    int actions = 0;
    double nextAction = begin + 5;
    std::size_t turn = 0;
    bool away = false;
    while (Seconds() - begin < runSeconds && saver.Running()) {
        const e2e::ScreenPixels point = e2e::CaptureArea(512, 8, 1, 1);
        const char* colour = point.Pixels.empty() ? "" : ColourName(point.Pixels[0]);
        looks = colour == candidate ? looks + 1 : 1;
        candidate = colour;
        if (looks == 2 && colour != shown && *colour) {
            shown = colour;
            ++changes;
            std::printf("%8.1f s  the screen shows %s\n", Seconds() - begin, shown);
        }
        if (Seconds() >= nextAction) {
            const PictureFile& file = files[turn % files.size()];
            const std::wstring path = pictures + L"\\" + file.Name;
            if (!away) {
                if (file.Broken.empty())
                    DeleteFileW(path.c_str());
                else
                    test::WriteBytes(path, file.Broken);
            } else {
                test::WriteBytes(path, file.Good);
                ++turn;
            }
            std::printf("%8.1f s  %ls %s\n", Seconds() - begin, file.Name,
                away ? "put back" : (file.Broken.empty() ? "removed" : "replaced by a broken file"));
            away = !away;
            ++actions;
            nextAction += 5;
        }
        Sleep(100);
    }
    const bool survived = saver.Running();
    const Figures end = Measure(process, processId);
    Print("end", end, processId);
    std::printf("Picture changes seen: %d; file actions: %d; the saver %s\n", changes, actions,
        survived ? "ran to the end" : "ENDED EARLY");
    std::printf("Change from start to end: handles %+ld, USER objects %+ld, private memory %+.1f MiB, working set "
                "%+.1f MiB\n",
        static_cast<long>(end.Handles) - static_cast<long>(start.Handles),
        static_cast<long>(end.UserObjects) - static_cast<long>(start.UserObjects),
        (static_cast<double>(end.PrivateBytes) - static_cast<double>(start.PrivateBytes)) / 1048576.0,
        (static_cast<double>(end.WorkingSet) - static_cast<double>(start.WorkingSet)) / 1048576.0);
    if (process)
        CloseHandle(process);
    e2e::Click(300, 200);
    saver.WaitForExit(3000);
    return survived ? 0 : 1;
}
