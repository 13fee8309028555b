// The saver as Vantrel.scr /s runs it: the settings of the program's
// folder, the window, the form and the message loop, until it is ended.
// With the argument "reference" the frame's event pump asks the queue for
// each kind of message even when nothing waits, as it did before it looked
// at the queue first: tests/bench/saver_cpu_share measures both from
// outside, beside the floor of an animation.
#include <windows.h>

#include <cwchar>
#include <utility>

#include "app/win32/program_settings.h"
#include "app/win32/screen_window.h"
#include "saver/screen_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int)
{
    using namespace vantrel;
    LoadedSettings settings = win32::LoadProgramSettings(FolderScan::Scan);
    ShowCursor(FALSE);
    win32::ScreenWindow window;
    window.SetQueueLookFirst(!(arguments && std::wcscmp(arguments, L"reference") == 0));
    ScreenForm form(std::move(settings), window, false);
    if (!window.Create(form))
        return 1;
    form.Start();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
