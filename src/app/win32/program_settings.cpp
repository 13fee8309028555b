// The running program's folder and settings platform, and the load of its
// settings from the real files.
#include "app/win32/program_settings.h"

#include <windows.h>

#include <vector>

#include "platform/win32/known_folders.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_text_codec.h"
#include "settings/picture_paths.h"

namespace vantrel::win32 {

// Finds the folder of the running program's file, pairs it with the roaming folder as the settings
// platform, and loads the settings through a file system and codec that exist for that one load.
Text ProgramFolder()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        // A path that does not fit is cut and its length given as the whole buffer size, so only a
        // smaller length proves it complete: 260 of 260 doubles the buffer to 520.
        if (length < buffer.size())
            return ParentPath(FromWide(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
}

SettingsPlatform ProgramSettingsPlatform(FileSystem& files, const TextCodec& codec)
{
    return { files, codec, ProgramFolder(), RoamingAppDataFolder() };
}

LoadedSettings LoadProgramSettings(FolderScan scan)
{
    Win32FileSystem files;
    const Win32TextCodec codec;
    return LoadSettings(ProgramSettingsPlatform(files, codec), scan);
}

}
