// Start-up: the argument text, the mode letter and the order in which Main
// hands over to the window of the chosen mode.
#pragma once

#include "core/text.h"
#include "settings/settings_file.h"

namespace vantrel {

inline constexpr char16_t SettingsFormTitle[] = u"Vantrelの設定";

// The part of a process command line after the program's path (quoted or
// not) and the blanks after it.
Text ArgumentTextFromCommandLine(TextView commandLine);

// The second character upper-cased; 0 when the text is shorter than that.
char16_t ModeLetter(TextView argumentText);

// What Main relies on from the platform and from the other subsystems.
class StartHost {
public:
    virtual ~StartHost() = default;
    virtual bool WindowExists(const char16_t* title) noexcept = 0;
    virtual void StartPreview(const Text& argumentText) = 0;
    // The settings, and the image list unless scan says to skip it.
    virtual LoadedSettings LoadSettings(FolderScan scan) = 0;
    virtual void ShowSettingsFormModal(const Settings& settings) = 0;
    virtual void HideCursor() noexcept = 0;
    virtual void LoadScreenForm(LoadedSettings settings, bool testRun) = 0;
    // Ends the program at once; in the product this does not return.
    virtual void EndProgram() noexcept = 0;
};

void Main(const Text& argumentText, StartHost& host);

}
