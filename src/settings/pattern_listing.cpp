// The attribute value of a file and the listing by pattern that admits
// hidden and system entries and folders only on request.
#include "settings/pattern_listing.h"

namespace vantrel {

namespace {

constexpr std::uint32_t ValueBits = FileAttribute::ReadOnly | FileAttribute::Hidden | FileAttribute::System
    | FileAttribute::Directory | FileAttribute::Archive;

}

std::int16_t AttributeValue(std::uint32_t platformAttributes)
{
    return static_cast<std::int16_t>(platformAttributes & ValueBits);
}

PatternListing::PatternListing(FileSystem& files, const Text& pattern, std::int16_t attribute)
    : m_listing(files.List(pattern))
    , m_admitted(static_cast<std::uint32_t>(static_cast<std::uint16_t>(attribute)) & OnRequestBits)
{
}

Text PatternListing::NextName()
{
    if (!m_listing)
        return {};
    DirectoryEntry entry;
    while (m_listing->Next(entry)) {
        if ((entry.Attributes & OnRequestBits & ~m_admitted) == 0 && !entry.Name.empty())
            return entry.Name;
    }
    m_listing.reset();
    return {};
}

}
