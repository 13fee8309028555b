// The settings file of the running program: "Vantrel.ini" in the folder that
// holds the program file.
#pragma once

#include "core/main_module.h"
#include "settings/settings_file.h"

namespace vantrel::win32 {

// The folder of the running program's file, without a trailing backslash
// ("C:" for a drive root).
Text ProgramFolder();

// LoadSettings on the real files, with the settings file beside the program.
void LoadProgramSettings(MainModule& module, FolderScan scan);

// Writes the settings dialog's eight keys into the settings file beside the
// program in one replacement; false when the file was left as it was.
bool SaveProgramSettings(const SettingsValues& values);

}
