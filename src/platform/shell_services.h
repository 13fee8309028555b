// What the settings dialog asks of the system's shell: the folder browser,
// the handler of web addresses, message boxes and the platform's own
// descriptions of errors. Each call is modal over the dialog's window where
// it shows one.
#pragma once

#include <optional>

#include "core/text.h"
#include "platform/platform_error.h"

namespace vantrel {

class ShellServices {
public:
    virtual ~ShellServices() = default;

    // The system's modal folder browser with the instruction text above its
    // tree: the chosen folder's path, or none when the user cancels or
    // chooses an item that is not a folder of the file system.
    virtual std::optional<Text> BrowseForFolder(const Text& instruction) noexcept = 0;
    // Opens the address with the system's handler for it ("open"); false
    // when the system found no handler or the handler refused it.
    virtual bool OpenAddress(const Text& address) noexcept = 0;
    // A modal message with one OK button and the program's title; false
    // when the system could not show it.
    virtual bool ShowMessage(const Text& message) noexcept = 0;

    // The platform's description of the error; empty when it has none.
    virtual Text ErrorDescription(PlatformError error) noexcept = 0;
    virtual Text ErrorDescription(PlatformErrorCode error) noexcept = 0;
    // The platform's description of why its last file operation failed;
    // empty when it gave none.
    virtual Text LastFailureDescription() noexcept = 0;
};

}
