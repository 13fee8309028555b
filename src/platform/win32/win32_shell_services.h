// The shell's services on Windows: the folder browser, opening an address,
// message boxes and the system's message texts.
#pragma once

#include <windows.h>

#include "platform/shell_services.h"

namespace vantrel::win32 {

// SHBrowseForFolderW, ShellExecuteW and MessageBoxW, each modal over the
// owner window once it is given, and the texts of FormatMessageW.
class Win32ShellServices final : public ShellServices {
public:
    // title: the caption of the message boxes.
    explicit Win32ShellServices(Text title);

    // The window the browser and the message boxes are modal over; none
    // until it is given.
    void SetOwner(HWND owner) { m_owner = owner; }

    std::optional<Text> BrowseForFolder(const Text& instruction) noexcept override;
    bool OpenAddress(const Text& address) noexcept override;
    bool ShowMessage(const Text& message) noexcept override;
    Text ErrorDescription(PlatformError error) noexcept override;
    Text ErrorDescription(PlatformErrorCode error) noexcept override;
    // From GetLastError.
    Text LastFailureDescription() noexcept override;

private:
    Text m_title;
    HWND m_owner = nullptr;
};

}
