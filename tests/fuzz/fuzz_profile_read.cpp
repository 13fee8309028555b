// The profile reader on any settings file: a value is read from any content
// for any section and key, never longer than 255 bytes in code page 932, and
// the start-up load of every setting runs over it.
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_profile.h"
#include "settings/profile.h"
#include "settings/settings_file.h"

using namespace vantrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::string_view sectionBytes = input.Piece();
    const std::string_view keyBytes = input.Piece();
    const std::string content(input.Rest());

    MemoryFileSystem files;
    files.AddFile(fuzz::ProfilePath, FileAttribute::Archive, content);
    const ProfileAccess profile { files, fuzz::Codec() };
    const Text section = fuzz::Codec().FromCodePage932(sectionBytes);
    const Text key = fuzz::Codec().FromCodePage932(keyBytes);
    const Text value = ReadIniValue(profile, section, key, fuzz::ProfilePath);
    // A value is cut where its code page 932 form would pass 255 bytes; a
    // character without such a form counts as its one "?", so a code point
    // beyond the 16-bit range is one byte and two code units.
    if (fuzz::Codec().ToCodePage932(value).size() > ProfileValueBytes)
        std::abort();
    ReadIniValue(profile, SettingsSection, IntervalSecondsKey, fuzz::ProfilePath);

    const SettingsPlatform platform { files, fuzz::Codec(), u"C:\\Saver" };
    LoadSettings(platform);
    return 0;
}
