// The image list and the folder scan that fills it, with the path routines.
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

bool ImageList::Add(Text path)
{
    if (Full())
        return false;
    m_paths.push_back(std::move(path));
    return true;
}

void ImageList::Sort() { std::sort(m_paths.begin(), m_paths.end()); }

void CollectFiles(ImageList& list, FileSystem& files, const Text& pattern, std::int16_t attribute)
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
        if (!list.Add(std::move(path)))
            return;
    }
}

ImageList BuildImageList(FileSystem& files, const Settings& settings)
{
    ImageList list;
    FolderSnapshot snapshot(files);
    for (std::int16_t attribute : ScanPassAttributes)
        for (std::size_t kind = 0; kind < ImageKindPatterns.size(); ++kind)
            if (KindOn(settings, kind))
                CollectFiles(list, snapshot, settings.ImageFolder + ImageKindPatterns[kind], attribute);
    SortImageList(list);
    return list;
}

void SortImageList(ImageList& list) { list.Sort(); }

}
