// The settings file "Vantrel.ini" (see settings_location.h for where it is):
// its keys, the start-up load of every setting and the group write of the
// settings dialog.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/text.h"
#include "settings/image_list.h"
#include "settings/profile.h"
#include "settings/settings.h"
#include "settings/settings_location.h"

namespace vantrel {

inline constexpr char16_t SettingsSection[] = u"Section";

inline constexpr char16_t ImageKindKeyPrefix[] = u"画像種類_";
inline constexpr char16_t ImageFolderKey[] = u"画像のﾌｫﾙﾀﾞ";
inline constexpr char16_t SizeModeKey[] = u"画像のｻｲｽﾞ";
inline constexpr char16_t IntervalSecondsKey[] = u"画像のｲﾝﾀｰﾊﾞﾙ";
inline constexpr char16_t UseSampleKey[] = u"ｻﾝﾌﾟﾙ画像有無";

// "画像種類_" followed by the kind's digit, 0 to 3.
Text ImageKindKey(int kind);

// Whether LoadSettings scans the picture folder into the image list. The
// settings dialog's load step scans the folder itself, with the same
// settings, so a start for the dialog leaves the scan to it.
enum class FolderScan : std::uint8_t { Scan, Skip };

// The settings and, when the folder was scanned, its pictures.
struct LoadedSettings {
    Settings Values;
    ImageList Images;
};

// Reads the eight keys of the file in use with their defaults and, unless
// told to skip it, scans the picture folder when it exists (a folder that
// does not exist is cleared either way). Each read is guarded on its own;
// nothing is reported. A number that does not read (see number_text.h)
// leaves its setting 0.
LoadedSettings LoadSettings(const SettingsPlatform& platform, FolderScan scan = FolderScan::Scan);

// The eight keys in the writer order (folder, kinds 0-3, size, interval,
// sample), numbers with their leading blank when not negative.
std::vector<ProfileEntry> SettingsWriterSequence(const Settings& values);

// Writes the eight keys into the file in use in one replacement, or into
// the per-user file when the user may not write the file beside the program
// (see SaveProfileEntries); false when the files were left as they were.
SettingsSave WriteSettings(const SettingsPlatform& platform, const Settings& values);

}
