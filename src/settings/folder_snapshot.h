// The files of a folder as one scan sees them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/text.h"
#include "platform/file_system.h"

namespace vantrel {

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

}
