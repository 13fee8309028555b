// An in-memory file system for the settings and scan tests. Paths compare
// without regard to the case of Latin letters, and runs of backslashes count
// as one, as on the target platform. A path without a drive ("\x") lies on
// the current drive, kept apart from drive letters here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/text.h"
#include "platform/file_system.h"

namespace vantrel {

// The code the attribute query of a path that is not there fails with.
inline constexpr PlatformErrorCode NoSuchFileError { 2 };

class MemoryFileSystem final : public FileSystem {
public:
    struct Node {
        Text Path; // as first given, normalised
        std::uint32_t Attributes = 0;
        std::string Content;
    };

    // Adds a file (or, with the directory bit, a folder); parent folders are
    // made as needed. A path that is there already, in any letter case, is
    // the same entry: it takes the new attributes and content and keeps its
    // first name and its place in the listing order, as in a folder of the
    // target platform.
    void AddFile(const Text& path, std::uint32_t attributes = FileAttribute::Archive, std::string content = {})
    {
        const Text normal = Normalise(path);
        MakeFolders(ParentOf(normal));
        const auto [it, added] = m_nodes.try_emplace(Key(normal), Node { normal, {}, {} });
        it->second.Attributes = attributes;
        it->second.Content = std::move(content);
        if (added)
            m_order.push_back(it->first);
    }

    void AddFolder(const Text& path) { MakeFolders(Normalise(path)); }

    // The file stays in every listing, but its attribute query fails with
    // the error: by default as for a file removed after it was listed.
    void Vanish(const Text& path, PlatformErrorCode error = NoSuchFileError)
    {
        m_vanished[Key(Normalise(path))] = error;
    }

    std::optional<std::string> Content(const Text& path) const
    {
        const auto it = m_nodes.find(Key(Normalise(path)));
        if (it == m_nodes.end() || (it->second.Attributes & FileAttribute::Directory))
            return std::nullopt;
        return it->second.Content;
    }

    // Writes to the file refused for lack of rights (a read-only file), or
    // for a folder: no new file or folder can be made in it, while a file in
    // it that may be written is written in place (a folder the user may not
    // write to). A refused file in a folder that takes new files fails
    // (Failed); only where its folder refuses too is it Denied.
    void DenyWrites(const Text& path) { m_denied.insert(Key(Normalise(path))); }

    // Called for each entry a listing gives, and with the number of paths
    // of each AttributesOf: where a test lets time pass.
    std::function<void()> onEntryListed;
    std::function<void(std::size_t paths)> onAttributesAsked;
    bool failReplace = false; // every replacement fails, not for lack of rights
    bool failRead = false;
    int replaceCount = 0;
    std::vector<Text> listedPatterns;
    std::map<Text, int> attributeQueries;            // by path as asked
    std::vector<std::vector<Text>> attributeBatches; // the paths of each AttributesOf

    std::unique_ptr<DirectoryListing> List(const Text& pattern) override
    {
        listedPatterns.push_back(pattern);
        const Text normal = Normalise(pattern);
        const Text folder = ParentOf(normal);
        const Text name
            = normal.substr(folder.size() + (normal.size() > folder.size() && normal[folder.size()] == u'\\' ? 1 : 0));
        const Text folderKey = Key(folder);
        if (!FolderPresent(folderKey))
            return nullptr;
        std::vector<DirectoryEntry> entries;
        if (!IsRoot(folderKey))
            for (const char16_t* dots : { u".", u".." })
                if (Matches(name, dots))
                    entries.push_back({ dots, FileAttribute::Directory });
        for (const Text& key : m_order) {
            const Node& node = m_nodes.at(key);
            if (Key(ParentOf(node.Path)) != folderKey)
                continue;
            const Text leaf = node.Path.substr(node.Path.find_last_of(u":\\") + 1);
            if (Matches(name, leaf))
                entries.push_back({ leaf, node.Attributes });
        }
        if (entries.empty())
            return nullptr;
        auto listed
            = std::make_unique<ListedEntries>(std::make_shared<const std::vector<DirectoryEntry>>(std::move(entries)));
        if (!onEntryListed)
            return listed;
        return std::make_unique<WatchedListing>(std::move(listed), onEntryListed);
    }

    AttributeQuery Attributes(const Text& path) override
    {
        ++attributeQueries[path];
        const Text key = Key(Normalise(path));
        if (const auto gone = m_vanished.find(key); gone != m_vanished.end())
            return { std::nullopt, gone->second };
        const auto it = m_nodes.find(key);
        if (it == m_nodes.end())
            return { std::nullopt, NoSuchFileError };
        return { it->second.Attributes, {} };
    }

    std::vector<std::optional<std::uint32_t>> AttributesOf(const std::vector<Text>& paths) override
    {
        attributeBatches.push_back(paths);
        if (onAttributesAsked)
            onAttributesAsked(paths.size());
        return FileSystem::AttributesOf(paths);
    }

    FileRead ReadWholeFile(const Text& path, std::string& content) override
    {
        const auto it = m_nodes.find(Key(Normalise(path)));
        if (it == m_nodes.end())
            return FileRead::Missing;
        if (failRead || (it->second.Attributes & FileAttribute::Directory))
            return FileRead::Failed;
        content = it->second.Content;
        return FileRead::Read;
    }

    FileWrite ReplaceWholeFile(const Text& path, std::string_view content) override
    {
        ++replaceCount;
        const Text normal = Normalise(path);
        const Text folder = Key(ParentOf(normal));
        if (failReplace || !FolderPresent(folder))
            return FileWrite::Failed;
        const auto it = m_nodes.find(Key(normal));
        if (it != m_nodes.end()) {
            if (it->second.Attributes & FileAttribute::Directory)
                return FileWrite::Failed;
            if (m_denied.contains(it->first))
                return m_denied.contains(folder) ? FileWrite::Denied : FileWrite::Failed;
            it->second.Content = std::string(content);
            return FileWrite::Written;
        }
        if (m_denied.contains(folder))
            return FileWrite::Denied;
        AddFile(normal, FileAttribute::Archive, std::string(content));
        return FileWrite::Written;
    }

    bool CreateFolder(const Text& path) override
    {
        const Text normal = Normalise(path);
        const Text key = Key(normal);
        if (FolderPresent(key))
            return true;
        const Text parent = Key(ParentOf(normal));
        if (m_nodes.contains(key) || !FolderPresent(parent) || m_denied.contains(parent))
            return false;
        MakeFolders(normal);
        return true;
    }

private:
    // A listing that tells of each entry it gives.
    class WatchedListing final : public DirectoryListing {
    public:
        WatchedListing(std::unique_ptr<DirectoryListing> listing, std::function<void()> onEntry)
            : m_listing(std::move(listing))
            , m_onEntry(std::move(onEntry))
        {
        }
        bool Next(DirectoryEntry& entry) override
        {
            if (!m_listing->Next(entry))
                return false;
            m_onEntry();
            return true;
        }

    private:
        std::unique_ptr<DirectoryListing> m_listing;
        std::function<void()> m_onEntry;
    };

    static Text Normalise(const Text& path)
    {
        Text out;
        for (char16_t c : path)
            if (!(c == u'\\' && !out.empty() && out.back() == u'\\'))
                out.push_back(c);
        if (out.size() > 1 && out.back() == u'\\' && out[out.size() - 2] != u':')
            out.pop_back();
        return out;
    }

    static Text Key(const Text& path)
    {
        Text key = path;
        for (char16_t& c : key)
            c = UpperLatin(c);
        if (key == u"\\")
            key.clear();
        if (key.size() == 3 && key[1] == u':' && key[2] == u'\\')
            key.pop_back();
        return key;
    }

    // The folder part of a normalised path: "C:" for "C:\x", "" for "\x" or "x".
    static Text ParentOf(const Text& path)
    {
        const std::size_t last = path.find_last_of(u":\\");
        if (last == Text::npos)
            return {};
        if (path[last] == u':')
            return path.substr(0, last + 1);
        return path.substr(0, last);
    }

    static bool IsRoot(const Text& key) { return key.empty() || key.back() == u':'; }

    bool FolderPresent(const Text& key) const
    {
        if (IsRoot(key))
            return m_roots.contains(key);
        const auto it = m_nodes.find(key);
        return it != m_nodes.end() && (it->second.Attributes & FileAttribute::Directory);
    }

    void MakeFolders(const Text& folder)
    {
        const Text key = Key(folder);
        if (IsRoot(key)) {
            m_roots.insert(key);
            return;
        }
        if (m_nodes.contains(key))
            return;
        MakeFolders(ParentOf(folder));
        m_nodes[key] = Node { folder, FileAttribute::Directory, {} };
        m_order.push_back(key);
    }

    // * and ? wildcards, letters compared without regard to case.
    static bool Matches(TextView pattern, TextView name)
    {
        if (pattern == u"*.*")
            return true;
        if (pattern.empty())
            return name.empty();
        if (pattern.front() == u'*') {
            for (std::size_t skip = 0; skip <= name.size(); ++skip)
                if (Matches(pattern.substr(1), name.substr(skip)))
                    return true;
            return false;
        }
        if (name.empty())
            return false;
        if (pattern.front() != u'?' && UpperLatin(pattern.front()) != UpperLatin(name.front()))
            return false;
        return Matches(pattern.substr(1), name.substr(1));
    }

    std::map<Text, Node> m_nodes;
    std::vector<Text> m_order;
    std::set<Text> m_roots;
    std::map<Text, PlatformErrorCode> m_vanished;
    std::set<Text> m_denied;
};

}
