// A file handle from CreateFileW, owned: CloseHandle on release, once.
#pragma once

#include <windows.h>

#include <utility>

namespace vantrel::win32 {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) noexcept
        : m_handle(handle)
    {
    }
    FileHandle(FileHandle&& other) noexcept
        : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE))
    {
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle& operator=(FileHandle&&) = delete;
    ~FileHandle() { Close(); }

    explicit operator bool() const noexcept { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const noexcept { return m_handle; }
    // False when the system reports the close failed (for a file written
    // through the handle: its last writes may not have reached it).
    bool Close() noexcept
    {
        if (m_handle == INVALID_HANDLE_VALUE)
            return true;
        return CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)) != FALSE;
    }

private:
    HANDLE m_handle;
};

}
