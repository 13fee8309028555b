// The saver and the settings dialog started side by side: the Windows
// implementations each needs first, then its window and form, then the start.
#include "app/win32/form_start.h"

#include <windows.h>

#include "app/win32/program_settings.h"
#include "app/win32/settings_window.h"
#include "dialog/dialog_messages.h"
#include "dialog/settings_form.h"
#include "platform/win32/com_apartment.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_shell_services.h"
#include "platform/win32/win32_text_codec.h"
#include "preview/preview_start.h"

namespace vantrel::win32 {

LoadedSaver LoadScreenForm(LoadedSettings settings, bool testRun)
{
    LoadedSaver saver;
    // The other monitors are covered first, so the saver window's
    // topmost placement puts it above their covers.
    saver.Monitors = std::make_unique<Win32MonitorList>();
    saver.Covers = std::make_unique<MonitorCovers>(*saver.Monitors, testRun);
    saver.Covers->Follow();
    auto window = std::make_unique<ScreenWindow>();
    auto form = std::make_unique<ScreenForm>(std::move(settings), *window, testRun);
    if (!window->Create(*form))
        return saver;
    // A display change covers the monitors there are then.
    window->FollowDisplaysWith(saver.Covers.get());
    saver.Window = std::move(window);
    saver.Form = std::move(form);
    saver.Form->Start();
    return saver;
}

void ShowSettingsFormModal(const Settings& settings)
{
    // COM on the dialog's thread, for the shell's folder browser.
    const ComApartment com { COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE };
    Win32FileSystem files;
    const Win32TextCodec codec;
    const SettingsPlatform settingsFiles = ProgramSettingsPlatform(files, codec);
    Win32ShellServices shell { ProgramTitle };
    SettingsWindow window;
    SettingsForm form(settings, window, shell, files, settingsFiles);
    if (!window.Create(form))
        return;
    shell.SetOwner(window.Handle());
    form.Start();
    window.RunModal();
}

LoadedPreview StartPreview(const Text& argumentText)
{
    LoadedPreview preview;
    preview.Window = std::make_unique<PreviewWindow>();
    preview.Form = std::make_unique<PreviewForm>(*preview.Window);
    preview.Window->Attach(*preview.Form);
    const TwipsPlacement placed = PreviewStartUp(argumentText, *preview.Window);
    preview.Window->WatchPane(ReadPaneHandle(argumentText), placed);
    return preview;
}

}
