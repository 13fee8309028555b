// The files the settings and the picture scan need: a directory listing with
// attributes, the attribute query of one path, whole-file reads and
// replacements, and the making of a folder. Paths use the backslash as separator and may carry a drive
// prefix ending in a colon.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "platform/platform_error.h"

namespace vantrel {

// Attribute bits as the platform reports them; further bits may be set.
namespace FileAttribute {
inline constexpr std::uint32_t ReadOnly = 0x01;
inline constexpr std::uint32_t Hidden = 0x02;
inline constexpr std::uint32_t System = 0x04;
inline constexpr std::uint32_t Directory = 0x10;
inline constexpr std::uint32_t Archive = 0x20;
}

struct DirectoryEntry {
    Text Name; // without its folder
    std::uint32_t Attributes = 0;
};

// One listing in progress; it releases what it holds when destroyed.
class DirectoryListing {
public:
    virtual ~DirectoryListing() = default;
    // The next entry; false when there are no more.
    virtual bool Next(DirectoryEntry& entry) = 0;
};

// A listing of entries gathered beforehand; several listings may share them.
class ListedEntries final : public DirectoryListing {
public:
    explicit ListedEntries(std::shared_ptr<const std::vector<DirectoryEntry>> entries)
        : m_entries(std::move(entries))
    {
    }
    bool Next(DirectoryEntry& entry) override
    {
        if (!m_entries || m_next == m_entries->size())
            return false;
        entry = (*m_entries)[m_next++];
        return true;
    }

private:
    std::shared_ptr<const std::vector<DirectoryEntry>> m_entries;
    std::size_t m_next = 0;
};

// The attributes of one path, or the platform's code for why they could not
// be had (no such file, a path too long, access denied).
struct AttributeQuery {
    std::optional<std::uint32_t> Attributes;
    PlatformErrorCode Error;
};

enum class FileRead {
    Read,    // the content was read
    Missing, // no such file
    Failed,  // the file is there but could not be read
};

enum class FileWrite {
    Written, // the file holds the new content
    Denied,  // not written for lack of rights where its folder takes no new
             // file (the user may not write the folder, or its medium is
             // read-only) and the file, when it is there, may not be written
             // either
    Failed,  // not written for any other reason, a file the user may not
             // write (a read-only one, say) in a folder that takes new files
             // among them
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Starts a listing of the entries matching pattern: a folder path
    // followed by a name that may hold the wildcards * and ?. Every matching
    // entry comes back, hidden and system ones, folders and a folder's own
    // "." and ".." included. Null when nothing matches or the folder cannot
    // be listed.
    virtual std::unique_ptr<DirectoryListing> List(const Text& pattern) = 0;

    // The attributes of the file or folder at path; none, with the
    // platform's error code, when they cannot be read.
    virtual AttributeQuery Attributes(const Text& path) = 0;

    // The attributes of each of the paths, in their order, as Attributes
    // gives them; a file system may look at several at the same time.
    virtual std::vector<std::optional<std::uint32_t>> AttributesOf(const std::vector<Text>& paths)
    {
        std::vector<std::optional<std::uint32_t>> answers;
        answers.reserve(paths.size());
        for (const Text& path : paths)
            answers.push_back(Attributes(path).Attributes);
        return answers;
    }

    virtual FileRead ReadWholeFile(const Text& path, std::string& content) = 0;

    // Gives the file at path exactly this content. Where it can, in one step:
    // the content is written to a new file in the same folder, which then
    // takes the old file's place with the old file's attributes and access
    // rights. Where no such new file can take the old one's place (a folder
    // the user may not write to, say) but the file itself may be written, it
    // is overwritten where it is, as the platform's own profile writer does.
    // Denied or Failed when neither worked; the old file is then as it was,
    // unless the writing in place failed part way.
    virtual FileWrite ReplaceWholeFile(const Text& path, std::string_view content) = 0;

    // Makes the folder at path in its parent folder, which must exist; true
    // when the folder is there afterwards, made now or before.
    virtual bool CreateFolder(const Text& path) = 0;
};

}
