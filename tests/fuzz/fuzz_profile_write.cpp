// The profile writer on any settings file: after a write the key reads back
// as the value written (as code page 932 gives it back), and the settings
// dialog's group write and the start-up load agree.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_profile.h"
#include "settings/profile.h"
#include "settings/profile_encoding.h"
#include "settings/profile_text.h"
#include "settings/settings_file.h"

using namespace vantrel;

namespace {

// A value that reads back as written: no line break, no NUL, no blank (see
// profile_text.h) or quotation mark at either end, and short enough for the
// 255 bytes a read gives back in every encoding of the file.
std::string PlainValue(std::string_view bytes)
{
    std::string value;
    for (char c : bytes)
        if (c != '\r' && c != '\n' && c != '\0')
            value.push_back(c);
    // Cut first (never half a double-byte character at the end), then the
    // edges, so that the cut leaves no blank at the end.
    value = CutAtCharacter(value, 80, fuzz::Codec());
    auto edge = [](char c) {
        return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A' || c == '"' || c == '\'';
    };
    while (!value.empty() && edge(value.back()))
        value.pop_back();
    while (!value.empty() && edge(value.front()))
        value.erase(value.begin());
    return value;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.Byte();
    const std::string value = PlainValue(input.Piece());
    const std::string content(input.Rest());

    MemoryFileSystem files;
    files.AddFile(fuzz::ProfilePath, FileAttribute::Archive, content);
    const ProfileAccess profile { files, fuzz::Codec() };
    const std::array<const char16_t*, 4> keys { ImageFolderKey, SizeModeKey, IntervalSecondsKey, UseSampleKey };
    const char16_t* key = keys[choice % keys.size()];
    const Text text = fuzz::Codec().FromCodePage932(value);
    WriteIniValue(profile, SettingsSection, key, text, fuzz::ProfilePath);

    // What the file's encoding can hold of the text comes back.
    const ProfileCharset charset { ProfileBytesOf(content).Encoding, fuzz::Codec() };
    const Text back = ReadIniValue(profile, SettingsSection, key, fuzz::ProfilePath);
    if (back != charset.Decode(charset.Encode(text)))
        std::abort();

    // The whole group of the settings dialog, in one replacement.
    const Settings values { .ImageKinds = { 1, 0, 1, static_cast<std::int16_t>(choice) },
        .ImageFolder = text,
        .SizeMode = 1,
        .IntervalSeconds = static_cast<std::int16_t>(-choice),
        .UseSample = 0 };
    if (!WriteSettings({ files, fuzz::Codec(), u"C:\\Saver" }, values))
        std::abort();
    const Settings loaded = LoadSettings({ files, fuzz::Codec(), u"C:\\Saver" }).Values;
    if (loaded.IntervalSeconds != -choice || loaded.SizeMode != 1 || loaded.ImageKinds[3] != choice)
        std::abort();
    return 0;
}
