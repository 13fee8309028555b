// One look at a folder for the three passes of a scan: each pattern listed
// once and each listed file's attributes asked once.
#include "settings/folder_snapshot.h"

#include <algorithm>

#include "settings/pattern_listing.h"
#include "settings/picture_paths.h"

namespace vantrel {

FolderSnapshot::FolderSnapshot(FileSystem& files, std::function<bool()> meanwhile)
    : m_files(files)
    , m_meanwhile(std::move(meanwhile))
{
}

std::unique_ptr<DirectoryListing> FolderSnapshot::List(const Text& pattern)
{
    auto found = m_listings.find(pattern);
    if (found == m_listings.end()) {
        std::shared_ptr<std::vector<DirectoryEntry>> entries;
        if (std::unique_ptr<DirectoryListing> listing = m_files.List(pattern)) {
            entries = std::make_shared<std::vector<DirectoryEntry>>();
            DirectoryEntry entry;
            while (listing->Next(entry)) {
                entries->push_back(std::move(entry));
                if (m_meanwhile && !m_meanwhile())
                    return nullptr;
            }
            if (!AskAttributesAhead(pattern, *entries))
                return nullptr;
        }
        found = m_listings.emplace(pattern, std::move(entries)).first;
    }
    if (!found->second)
        return nullptr;
    return std::make_unique<ListedEntries>(found->second);
}

bool FolderSnapshot::AskAttributesAhead(const Text& pattern, const std::vector<DirectoryEntry>& entries)
{
    // The paths a scan asks about, as it makes them: the pattern's folder and
    // the name, for the entries a scan's listing admits.
    const Text prefix = ParentPath(pattern) + u"\\";
    std::vector<Text> paths;
    for (const DirectoryEntry& entry : entries) {
        if ((entry.Attributes & OnRequestBits) != 0 || entry.Name.empty())
            continue;
        Text path = prefix + entry.Name;
        if (!m_attributes.contains(path))
            paths.push_back(std::move(path));
    }
    const std::size_t part = m_meanwhile ? AttributeQueryPart : std::max<std::size_t>(paths.size(), 1);
    for (std::size_t first = 0; first < paths.size(); first += part) {
        if (first > 0 && !m_meanwhile())
            return false;
        const std::size_t end = std::min(paths.size(), first + part);
        std::vector<Text> asked(std::make_move_iterator(paths.begin() + static_cast<std::ptrdiff_t>(first)),
            std::make_move_iterator(paths.begin() + static_cast<std::ptrdiff_t>(end)));
        const std::vector<std::optional<std::uint32_t>> answers = m_files.AttributesOf(asked);
        for (std::size_t i = 0; i < asked.size() && i < answers.size(); ++i)
            if (const std::optional<std::uint32_t>& answer = answers[i])
                m_attributes.emplace(std::move(asked[i]), *answer);
    }
    return true;
}

AttributeQuery FolderSnapshot::Attributes(const Text& path)
{
    const auto found = m_attributes.find(path);
    if (found != m_attributes.end())
        return { found->second, {} };
    // A failed query is asked again next time, so that each failure is the
    // platform's own, with its reason.
    const AttributeQuery query = m_files.Attributes(path);
    if (query.Attributes)
        m_attributes.emplace(path, *query.Attributes);
    return query;
}

FileRead FolderSnapshot::ReadWholeFile(const Text& path, std::string& content)
{
    return m_files.ReadWholeFile(path, content);
}

FileWrite FolderSnapshot::ReplaceWholeFile(const Text& path, std::string_view content)
{
    return m_files.ReplaceWholeFile(path, content);
}

bool FolderSnapshot::CreateFolder(const Text& path) { return m_files.CreateFolder(path); }

}
