// Whole-file reads and writes for the Windows-side tests, drivers and
// benchmarks, through the W file functions.
#pragma once

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::test {

// Creates or replaces the file with exactly these bytes; false when that
// could not be done in full. share is what others may do with the file
// while it is written: nothing, unless given, and so the write fails while
// another handle of the file is open (ERROR_SHARING_VIOLATION), however
// much that handle shares.
inline bool WriteBytes(const std::wstring& path, const std::string& bytes, DWORD share = 0)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, share, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool wrote = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return wrote && written == bytes.size();
}

// The file's bytes; none when it cannot be opened.
inline std::optional<std::string> ReadBytes(const std::wstring& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

// The bytes of a file given by an ASCII path; empty when it cannot be read.
inline std::string FileBytes(const std::string& path)
{
    return ReadBytes(std::wstring(path.begin(), path.end())).value_or(std::string());
}

// The system's folder for temporary files, ending in a backslash.
inline std::wstring TempFolder()
{
    wchar_t buffer[MAX_PATH] {};
    GetTempPathW(MAX_PATH, buffer);
    return buffer;
}

// Paths the tests make are plain ASCII.
inline std::wstring Widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }
inline std::string Narrow(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }

// The names in the folder with their sizes and write times, sorted, the
// folder's own (".") among them but not its parent's: equal before and
// after a run, nothing in the folder was made, written or removed.
inline std::vector<std::wstring> Listing(const std::wstring& folder)
{
    std::vector<std::wstring> entries;
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return entries;
    do {
        if (std::wstring(data.cFileName) == L"..")
            continue;
        entries.push_back(std::wstring(data.cFileName) + L" " + std::to_wstring(data.nFileSizeLow) + L" "
            + std::to_wstring(data.ftLastWriteTime.dwLowDateTime));
    } while (FindNextFileW(find, &data));
    FindClose(find);
    std::sort(entries.begin(), entries.end());
    return entries;
}

}
