// The shell's folder browser, ShellExecuteW, MessageBoxW and the system's
// texts of error codes.
#include "platform/win32/win32_shell_services.h"

#include <shellapi.h>
#include <shlobj.h>

#include <array>
#include <memory>
#include <utility>

#include "platform/win32/co_task_memory.h"
#include "platform/win32/wide_text.h"

namespace vantrel::win32 {

namespace {

// The system's text for an error code, without its line end; empty when it
// has none.
Text SystemErrorText(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD length
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    Text text;
    if (length != 0 && buffer)
        text = FromWide(buffer, length);
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' '))
        text.pop_back();
    return text;
}

// An item identifier list the shell allocated.
using ItemList = CoTaskMemory<ITEMIDLIST>;

}

Win32ShellServices::Win32ShellServices(Text title)
    : m_title(std::move(title))
{
}

std::optional<Text> Win32ShellServices::BrowseForFolder(const Text& instruction) noexcept
{
    std::array<wchar_t, MAX_PATH> displayName {};
    BROWSEINFOW info {};
    info.hwndOwner = m_owner;
    info.pidlRoot = nullptr;
    info.pszDisplayName = displayName.data();
    info.lpszTitle = Wide(instruction);
    info.ulFlags = 0;
    info.lpfn = nullptr;
    info.lParam = 0;
    info.iImage = 0;
    const ItemList chosen { SHBrowseForFolderW(&info) };
    if (!chosen)
        return std::nullopt;
    // The longest path the shell gives back, with its NUL.
    std::array<wchar_t, MAX_PATH> path {};
    if (!SHGetPathFromIDListW(chosen.get(), path.data()))
        return std::nullopt;
    path.back() = L'\0';
    const Text text = FromWide(path.data());
    if (text.empty())
        return std::nullopt;
    return text;
}

bool Win32ShellServices::OpenAddress(const Text& address) noexcept
{
    // A value above 32 is success; the rest are the shell's error numbers.
    const auto result
        = reinterpret_cast<INT_PTR>(ShellExecuteW(m_owner, L"open", Wide(address), L"", L"", SW_SHOWNORMAL));
    return result > 32;
}

bool Win32ShellServices::ShowMessage(const Text& message) noexcept
{
    return MessageBoxW(m_owner, Wide(message), Wide(m_title), MB_OK) != 0;
}

Text Win32ShellServices::ErrorDescription(PlatformError error) noexcept
{
    switch (error) {
    case PlatformError::Overflow:
        return SystemErrorText(ERROR_ARITHMETIC_OVERFLOW);
    }
    return {};
}

Text Win32ShellServices::ErrorDescription(PlatformErrorCode error) noexcept { return SystemErrorText(error.Value); }

Text Win32ShellServices::LastFailureDescription() noexcept
{
    const DWORD code = GetLastError();
    return code == ERROR_SUCCESS ? Text() : SystemErrorText(code);
}

}
