// The program's entry point on Windows: Main chooses the mode from the
// argument text, then the message loop runs while a window is loaded.
#include <windows.h>

#include <memory>

#include "app/start_mode.h"
#include "app/win32/form_start.h"
#include "app/win32/program_settings.h"
#include "platform/win32/wide_text.h"

namespace {

using namespace vantrel;

class WindowsStartHost final : public StartHost {
public:
    bool HasWindow() const { return m_saver.Window != nullptr || (m_preview.Window && m_preview.Window->Handle()); }

    bool WindowExists(const char16_t* title) noexcept override
    {
        return FindWindowW(nullptr, win32::Wide(title)) != nullptr;
    }

    void StartPreview(const Text& argumentText) override { m_preview = win32::StartPreview(argumentText); }

    LoadedSettings LoadSettings(FolderScan scan) override { return win32::LoadProgramSettings(scan); }

    void ShowSettingsFormModal(const Settings& settings) override { win32::ShowSettingsFormModal(settings); }

    void HideCursor() noexcept override { ShowCursor(FALSE); }

    void LoadScreenForm(LoadedSettings settings, bool testRun) override
    {
        m_saver = win32::LoadScreenForm(std::move(settings), testRun);
    }

    void EndProgram() noexcept override { ExitProcess(0); }

private:
    win32::LoadedSaver m_saver;
    win32::LoadedPreview m_preview;
};

}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Before anything can load a library by name: only the system folder is
    // searched, so a DLL planted beside the program (in a downloads folder,
    // say) is never picked up in place of a system one.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    static WindowsStartHost host;
    Main(ArgumentTextFromCommandLine(win32::FromWide(GetCommandLineW())), host);
    if (!host.HasWindow())
        return 0;

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
