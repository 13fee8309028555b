// Whether a picture folder's path can be stored in the settings file and
// read back as the same folder.
#include "settings/stored_folder.h"

#include <string>

#include "settings/profile.h"
#include "settings/profile_encoding.h"

namespace vantrel {

namespace {

// A file that is missing or cannot be read counts as code page 932, the encoding a new file gets.
ProfileEncoding SettingsFileEncoding(const SettingsPlatform& platform)
{
    std::string content;
    if (platform.Files.ReadWholeFile(SettingsFilePath(platform), content) != FileRead::Read)
        return ProfileEncoding::CodePage932;
    return ProfileBytesOf(content).Encoding;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}

FolderFit CheckFolderFits(const SettingsPlatform& platform, TextView folder)
{
    if (SettingsFileEncoding(platform) == ProfileEncoding::CodePage932) {
        // One character at a time, so that the first one lost can be named. A surrogate pair is
        // tested as a whole, a lone surrogate by itself.
        for (std::size_t i = 0; i < folder.size();) {
            const std::size_t length
                = IsHighSurrogate(folder[i]) && i + 1 < folder.size() && IsLowSurrogate(folder[i + 1]) ? 2 : 1;
            const TextView character = folder.substr(i, length);
            // A character is kept only if it comes back unchanged from code page 932; one replaced
            // by a substitute on the way differs here.
            if (platform.Codec.FromCodePage932(platform.Codec.ToCodePage932(character)) != character)
                return { FolderFit::Result::CharacterNotKept, Text(character) };
            i += length;
        }
    }
    // This limit holds for files in every encoding, and a path of exactly ProfileValueBytes still
    // fits.
    if (platform.Codec.ToCodePage932(folder).size() > ProfileValueBytes)
        return { FolderFit::Result::TooLong, {} };
    return {};
}

}
