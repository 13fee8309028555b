// The folder pick's scan of 32767 pictures in the settings dialog of the
// real Vantrel.scr, against the start-up scan of the same folder
// (BuildImageList, run in this process just before each pick). The folder
// is chosen in the shell's folder browser; the time runs from the browser's
// OK to the full list. Every tenth of a second during the scan the count label
// is looked at (it climbs while the scan runs) and a size box is clicked,
// and the wait from the click to the box showing its new state on the
// screen is taken (the handler has run inside the scan and its change has
// been painted).
//
// Each figure is printed for the reference program given by
// VANTREL_REFERENCE_PROGRAM (a build of the code before the scan was paced
// by the clock; "before", one pick of 40 s or more) beside this build's
// Vantrel.scr ("after", three picks, taken together: the median times and
// ratio, every click), both measured in this run.
//
// VANTREL_SCAN_FOLDERS names a folder holding a sub-folder "32767".
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32_file_system.h"
#include "settings/folder_scan.h"

#include "bench/bench_clock.h"
#include "bench/bench_environment.h"
#include "e2e/dialog_driver.h"
#include "e2e/folder_browser_driver.h"

namespace {

using namespace vantrel::e2e;
using vantrel::bench::Environment;
using vantrel::bench::Median;
using vantrel::bench::Seconds;

constexpr int Files = 32767;
constexpr double ScanTimeoutSeconds = 600;

COLORREF ScreenPixel(POINT p)
{
    const HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

int ListCountNow(HWND list)
{
    DWORD_PTR count = 0;
    if (!SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 1000, &count))
        return -1;
    return static_cast<int>(count);
}

// The start-up scan of the folder, as the settings load runs it: the
// median of three.
double StartUpScan(const std::wstring& folder)
{
    vantrel::win32::Win32FileSystem files;
    vantrel::Settings settings;
    settings.ImageKinds = { 1, 1, 1, 1 };
    settings.ImageFolder = vantrel::Text(folder.begin(), folder.end());
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        const double start = Seconds();
        const vantrel::ImageList list = vantrel::BuildImageList(files, settings);
        times.push_back(Seconds() - start);
    }
    return Median(times);
}

struct PickScan {
    double startUp = 0; // the start-up scan just before, in seconds
    double total = -1;  // browser OK to the full list, in seconds
    std::vector<double> waits;
    int looks = 0;
    int countChanged = 0;
};

std::optional<PickScan> MeasurePick(const std::wstring& program, const std::wstring& pictures)
{
    PickScan result;
    result.startUp = StartUpScan(pictures);

    DialogSettings settings;
    settings.SizeMode = 1;
    settings.Program = program;
    OpenDialog dialog { settings };
    if (!dialog.window) {
        std::printf("the dialog did not appear\n");
        return std::nullopt;
    }
    const HWND list = ListBoxOf(dialog.window);

    const POINT folderButton
        = OnScreen(dialog.window, OnSettingsPanel(12 + 60, 260 + 10).x, OnSettingsPanel(12 + 60, 260 + 10).y);
    Press(folderButton.x, folderButton.y);
    Sleep(60);
    Release(folderButton.x, folderButton.y);
    const HWND browser = WaitForProcessDialog(ProcessOf(dialog.window), 20000);
    std::wstring trail;
    if (!browser || !SelectFolderInTree(browser, pictures, trail)) {
        std::printf("the folder could not be chosen in the browser\n");
        if (browser)
            PressDialogButton(browser, IDCANCEL);
        return std::nullopt;
    }

    // The two size boxes, clicked in turn; each shows yellow when chosen.
    const POINT sizeBoxes[2] = { OnScreen(dialog.window, OnSettingsPanel(326, 86).x, OnSettingsPanel(326, 86).y),
        OnScreen(dialog.window, OnSettingsPanel(398, 86).x, OnSettingsPanel(398, 86).y) };
    const COLORREF yellow = RGB(255, 255, 0);
    // PictureCount's inner area.
    const POINT countLabel = OnScreen(dialog.window, OnSettingsPanel(186, 266).x, OnSettingsPanel(186, 266).y);
    std::vector<std::uint32_t> countShown = CaptureArea(countLabel.x, countLabel.y, 37, 13).Pixels;

    PressDialogButton(browser, IDOK);
    const double start = Seconds();
    int next = 0;
    while (Seconds() - start < ScanTimeoutSeconds) {
        Sleep(100);
        if (ListCountNow(list) == Files) {
            result.total = Seconds() - start;
            break;
        }
        const std::vector<std::uint32_t> count = CaptureArea(countLabel.x, countLabel.y, 37, 13).Pixels;
        // A click on the box that is not chosen, then the wait until it shows yellow.
        const POINT box = sizeBoxes[next];
        next ^= 1;
        const double clicked = Seconds();
        Click(box.x, box.y);
        while (ScreenPixel(box) != yellow && Seconds() - clicked < 30)
            Sleep(1);
        const double seen = Seconds();
        // Looks and clicks after the scan had ended do not count.
        if (ListCountNow(list) == Files) {
            result.total = Seconds() - start;
            break;
        }
        ++result.looks;
        if (count != countShown)
            ++result.countChanged;
        countShown = count;
        result.waits.push_back(seen - clicked);
    }

    const POINT cancel = OnScreen(dialog.window, OnMainPanel(424 + 47, 340 + 10).x, OnMainPanel(424 + 47, 340 + 10).y);
    Click(cancel.x, cancel.y);
    dialog.process.WaitForExit(20000);
    if (result.total < 0) {
        std::printf("the scan did not end within %.0f s\n", ScanTimeoutSeconds);
        return std::nullopt;
    }
    return result;
}

}

int main()
{
    const std::wstring folders = Environment(L"VANTREL_SCAN_FOLDERS");
    if (folders.empty()) {
        std::printf("VANTREL_SCAN_FOLDERS is not set\n");
        return 1;
    }
    const std::wstring pictures = folders + L"\\" + std::to_wstring(Files);
    PrepareWineForDialogs();

    const std::wstring reference = Environment(L"VANTREL_REFERENCE_PROGRAM");
    std::optional<PickScan> before;
    if (reference.empty())
        std::printf("VANTREL_REFERENCE_PROGRAM is not set: no \"before\" figures\n");
    else
        before = MeasurePick(reference, pictures);
    std::vector<PickScan> picks;
    for (int i = 0; i < 3; ++i) {
        const std::optional<PickScan> pick = MeasurePick(L"", pictures);
        if (!pick)
            return 1;
        picks.push_back(*pick);
    }
    // The three picks as one: their median times and ratio, every click and look.
    std::optional<PickScan> after = PickScan {};
    std::vector<double> totals, startUps, ratios;
    for (const PickScan& pick : picks) {
        totals.push_back(pick.total);
        startUps.push_back(pick.startUp);
        ratios.push_back(pick.total / pick.startUp);
        after->waits.insert(after->waits.end(), pick.waits.begin(), pick.waits.end());
        after->looks += pick.looks;
        after->countChanged += pick.countChanged;
    }
    after->total = Median(totals);
    after->startUp = Median(startUps);
    const double afterRatio = Median(ratios);
    std::printf("after, each pick: full list after");
    for (const PickScan& pick : picks)
        std::printf(" %.2f s (start-up scan %.2f s)", pick.total, pick.startUp);
    std::printf("\n");

    const auto row = [&](const char* what, auto figure, const char* format) {
        std::printf("  %-52s", what);
        if (before)
            std::printf(format, figure(*before));
        else
            std::printf("%12s", "-");
        std::printf(format, figure(*after));
        std::printf("\n");
    };
    std::printf("Pick's scan of a folder of %d pictures                      before       after\n", Files);
    row("browser OK to full list (s)", [](const PickScan& p) { return p.total; }, "%12.2f");
    row("start-up scan of the same folder, just before (s)", [](const PickScan& p) { return p.startUp; }, "%12.2f");
    row(
        "pick's scan / start-up scan",
        [&](const PickScan& p) { return &p == &*after ? afterRatio : p.total / p.startUp; }, "%12.1f");
    row("clicks during the scan", [](const PickScan& p) { return static_cast<int>(p.waits.size()); }, "%12d");
    row(
        "click to its change on screen, median (ms)", [](const PickScan& p) { return 1000 * Median(p.waits); },
        "%12.1f");
    row(
        "click to its change on screen, longest (ms)",
        [](const PickScan& p) {
            return p.waits.empty() ? 0.0 : 1000 * *std::max_element(p.waits.begin(), p.waits.end());
        },
        "%12.1f");
    row("looks at the count label during the scan", [](const PickScan& p) { return p.looks; }, "%12d");
    row(
        "looks finding the count changed since the last (%)",
        [](const PickScan& p) { return p.looks ? 100.0 * p.countChanged / p.looks : 0.0; }, "%12.0f");
    return 0;
}
