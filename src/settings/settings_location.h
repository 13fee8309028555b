// Where the settings file is kept. It is "Vantrel.ini" beside the program
// until a save finds that the program's folder takes no new file and this
// file cannot be written either, for lack of rights (a program folder such
// as the system folder, which only an administrator may write to): that save
// writes the per-user file "Vantrel\Vantrel.ini" in the user's roaming
// application-data folder instead, and from then on the per-user file is the
// one in use for that user. A read-only file in a folder the user may write
// to is kept as it is: the save fails.
#pragma once

#include <span>

#include "core/text.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "settings/profile.h"

namespace vantrel {

inline constexpr char16_t SettingsFileName[] = u"Vantrel.ini";
// The per-user file's folder in the user's application-data folder.
inline constexpr char16_t UserSettingsFolderName[] = u"Vantrel";

// Everything the settings routines need from the platform.
struct SettingsPlatform {
    FileSystem& Files;
    const TextCodec& Codec;
    // The folder that holds the program file.
    Text ProgramFolder;
    // The user's roaming application-data folder; empty when the platform
    // names none, and then the file beside the program is the only one.
    Text UserDataFolder {};

    ProfileAccess Profile() const { return { Files, Codec }; }
};

// The program folder followed by "\Vantrel.ini".
Text ProgramSettingsPath(const SettingsPlatform& platform);

// The user's data folder followed by "\Vantrel", and that followed by
// "\Vantrel.ini"; empty without a user's data folder.
Text UserSettingsFolder(const SettingsPlatform& platform);
Text UserSettingsPath(const SettingsPlatform& platform);

// The file in use, which the saver and the dialog read and a save writes
// first: the per-user file when it is there, otherwise the file beside the
// program (there or not).
Text SettingsFilePath(const SettingsPlatform& platform);

// How a save ended.
struct SettingsSave {
    bool Saved = false;
    // Saved: the file written. Not saved: the file in use, as it was.
    Text File;
    // Not saved after the file beside the program refused the write for
    // lack of rights: the per-user file, which could not be written either
    // and is as it was. Empty otherwise.
    Text UserFile;
    // Not saved because a file stands where the per-user file's folder was
    // to be made: that folder's path. Empty otherwise.
    Text FileInPlaceOfUserFolder;

    explicit operator bool() const { return Saved; }
};

// Stores the entries in section of the file in use in one replacement (see
// WriteIniValues). When that is the file beside the program and the platform
// refuses to write it for lack of rights where its folder takes no new file
// either (FileWrite::Denied), the per-user file is written instead, its
// folder made when missing, with the content the file beside the program
// would have had: its sections, keys and lines, in its encoding.
SettingsSave SaveProfileEntries(
    const SettingsPlatform& platform, TextView section, std::span<const ProfileEntry> entries);

}
