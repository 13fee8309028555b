#include "settings/image_list.h"

#include <algorithm>
#include <array>

namespace vantrel {

namespace {

constexpr std::uint32_t ValueBits = FileAttribute::ReadOnly | FileAttribute::Hidden | FileAttribute::System
    | FileAttribute::Directory | FileAttribute::Archive;

// Entries with any of these bits come back only when asked for.
constexpr std::uint32_t OnRequestBits = FileAttribute::Hidden | FileAttribute::System | FileAttribute::Directory;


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
            if (answers[i])
                m_attributes.emplace(std::move(asked[i]), *answers[i]);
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

Text AddBackslash(TextView path)
{
    while (!path.empty() && path.back() == u' ')
        path.remove_suffix(1);
    Text result(path);
    if (result.empty() || result.back() != u'\\')
        result.push_back(u'\\');
    return result;
}

bool FolderExists(FileSystem& files, TextView path)
{
    PatternListing listing(files, AddBackslash(path) + u"*.*", FileAttribute::Directory);
    return !listing.NextName().empty();
}

Text ParentPath(TextView path)
{
    const std::size_t last = path.find_last_of(u":\\");
    if (last == TextView::npos)
        return {};
    TextView head = path.substr(0, last + 1);
    if (head.back() == u'\\')
        head.remove_suffix(1);
    return Text(head);
}

void CollectFiles(MainModule& module, FileSystem& files, const Text& pattern, std::int16_t attribute)
{
    const Text prefix = ParentPath(pattern) + u"\\";
    PatternListing listing(files, pattern, attribute);
    for (Text name = listing.NextName(); !name.empty(); name = listing.NextName()) {
        Text path = prefix + name;
        const AttributeQuery query = files.Attributes(path);
        if (!query.Attributes)
            return;
        if (AttributeValue(*query.Attributes) != attribute)
            continue;
        if (module.ImageCount >= MaxImageCount)
            return;
        const std::int16_t count = static_cast<std::int16_t>(module.ImageCount + 1);
        // Entries 0..count, keeping those below; a longer list left by an
        // earlier scan is cut, as growing it to exactly this size would.
        module.ImageList.resize(static_cast<std::size_t>(count) + 1);
        module.ImageList[static_cast<std::size_t>(count)] = std::move(path);
        module.ImageCount = count;
    }
}

void BuildImageList(MainModule& module, FileSystem& files, const Text& folder)
{
    module.ImageCount = 0;
    FolderSnapshot snapshot(files);
    for (std::int16_t attribute : ScanPassAttributes) {
        module.AttributeFilter = attribute;
        for (std::size_t kind = 0; kind < ImageKindPatterns.size(); ++kind)
            if (module.ImageKinds[kind] == 1)
                CollectFiles(module, snapshot, folder + ImageKindPatterns[kind], module.AttributeFilter);
    }
    if (module.ImageCount > 1)
        SortImageList(module);
}

void SortImageList(MainModule& module)
{
    if (module.ImageCount < 2 || module.ImageList.size() <= static_cast<std::size_t>(module.ImageCount))
        return;
    const auto first = module.ImageList.begin() + 1;
    std::sort(first, first + module.ImageCount);
}

}
