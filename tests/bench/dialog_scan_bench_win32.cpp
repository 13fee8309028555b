// The folder pick's scan of 32767 pictures in the settings dialog of the
// real Vantrel.scr: the folder is chosen in the shell's folder browser, and
// the scan runs the event pump after every file found. Prints the time from
// the browser's OK to the full list, and, for clicks on a size box made
// every quarter second during the scan, the wait from the click to the box
// showing its new state on the screen (the handler has run and its change
// has been painted).
//
// VANTREL_SCAN_FOLDERS names a folder holding a sub-folder "32767".
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "dialog_driver.h"
#include "folder_browser_driver.h"

namespace {

using namespace vantrel::e2e;
using vantrel::bench::Seconds;

constexpr int Files = 32767;
constexpr DWORD ScanTimeoutMs = 600000;

std::wstring Environment(const wchar_t* name)
{
    wchar_t value[1024] {};
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    return length > 0 && length < 1024 ? std::wstring(value, length) : std::wstring();
}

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

    DialogSettings settings;
    settings.SizeMode = 1;
    OpenDialog dialog { settings };
    if (!dialog.window) {
        std::printf("the dialog did not appear\n");
        return 1;
    }
    const HWND list = ListBoxOf(dialog.window);

    const POINT folderButton = OnScreen(dialog.window, OnPic1(12 + 60, 260 + 10).x, OnPic1(12 + 60, 260 + 10).y);
    Press(folderButton.x, folderButton.y);
    Sleep(60);
    Release(folderButton.x, folderButton.y);
    const HWND browser = WaitForProcessDialog(ProcessOf(dialog.window), 20000);
    std::wstring trail;
    if (!browser || !SelectFolderInTree(browser, pictures, trail)) {
        std::printf("the folder could not be chosen in the browser\n");
        if (browser)
            PressDialogButton(browser, IDCANCEL);
        return 1;
    }

    // The two size boxes, clicked in turn; each shows yellow when chosen.
    const POINT sizeBoxes[2] = { OnScreen(dialog.window, OnPic1(326, 86).x, OnPic1(326, 86).y),
        OnScreen(dialog.window, OnPic1(398, 86).x, OnPic1(398, 86).y) };
    const COLORREF yellow = RGB(255, 255, 0);

    PressDialogButton(browser, IDOK);
    const double start = Seconds();
    std::vector<double> waits;
    int next = 0;
    double total = -1;
    while (Seconds() - start < ScanTimeoutMs / 1000.0) {
        Sleep(250);
        if (ListCountNow(list) == Files) {
            total = Seconds() - start;
            break;
        }
        // A click on the box that is not chosen, then the wait until it shows yellow.
        const POINT box = sizeBoxes[next];
        next ^= 1;
        const double clicked = Seconds();
        Click(box.x, box.y);
        while (ScreenPixel(box) != yellow && Seconds() - clicked < 30)
            Sleep(1);
        const double seen = Seconds();
        // Clicks that landed after the scan had ended do not count.
        if (ListCountNow(list) == Files) {
            total = Seconds() - start;
            break;
        }
        waits.push_back(seen - clicked);
    }
    if (total < 0) {
        std::printf("the scan did not end within %lu s\n", ScanTimeoutMs / 1000);
        return 1;
    }
    std::sort(waits.begin(), waits.end());
    std::printf("pick's scan of %d pictures, browser OK to full list: %.2f s (%.0f files/s)\n", Files, total,
        Files / total);
    if (!waits.empty())
        std::printf("clicks during the scan: %zu, click to its handler's change on screen: median %.1f ms, "
                    "longest %.1f ms\n",
            waits.size(), 1000 * waits[waits.size() / 2], 1000 * waits.back());

    const POINT cancel = OnScreen(dialog.window, OnPicC(424 + 47, 340 + 10).x, OnPicC(424 + 47, 340 + 10).y);
    Click(cancel.x, cancel.y);
    dialog.process.WaitForExit(20000);
    return 0;
}
