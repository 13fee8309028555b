#include "settings/profile.h"

#include <algorithm>
#include <string>

#include "settings/profile_text.h"

namespace vantrel {

Text ReadIniValue(const ProfileAccess& profile, TextView section, TextView key, const Text& file)
{
    std::string content;
    if (profile.Files.ReadWholeFile(file, content) != FileRead::Read)
        return {};
    std::string value = FindProfileValue(content, section, key, profile.Codec);
    value.erase(std::min(value.find('\0'), value.size()));
    return profile.Codec.FromCodePage932(CutAtCharacter(value, ProfileValueBytes, profile.Codec));
}

std::int32_t WriteIniValue(const ProfileAccess& profile, TextView section, TextView key, TextView value, const Text& file)
{
    const ProfileEntry entry { Text(key), Text(value) };
    WriteIniValues(profile, section, std::span(&entry, 1), file);
    return 0;
}

bool WriteIniValues(const ProfileAccess& profile, TextView section, std::span<const ProfileEntry> entries, const Text& file)
{
    std::string content;
    switch (profile.Files.ReadWholeFile(file, content)) {
    case FileRead::Read:
        break;
    case FileRead::Missing:
        content.clear();
        break;
    case FileRead::Failed:
        // Writing now would lose what the file holds.
        return false;
    }
    for (const ProfileEntry& entry : entries)
        content = SetProfileValue(content, section, entry.Key, profile.Codec.ToCodePage932(entry.Value), profile.Codec);
    return profile.Files.ReplaceWholeFile(file, content);
}

}
