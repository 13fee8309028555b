// The saver as Vantrel.scr /s runs it: the settings of the program's
// folder, the window, the form and the message loop, until it is ended.
// With the argument "reference" the frame's event pump asks the queue for
// each kind of message even when nothing waits, as it did before it looked
// at the queue first; with "dark" the window is told, right after the load
// step, what the system tells it when the display goes off for power saving
// (and the display never comes back): tests/bench/saver_cpu_share measures
// each from outside, beside the floor of an animation and an idle program.
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <utility>

#include "app/win32/program_settings.h"
#include "app/win32/screen_window.h"
#include "app/win32/screen_window_options.h"
#include "saver/screen_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int)
{
    using namespace vantrel;
    LoadedSettings settings = win32::LoadProgramSettings(FolderScan::Scan);
    ShowCursor(FALSE);
    win32::ScreenWindow window(
        std::nullopt, { .QueueLookFirst = !(arguments && std::wcscmp(arguments, L"reference") == 0) });
    ScreenForm form(std::move(settings), window, false);
    if (!window.Create(form))
        return 1;
    form.Start();
    if (arguments && std::wcscmp(arguments, L"dark") == 0) {
        // The console display's state, off, as the system reports it.
        alignas(POWERBROADCAST_SETTING) unsigned char bytes[sizeof(POWERBROADCAST_SETTING) + sizeof(DWORD)] {};
        auto* report = reinterpret_cast<POWERBROADCAST_SETTING*>(bytes);
        report->PowerSetting = GUID_CONSOLE_DISPLAY_STATE;
        report->DataLength = sizeof(DWORD);
        const DWORD off = 0;
        std::memcpy(report->Data, &off, sizeof(off));
        SendMessageW(window.Handle(), WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(report));
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
