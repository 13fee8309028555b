// The file system interface on the W functions: listings, attributes, whole
// files read and replaced, and folders made.
#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/win32/file_handle.h"
#include "platform/win32/wide_text.h"

namespace vantrel::win32 {

namespace {

// One FindFirstFileW listing; FindClose on release.
class FindListing final : public DirectoryListing {
public:
    FindListing(HANDLE find, const WIN32_FIND_DATAW& first)
        : m_find(find)
        , m_data(first)
    {
    }
    FindListing(const FindListing&) = delete;
    FindListing& operator=(const FindListing&) = delete;
    ~FindListing() override { FindClose(m_find); }

    bool Next(DirectoryEntry& entry) override
    {
        if (m_done)
            return false;
        if (m_haveData)
            m_haveData = false;
        else if (!FindNextFileW(m_find, &m_data)) {
            m_done = true;
            return false;
        }
        entry.Name = FromWide(m_data.cFileName);
        entry.Attributes = m_data.dwFileAttributes;
        return true;
    }

private:
    HANDLE m_find;
    WIN32_FIND_DATAW m_data;
    bool m_haveData = true;
    bool m_done = false;
};

// The errors that mean the user may not write here: no access to the file
// or to its folder (on this machine or on a share), a read-only file, a
// write-protected medium. A file that another program holds open (a sharing
// or lock violation) is not among them: that passes, and the same file can
// be saved once it is closed, so the save does not move elsewhere for it.
bool MeansNoRight(DWORD error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_READ_ONLY:
        return true;
    default:
        return false;
    }
}

// A write that ended with this error, which stays the thread's last error;
// folderRefuses: the file's folder took no new file for lack of rights.
FileWrite Failure(DWORD error, bool folderRefuses)
{
    SetLastError(error);
    return folderRefuses && MeansNoRight(error) ? FileWrite::Denied : FileWrite::Failed;
}

bool WriteAll(HANDLE file, std::string_view content)
{
    while (!content.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(content.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, content.data(), chunk, &written, nullptr) || written == 0)
            return false;
        content.remove_prefix(written);
    }
    return true;
}

// The attributes a file that takes another's place carries over.
DWORD KeptAttributes(DWORD attributes)
{
    const DWORD kept = attributes
        & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
}

// The file at path, which exists, given exactly this content where it is.
FileWrite OverwriteInPlace(const Text& path, std::string_view content, bool folderRefuses)
{
    FileHandle file(CreateFileW(Wide(path), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file)
        return Failure(GetLastError(), folderRefuses);
    if (!WriteAll(file.Get(), content) || !SetEndOfFile(file.Get()) || !FlushFileBuffers(file.Get()))
        return Failure(GetLastError(), folderRefuses);
    if (!file.Close())
        return Failure(GetLastError(), folderRefuses);
    return FileWrite::Written;
}

// A new file beside path, named after it; its handle is open for writing.
FileHandle CreateTemporaryBeside(const Text& path, Text& temporary)
{
    const DWORD process = GetCurrentProcessId();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[40];
        wsprintfW(suffix, L".%lx-%u.tmp", static_cast<unsigned long>(process), attempt);
        temporary = path + FromWide(suffix);
        FileHandle file(
            CreateFileW(Wide(temporary), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return FileHandle(INVALID_HANDLE_VALUE);
}

}

std::unique_ptr<DirectoryListing> Win32FileSystem::List(const Text& pattern)
{
    WIN32_FIND_DATAW data {};
    const HANDLE find = FindFirstFileW(Wide(pattern), &data);
    if (find == INVALID_HANDLE_VALUE)
        return nullptr;
    return std::make_unique<FindListing>(find, data);
}

AttributeQuery Win32FileSystem::Attributes(const Text& path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path));
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return { attributes, {} };
    // A failure that comes without a code reads as a file that is not there.
    const DWORD error = GetLastError();
    return { std::nullopt, { error != ERROR_SUCCESS ? error : static_cast<DWORD>(ERROR_FILE_NOT_FOUND) } };
}

std::vector<std::optional<std::uint32_t>> Win32FileSystem::AttributesOf(const std::vector<Text>& paths)
{
    // Fewer paths than this are looked at faster than threads start.
    constexpr std::size_t PathsForThreads = 512;
    constexpr std::size_t MostThreads = 8;
    std::vector<std::optional<std::uint32_t>> answers(paths.size());
    const std::size_t strides = paths.size() < PathsForThreads
        ? 1
        : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MostThreads);
    // Each thread takes every strides-th path from its first.
    const auto ask = [&](std::size_t first) {
        for (std::size_t i = first; i < paths.size(); i += strides)
            answers[i] = Attributes(paths[i]).Attributes;
    };
    std::vector<std::thread> threads;
    std::size_t started = 1; // stride 0 is this thread's
    try {
        for (; started < strides; ++started)
            threads.emplace_back(ask, started);
    } catch (const std::system_error&) {
        // The strides no thread could be started for are done here.
    }
    ask(0);
    for (std::size_t stride = started; stride < strides; ++stride)
        ask(stride);
    for (std::thread& thread : threads)
        thread.join();
    return answers;
}

FileRead Win32FileSystem::ReadWholeFile(const Text& path, std::string& content)
{
    return ReadFileStart(path, std::numeric_limits<std::uint64_t>::max(), content);
}

FileRead Win32FileSystem::ReadFileStart(const Text& path, std::uint64_t most, std::string& content)
{
    FileHandle file(CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        return (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) ? FileRead::Missing : FileRead::Failed;
    }
    content.clear();
    // The file's size now is what is read, unless it grows meanwhile.
    LARGE_INTEGER size {};
    if (GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0) {
        try {
            content.reserve(
                static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(size.QuadPart), most)));
        } catch (const std::bad_alloc&) {
            return FileRead::Failed; // no room for the file's bytes
        } catch (const std::length_error&) {
            return FileRead::Failed; // more bytes than a string holds
        }
    }
    constexpr std::size_t Chunk = 1u << 20;
    while (content.size() < most) {
        const std::size_t at = content.size();
        const auto wanted = static_cast<DWORD>(std::min<std::uint64_t>(Chunk, most - at));
        try {
            content.resize(at + wanted);
        } catch (const std::bad_alloc&) {
            return FileRead::Failed; // no room for the file's bytes
        } catch (const std::length_error&) {
            return FileRead::Failed; // more bytes than a string holds
        }
        DWORD read = 0;
        const bool done = ReadFile(file.Get(), content.data() + at, wanted, &read, nullptr);
        content.resize(at + read);
        if (!done)
            return FileRead::Failed;
        if (read == 0)
            break;
    }
    return FileRead::Read;
}

FileWrite Win32FileSystem::ReplaceWholeFile(const Text& path, std::string_view content)
{
    const DWORD existing = GetFileAttributesW(Wide(path));
    const bool exists = existing != INVALID_FILE_ATTRIBUTES;
    // A folder in the file's place, and a read-only file, are told as the
    // system tells a write to them; a folder is no lack of rights, though,
    // and a read-only file one only where its folder takes no new file.
    if (exists && (existing & FILE_ATTRIBUTE_DIRECTORY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FileWrite::Failed;
    }
    const bool readOnly = exists && (existing & FILE_ATTRIBUTE_READONLY);

    Text temporary;
    FileHandle file = CreateTemporaryBeside(path, temporary);
    if (!file) {
        const DWORD error = GetLastError();
        const bool folderRefuses = MeansNoRight(error);
        if (!exists)
            return Failure(error, folderRefuses);
        if (readOnly)
            return Failure(ERROR_ACCESS_DENIED, folderRefuses);
        // A folder the user may not write to can still hold a file the user
        // may write: that one is written where it is, as the platform's own
        // profile writer does.
        return OverwriteInPlace(path, content, folderRefuses);
    }
    // From here on the folder takes new files: no failure is the folder's.
    if (readOnly) {
        file.Close();
        DeleteFileW(Wide(temporary));
        return Failure(ERROR_ACCESS_DENIED, false);
    }
    if (!WriteAll(file.Get(), content) || !FlushFileBuffers(file.Get()) || !file.Close()) {
        const DWORD error = GetLastError();
        file.Close();
        DeleteFileW(Wide(temporary));
        return Failure(error, false);
    }

    if (!exists) {
        if (MoveFileExW(Wide(temporary), Wide(path), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return FileWrite::Written;
        const DWORD error = GetLastError();
        DeleteFileW(Wide(temporary));
        return Failure(error, false);
    }

    // The new file takes the old one's attributes first (ReplaceFileW keeps
    // them too on Windows, but not every implementation does).
    SetFileAttributesW(Wide(temporary), KeptAttributes(existing));
    if (ReplaceFileW(Wide(path), Wide(temporary), nullptr, 0, nullptr, nullptr))
        return FileWrite::Written;
    if (GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
        // The old file is gone and the new one still has its temporary name.
        if (MoveFileExW(Wide(temporary), Wide(path), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return FileWrite::Written;
        return Failure(GetLastError(), false);
    }
    // The old file is as it was (its rights could not be carried over, or it
    // may not be removed): it is written where it is.
    DeleteFileW(Wide(temporary));
    return OverwriteInPlace(path, content, false);
}

bool Win32FileSystem::CreateFolder(const Text& path)
{
    if (CreateDirectoryW(Wide(path), nullptr))
        return true;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(Wide(path));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    SetLastError(error);
    return false;
}

}
