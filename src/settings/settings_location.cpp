// Which settings file is in use (beside the program or per user) and where
// a save writes.
#include "settings/settings_location.h"

#include <optional>
#include <string>

namespace vantrel {

namespace {

// A path whose attributes cannot be had counts as no file, and so does a folder.
bool IsFile(FileSystem& files, const Text& path)
{
    const std::optional<std::uint32_t> attributes = files.Attributes(path).Attributes;
    return attributes && !(*attributes & FileAttribute::Directory);
}

}

Text ProgramSettingsPath(const SettingsPlatform& platform) { return platform.ProgramFolder + u"\\" + SettingsFileName; }

Text UserSettingsFolder(const SettingsPlatform& platform)
{
    if (platform.UserDataFolder.empty())
        return {};
    return platform.UserDataFolder + u"\\" + UserSettingsFolderName;
}

// The empty folder is passed on as an empty path; otherwise the result would be "\Vantrel.ini", a
// path at the root of a drive.
Text UserSettingsPath(const SettingsPlatform& platform)
{
    const Text folder = UserSettingsFolder(platform);
    if (folder.empty())
        return {};
    return folder + u"\\" + SettingsFileName;
}

// Looked up afresh at each call, so a per-user file made by a save is found by the next read
// without any state kept here.
Text SettingsFilePath(const SettingsPlatform& platform)
{
    Text user = UserSettingsPath(platform);
    if (!user.empty() && IsFile(platform.Files, user))
        return user;
    return ProgramSettingsPath(platform);
}

SettingsSave SaveProfileEntries(
    const SettingsPlatform& platform, TextView section, std::span<const ProfileEntry> entries)
{
    const Text inUse = SettingsFilePath(platform);
    // The new content is made in full before anything is written; when it cannot be made, no file
    // is touched.
    const std::optional<std::string> content = ProfileWithEntries(platform.Profile(), section, entries, inUse);
    if (!content)
        return { false, inUse, {}, {} };
    const FileWrite written = platform.Files.ReplaceWholeFile(inUse, *content);
    if (written == FileWrite::Written)
        return { true, inUse, {}, {} };

    const Text user = UserSettingsPath(platform);
    // Only a denied write goes on to the per-user file. Past this line inUse is the file beside
    // the program, as a per-user file already in use has no further place to fall back to.
    if (written != FileWrite::Denied || user.empty() || inUse == user)
        return { false, inUse, {}, {} };
    // The user may not write beside the program: the per-user file takes
    // over, starting from what the file beside the program holds.
    const Text userFolder = UserSettingsFolder(platform);
    // Tested first so that the caller can be told which path stands in the way, apart from other
    // failures.
    if (IsFile(platform.Files, userFolder))
        return { false, inUse, user, userFolder };
    if (platform.Files.CreateFolder(userFolder)
        && platform.Files.ReplaceWholeFile(user, *content) == FileWrite::Written)
        return { true, user, {}, {} };
    return { false, inUse, user, {} };
}

}
