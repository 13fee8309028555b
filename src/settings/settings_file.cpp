// The settings file's keys: the start-up read of every setting and the
// dialog's group write.
#include "settings/settings_file.h"

#include <optional>

#include "settings/folder_scan.h"
#include "settings/number_text.h"
#include "settings/picture_paths.h"

namespace vantrel {

namespace {

Text ReadSetting(const SettingsPlatform& platform, const Text& file, TextView key)
{
    return ReadIniValue(platform.Profile(), SettingsSection, key, file);
}

// Empty text gives the default; a value that is not a number, or does not
// fit, leaves the setting as it was.
void ReadNumberSetting(
    const SettingsPlatform& platform, const Text& file, TextView key, std::int16_t fallback, std::int16_t& setting)
{
    const Text value = ReadSetting(platform, file, key);
    if (value.empty()) {
        setting = fallback;
        return;
    }
    // The default plays no part here: with a fallback of 30 and a setting of 12, text that is not
    // a number leaves 12.
    if (const std::optional<std::int16_t> number = ParseNumberText(value))
        setting = *number;
}

}

Text ImageKindKey(int kind)
{
    Text key = ImageKindKeyPrefix;
    // Adding to u'0' yields one digit, so this holds for kinds 0 to 9 only; kind 2 gives the
    // prefix followed by "2".
    key.push_back(static_cast<char16_t>(u'0' + kind));
    return key;
}

// Each read stands on its own: a key that is missing or not a number gives
// its default or leaves its setting as it was (ReadNumberSetting), and the
// next key is read all the same.
LoadedSettings LoadSettings(const SettingsPlatform& platform, FolderScan scan)
{
    LoadedSettings loaded;
    Settings& settings = loaded.Values;
    const Text file = SettingsFilePath(platform);
    for (std::size_t kind = 0; kind < settings.ImageKinds.size(); ++kind)
        ReadNumberSetting(platform, file, ImageKindKey(static_cast<int>(kind)), 1, settings.ImageKinds[kind]);
    settings.ImageFolder = ReadSetting(platform, file, ImageFolderKey);
    if (!FolderExists(platform.Files, settings.ImageFolder))
        settings.ImageFolder.clear();
    else if (scan == FolderScan::Scan)
        loaded.Images = BuildImageList(platform.Files, settings);
    ReadNumberSetting(platform, file, SizeModeKey, 1, settings.SizeMode);
    ReadNumberSetting(platform, file, IntervalSecondsKey, 30, settings.IntervalSeconds);
    ReadNumberSetting(platform, file, UseSampleKey, 1, settings.UseSample);
    return loaded;
}

std::vector<ProfileEntry> SettingsWriterSequence(const Settings& values)
{
    std::vector<ProfileEntry> entries;
    entries.push_back({ ImageFolderKey, values.ImageFolder });
    for (int kind = 0; kind < 4; ++kind)
        entries.push_back({ ImageKindKey(kind), NumberText(values.ImageKinds[static_cast<std::size_t>(kind)]) });
    entries.push_back({ SizeModeKey, NumberText(values.SizeMode) });
    entries.push_back({ IntervalSecondsKey, NumberText(values.IntervalSeconds) });
    entries.push_back({ UseSampleKey, NumberText(values.UseSample) });
    return entries;
}

SettingsSave WriteSettings(const SettingsPlatform& platform, const Settings& values)
{
    const std::vector<ProfileEntry> entries = SettingsWriterSequence(values);
    return SaveProfileEntries(platform, SettingsSection, entries);
}

}
