/*
 * Carries settings between the profile file and MainModule. Loading picks the file in use once,
 * then reads it key by key through ReadSetting, with each step in its own Guarded call so that the
 * later steps do not depend on it succeeding. Saving turns the dialog's values into a list of
 * entries, which SaveProfileEntries stores together. Both directions build the picture-kind keys
 * with ImageKindKey, so a saved kind is looked up under the same name.
 */
#include "settings/settings_file.h"

#include <optional>

#include "core/guard.h"
#include "settings/image_list.h"
#include "settings/number_text.h"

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

// Characters first..first+2 (0-based) of a colour text, read as a number.
void ReadColourComponent(TextView colour, std::size_t first, std::int16_t& component)
{
    // The third character after first is the last one read, so the "-" between components stays
    // out: "082-026-000" read from 0, 4 and 8 gives 82, 26 and 0.
    if (const std::optional<std::int16_t> number = ParseNumberText(colour.substr(first, 3)))
        component = *number;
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

void LoadBallColours(MainModule& module)
{
    Guarded([&] {
        for (std::size_t i = 0; i < BallColourTexts.size(); ++i)
            module.BallColours[i] = BallColourTexts[i];
    });
    // Parses the texts now in the module, not the constants, so it has to come after the copy
    // above.
    Guarded([&] {
        for (std::size_t i = 0; i < module.BallColours.size(); ++i) {
            const TextView colour = module.BallColours[i];
            ReadColourComponent(colour, 0, module.BallRed[i]);
            ReadColourComponent(colour, 4, module.BallGreen[i]);
            ReadColourComponent(colour, 8, module.BallBlue[i]);
        }
    });
}

void LoadSettings(MainModule& module, const SettingsPlatform& platform, FolderScan scan)
{
    Text file;
    Guarded([&] { file = SettingsFilePath(platform); });
    LoadBallColours(module);
    // Reset before the scan below, so a skipped scan or a folder that does not exist leaves the
    // count at 0.
    Guarded([&] { module.ImageCount = 0; });
    for (int kind = 0; kind < 4; ++kind)
        Guarded([&] { ReadNumberSetting(platform, file, ImageKindKey(kind), 1, module.ImageKinds[static_cast<std::size_t>(kind)]); });
    Guarded([&] { module.ImageFolder = ReadSetting(platform, file, ImageFolderKey); });
    // Needs the folder read just above; the existence check comes before the scan choice, so a
    // missing folder is cleared even with FolderScan::Skip.
    Guarded([&] {
        if (!FolderExists(platform.Files, module.ImageFolder))
            module.ImageFolder.clear();
        else if (scan == FolderScan::Scan)
            BuildImageList(module, platform.Files, module.ImageFolder);
    });
    Guarded([&] { ReadNumberSetting(platform, file, SizeModeKey, 1, module.SizeMode); });
    Guarded([&] { ReadNumberSetting(platform, file, IntervalSecondsKey, 30, module.IntervalSeconds); });
    Guarded([&] { ReadNumberSetting(platform, file, UseSampleKey, 1, module.UseSample); });
}

std::vector<ProfileEntry> SettingsWriterSequence(const SettingsValues& values)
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

SettingsSave WriteSettings(const SettingsPlatform& platform, const SettingsValues& values)
{
    const std::vector<ProfileEntry> entries = SettingsWriterSequence(values);
    return SaveProfileEntries(platform, SettingsSection, entries);
}

}
