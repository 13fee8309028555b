// The settings files of the running program: "Vantrel.ini" in the folder
// that holds the program file, and the per-user file in the user's roaming
// application-data folder (see settings_location.h for which is in use).
#pragma once

#include "settings/settings_file.h"

namespace vantrel::win32 {

// The folder of the running program's file, without a trailing backslash
// ("C:" for a drive root).
Text ProgramFolder();

// The settings routines' platform on these files and this codec: the
// program's folder and the user's roaming application-data folder.
SettingsPlatform ProgramSettingsPlatform(FileSystem& files, const TextCodec& codec);

// LoadSettings on the real files, from the settings file in use.
LoadedSettings LoadProgramSettings(FolderScan scan);

}
