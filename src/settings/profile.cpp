// The settings file's sections and keys: the reads and the group write, as
// the system's own profile functions do them.
#include "settings/profile.h"

#include <algorithm>
#include <string>

#include "settings/profile_text.h"

namespace vantrel {

namespace {

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The longest beginning of text, in whole code points, whose code page 932
// form takes at most maxBytes.
Text CutAtCodePage932Bytes(TextView text, std::size_t maxBytes, const TextCodec& codec)
{
    std::size_t bytes = 0;
    std::size_t kept = 0;
    while (kept < text.size()) {
        // A surrogate pair is measured as one piece, since neither half has a code page form of
        // its own; a lone half counts as a single unit.
        const std::size_t units
            = (IsHighSurrogate(text[kept]) && kept + 1 < text.size() && IsLowSurrogate(text[kept + 1])) ? 2 : 1;
        bytes += codec.ToCodePage932(text.substr(kept, units)).size();
        // kept has not moved yet, so the character that crosses the limit is left out whole: with
        // 254 bytes used, a two-byte character ends the text at 254.
        if (bytes > maxBytes)
            break;
        kept += units;
    }
    return Text(text.substr(0, kept));
}

}

Text ReadIniValue(const ProfileAccess& profile, TextView section, TextView key, const Text& file)
{
    std::string content;
    // A missing file and a failed read look alike to the caller: both give the empty text.
    if (profile.Files.ReadWholeFile(file, content) != FileRead::Read)
        return {};
    const ProfileBytes bytes = ProfileBytesOf(content);
    const ProfileCharset charset { bytes.Encoding, profile.Codec };
    std::string value = FindProfileValue(bytes.Body, section, key, charset);
    // Without a NUL, find gives npos, which erase would answer with an exception; the smaller of
    // it and the size makes the erase remove nothing.
    value.erase(std::min(value.find('\0'), value.size()));
    // These bytes are already in the code page the limit is counted in, so they are cut before
    // decoding. Values from the other encodings are decoded first and then measured character by
    // character.
    if (bytes.Encoding == ProfileEncoding::CodePage932)
        return profile.Codec.FromCodePage932(CutAtCharacter(value, ProfileValueBytes, profile.Codec));
    return CutAtCodePage932Bytes(charset.Decode(value), ProfileValueBytes, profile.Codec);
}

std::int32_t WriteIniValue(
    const ProfileAccess& profile, TextView section, TextView key, TextView value, const Text& file)
{
    const ProfileEntry entry { Text(key), Text(value) };
    WriteIniValues(profile, section, std::span(&entry, 1), file);
    return 0;
}

bool WriteIniValues(
    const ProfileAccess& profile, TextView section, std::span<const ProfileEntry> entries, const Text& file)
{
    const std::optional<std::string> content = ProfileWithEntries(profile, section, entries, file);
    // When the content could not be built, the write is not tried and the file stays untouched.
    return content && profile.Files.ReplaceWholeFile(file, *content) == FileWrite::Written;
}

std::optional<std::string> ProfileWithEntries(
    const ProfileAccess& profile, TextView section, std::span<const ProfileEntry> entries, const Text& file)
{
    std::string content;
    switch (profile.Files.ReadWholeFile(file, content)) {
    case FileRead::Read:
        break;
    case FileRead::Missing:
        // Empty content carries no byte order mark, which is what makes a new file code page 932.
        content.clear();
        break;
    case FileRead::Failed:
        // Writing now would lose what the file holds.
        return std::nullopt;
    }
    ProfileBytes bytes = ProfileBytesOf(content);
    const ProfileCharset charset { bytes.Encoding, profile.Codec };
    // Each entry is set in the body the one before it left, so the order of the entries counts.
    // Nothing reaches the disk here; the caller gets the finished bytes.
    for (const ProfileEntry& entry : entries)
        bytes.Body = SetProfileValue(bytes.Body, section, entry.Key, charset.Encode(entry.Value), charset);
    // Brings back the byte order mark that ProfileBytesOf took off, so the file keeps its
    // encoding.
    return FileContentOf(bytes);
}

}
