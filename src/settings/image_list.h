// The picture list: every file of the picture folder whose kind is switched
// on and whose attribute value is exactly 0, 32 or 1, as full paths in
// ascending order of their UTF-16 code units. Also the path routines around
// it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/text.h"
#include "platform/file_system.h"
#include "settings/settings.h"

namespace vantrel {

inline constexpr std::int16_t MaxImageCount = 32767;

// Full picture paths in the order a scan found them, or sorted; at most
// MaxImageCount of them.
class ImageList {
public:
    std::size_t Count() const { return m_paths.size(); }
    bool Empty() const { return m_paths.empty(); }
    bool Full() const { return m_paths.size() >= static_cast<std::size_t>(MaxImageCount); }
    const Text& operator[](std::size_t index) const { return m_paths[index]; }
    const std::vector<Text>& Paths() const { return m_paths; }

    // False, with the list as it was, when it is full.
    bool Add(Text path);
    // Ascending by UTF-16 code unit.
    void Sort();

    bool operator==(const ImageList&) const = default;

private:
    std::vector<Text> m_paths;
};

// What each picture kind appends to the folder: BMP, GIF, JPEG, WMF.
inline constexpr std::array<const char16_t*, 4> ImageKindPatterns = { u"\\*.bmp", u"\\*.gif", u"\\*.jpg", u"\\*.wmf" };

// The attribute value of each pass of a scan.
inline constexpr std::array<std::int16_t, 3> ScanPassAttributes = { 0, 32, 1 };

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

// The files as one scan sees them: each pattern is listed once, at first
// use, and the files it lists queried once, together right after it; later
// passes of the same scan get the same answers from memory. A query that fails is asked again each time, so that
// its failure (and the platform's reason for it) is always a fresh one.
// Whole-file reads and writes and the making of folders go straight through.
class FolderSnapshot final : public FileSystem {
public:
    // meanwhile, when given, is called between the listed entries and
    // between parts of the queries (AttributeQueryPart paths each, asked
    // side by side), so that a long listing can let other work run; when it
    // answers false the listing ends with nothing listed and nothing more is
    // asked.
    explicit FolderSnapshot(FileSystem& files, std::function<bool()> meanwhile = {});
    // Each part is looked at by threads started for it: parts of 4096 made
    // a pick's scan of 32767 files 0.1 s longer under Wine, these none.
    static constexpr std::size_t AttributeQueryPart = 16384;

    std::unique_ptr<DirectoryListing> List(const Text& pattern) override;
    AttributeQuery Attributes(const Text& path) override;
    FileRead ReadWholeFile(const Text& path, std::string& content) override;
    FileWrite ReplaceWholeFile(const Text& path, std::string_view content) override;
    bool CreateFolder(const Text& path) override;

private:
    // Asks the file system at once about every listed file a scan's listing
    // admits (neither hidden, system nor a folder), keeping the answers
    // found; the platform may look at them side by side. False when
    // meanwhile stopped it.
    bool AskAttributesAhead(const Text& pattern, const std::vector<DirectoryEntry>& entries);

    FileSystem& m_files;
    std::function<bool()> m_meanwhile;
    std::map<Text, std::shared_ptr<const std::vector<DirectoryEntry>>> m_listings; // null: the listing failed
    std::unordered_map<Text, std::uint32_t> m_attributes;
};

// The path without trailing spaces and with a backslash at its end; "\" for
// an empty path.
Text AddBackslash(TextView path);

// Whether listing path\*.* with folders admitted yields any entry. Any
// failure counts as false.
bool FolderExists(FileSystem& files, TextView path);

// The path before its last colon or backslash; a colon found last stays, a
// backslash found last goes.
Text ParentPath(TextView path);

// Appends to the list every file matching pattern whose attribute value is
// exactly attribute. Ends at its first failure (a failed attribute query, a
// list already full), keeping what it added.
void CollectFiles(ImageList& list, FileSystem& files, const Text& pattern, std::int16_t attribute);

// The sorted list of the pictures of the settings' ImageFolder (used as
// given, the patterns appended to it) of the kinds switched on: three passes, for the attribute values
// 0, 32 and 1, each collecting the four kinds in order. The passes work on
// one FolderSnapshot, so a file changed during the scan is seen as it was
// first found.
ImageList BuildImageList(FileSystem& files, const Settings& settings);

// Sorts the list ascending by code unit.
void SortImageList(ImageList& list);

}
