// The program's entry point on Windows: reads the argument text, lets Main
// choose the mode, and runs the message loop while a window of the program
// is loaded.
#include <windows.h>

#include <memory>

#include "preview/preview_form.h"
#include "preview/preview_start.h"
#include "app/start_mode.h"
#include "app/win32/cover_window.h"
#include "app/win32/preview_window.h"
#include "app/win32/program_settings.h"
#include "app/win32/screen_window.h"
#include "app/win32/settings_window.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_monitors.h"
#include "saver/screen_form.h"

namespace {

using namespace vantrel;

class WindowsStartHost final : public StartHost {
public:
    bool HasWindow() const { return m_screenWindow != nullptr || (m_previewWindow && m_previewWindow->Handle()); }

    bool WindowExists(const char16_t* title) override { return FindWindowW(nullptr, win32::Wide(title)) != nullptr; }

    void StartPreview(const Text& argumentText) override
    {
        m_previewWindow = std::make_unique<win32::PreviewWindow>();
        m_previewForm = std::make_unique<PreviewForm>(*m_previewWindow);
        m_previewWindow->Attach(*m_previewForm);
        PreviewStartUp(argumentText, *m_previewWindow);
    }

    LoadedSettings LoadSettings(FolderScan scan) override { return win32::LoadProgramSettings(scan); }

    void ShowSettingsFormModal(const Settings& settings) override { win32::ShowSettingsFormModal(settings); }

    void HideCursor() override { ShowCursor(FALSE); }

    void LoadScreenForm(LoadedSettings settings, bool testRun) override
    {
        // The other monitors are covered first, so the saver window's
        // topmost placement puts it above their covers.
        win32::Win32MonitorList monitors;
        m_covers = win32::CoverOtherMonitors(monitors, testRun);
        auto window = std::make_unique<win32::ScreenWindow>();
        auto form = std::make_unique<ScreenForm>(std::move(settings), *window, testRun);
        if (!window->Create(*form))
            return;
        m_screenWindow = std::move(window);
        m_screenForm = std::move(form);
        m_screenForm->Start();
    }

    void EndProgram() override { ExitProcess(0); }

private:
    std::unique_ptr<win32::ScreenWindow> m_screenWindow;
    std::unique_ptr<ScreenForm> m_screenForm;
    std::vector<std::unique_ptr<win32::CoverWindow>> m_covers;

    std::unique_ptr<win32::PreviewWindow> m_previewWindow;
    std::unique_ptr<PreviewForm> m_previewForm;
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
