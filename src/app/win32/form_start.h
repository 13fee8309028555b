// The start-ups of the saver, the settings dialog and the preview: each
// makes the Windows implementations it needs, its window and its form, and
// keeps them (or hands them to the message loop); a window is given its form.
#pragma once

#include <memory>

#include "app/win32/cover_window.h"
#include "app/win32/preview_window.h"
#include "app/win32/screen_window.h"
#include "platform/win32/win32_monitors.h"
#include "preview/preview_form.h"
#include "saver/screen_form.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace vantrel::win32 {

// The saver once loaded: its window and ScreenForm, and the covers of the
// other monitors, kept while the program's message loop runs.
struct LoadedSaver {
    std::unique_ptr<Win32MonitorList> Monitors;
    std::unique_ptr<ScreenWindow> Window; // null when the window could not be made
    std::unique_ptr<ScreenForm> Form;
    // Last, so that they go first when the program ends.
    std::unique_ptr<MonitorCovers> Covers;
};

// Covers the other monitors, makes the saver window and ScreenForm with the
// settings and pictures a load gave, and starts the form; returns them for
// the message loop to run.
LoadedSaver LoadScreenForm(LoadedSettings settings, bool testRun);

// Makes COM on the thread, the files, the text codec, the shell's services,
// the dialog's window and SettingsForm over the settings read at start (the
// form lists their folder itself), and shows the form modally; returns when
// the dialog has closed.
void ShowSettingsFormModal(const Settings& settings);

// The preview once started: its window and PreviewForm, kept while the
// message loop runs.
struct LoadedPreview {
    std::unique_ptr<PreviewWindow> Window;
    std::unique_ptr<PreviewForm> Form;
};

// Makes the preview window and PreviewForm and runs the preview's start-up
// with the argument text, the window then following the pane's size;
// returns them for the message loop to run.
LoadedPreview StartPreview(const Text& argumentText);

}
