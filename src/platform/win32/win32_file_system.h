// The file system interface on the W functions of Windows.
#pragma once

#include "platform/file_system.h"

namespace vantrel::win32 {

class Win32FileSystem final : public FileSystem {
public:
    std::unique_ptr<DirectoryListing> List(const Text& pattern) override;
    AttributeQuery Attributes(const Text& path) override;
    // Many paths are looked at on several threads side by side: each query
    // mostly waits on the file system.
    std::vector<std::optional<std::uint32_t>> AttributesOf(const std::vector<Text>& paths) override;
    FileRead ReadWholeFile(const Text& path, std::string& content) override;
    // The first bytes of the file at path, at most `most` of them (all of a
    // shorter file), read into memory taken once for them.
    FileRead ReadFileStart(const Text& path, std::uint64_t most, std::string& content);
    // A read-only file counts as one that cannot be replaced. An existing
    // file is replaced with ReplaceFileW, which keeps its attributes and
    // access rights; when no new file can be made beside it, or its rights
    // cannot be carried over to one, it is overwritten in place. Denied
    // when no new file could be made beside it for lack of rights (see
    // win32_file_system.cpp) and the file is missing, read-only or refused
    // its writing for lack of rights too; the thread's last error is the
    // one that ended the write.
    FileWrite ReplaceWholeFile(const Text& path, std::string_view content) override;
    bool CreateFolder(const Text& path) override;
};

}
