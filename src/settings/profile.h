// The two profile routines, ReadIniValue and WriteIniValue, and the group write the
// settings dialog saves with. A file is read and written in its own encoding:
// UTF-8 or UTF-16 when it starts with that byte order mark, code page 932
// otherwise, and a new file in code page 932 (see profile_encoding.h, and
// profile_text.h for the format).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/text.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"

namespace vantrel {

// What the profile routines work through.
struct ProfileAccess {
    FileSystem& Files;
    const TextCodec& Codec;
};

// At most this many bytes of a value come back.
inline constexpr std::size_t ProfileValueBytes = 255;

// The value of key in section of file: blanks around it and a pair of
// quotation marks dropped, cut at its first NUL and to at most 255 bytes of
// code page 932 (never half a double-byte character; in a UTF-8 or UTF-16
// file a character without a code page 932 form is kept and counts one byte,
// as the "?" it would become). Empty when the file, the section or the key is
// missing or the file cannot be read.
Text ReadIniValue(const ProfileAccess& profile, TextView section, TextView key, const Text& file);

// Stores value under key in section of file, creating the file and the
// section when they are missing. Always 0; whether the write succeeded is not
// reported.
std::int32_t WriteIniValue(
    const ProfileAccess& profile, TextView section, TextView key, TextView value, const Text& file);

struct ProfileEntry {
    Text Key;
    Text Value;
};

// Stores the entries in the given order, with the result the same writes of
// WriteIniValue one after another would give, but in one replacement of the
// file: either all of them are stored or the file is left as it was. False
// when the file could not be read or replaced.
bool WriteIniValues(
    const ProfileAccess& profile, TextView section, std::span<const ProfileEntry> entries, const Text& file);

// The bytes WriteIniValues would give file: its own sections, keys and lines
// with the entries stored, in its encoding (an empty file's when it is
// missing). None when the file is there but cannot be read.
std::optional<std::string> ProfileWithEntries(
    const ProfileAccess& profile, TextView section, std::span<const ProfileEntry> entries, const Text& file);

}
