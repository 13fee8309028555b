// The running program's settings files ("Vantrel.ini" beside the program
// file, the per-user file in the user's roaming folder) and their load.
#pragma once

#include "settings/settings_file.h"

namespace vantrel::win32 {

// The folder of the running program's file, without a trailing backslash
// ("C:" for a drive root).
Text ProgramFolder();

// The settings routines' platform on these files and this codec: the
// program's folder and the user's roaming application-data folder (see
// settings_location.h for which of the two files is in use).
SettingsPlatform ProgramSettingsPlatform(FileSystem& files, const TextCodec& codec);

// LoadSettings on the real files, from the settings file in use.
LoadedSettings LoadProgramSettings(FolderScan scan);

}
