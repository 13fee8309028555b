// A directory listing by pattern and attribute value, as a scan reads it,
// and the attribute value of a file.
#pragma once

#include <cstdint>
#include <memory>

#include "core/text.h"
#include "platform/file_system.h"

namespace vantrel {

// Entries with any of these attribute bits come back from a listing only
// when asked for.
inline constexpr std::uint32_t OnRequestBits = FileAttribute::Hidden | FileAttribute::System | FileAttribute::Directory;

// The attribute value of a file: its platform attributes reduced to
// read-only 1, hidden 2, system 4, directory 16 and archive 32. Further bits
// (not content indexed, compressed, sparse, "normal" and the like) do not
// count.
std::int16_t AttributeValue(std::uint32_t platformAttributes);

// A listing by pattern and attribute value: names without their folder, one
// per call, then the empty text. Read-only and archive files always come
// back; hidden entries, system entries and folders (with "." and "..") only
// when the attribute value holds the hidden (2), system (4) or directory (16)
// bit. A listing that cannot be made yields no name.
class PatternListing {
public:
    PatternListing(FileSystem& files, const Text& pattern, std::int16_t attribute);
    Text NextName();

private:
    std::unique_ptr<DirectoryListing> m_listing;
    std::uint32_t m_admitted = 0;
};

}
