// The shell's services for the native tests: the folder browser answers what
// a test set, and what was shown or opened is kept and logged ("browser",
// "open", "message") into the log the test shares with its window.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell_services.h"

namespace vantrel::test {

class FakeShellServices final : public ShellServices {
public:
    explicit FakeShellServices(std::vector<std::string>& log)
        : m_log(log)
    {
    }

    // The folder the browser returns (none for a cancel).
    std::optional<Text> browserResult;
    std::vector<Text> browserInstructions;
    // Runs inside the folder browser, as if the user acted meanwhile.
    std::function<void()> duringBrowser;
    std::vector<Text> openedAddresses;
    // The handler of addresses refuses them.
    bool openFails = false;
    std::vector<Text> messages;
    Text lastFailure = u"Access is denied.";
    // The descriptions of the platform's error codes; any other code reads
    // "Error <code>".
    std::map<std::uint32_t, Text> codeDescriptions { { 2, u"File not found" }, { 5, u"Access denied" },
        { 206, u"The file name is too long" } };

    std::optional<Text> BrowseForFolder(const Text& instruction) noexcept override
    {
        browserInstructions.push_back(instruction);
        m_log.push_back("browser");
        if (duringBrowser)
            duringBrowser();
        return browserResult;
    }
    bool OpenAddress(const Text& address) noexcept override
    {
        openedAddresses.push_back(address);
        m_log.push_back(openFails ? "open failed" : "open");
        return !openFails;
    }
    bool ShowMessage(const Text& message) noexcept override
    {
        messages.push_back(message);
        m_log.push_back("message");
        return true;
    }
    Text ErrorDescription(PlatformError error) noexcept override
    {
        return error == PlatformError::Overflow ? u"Overflow" : u"?";
    }
    Text ErrorDescription(PlatformErrorCode error) noexcept override
    {
        if (const auto found = codeDescriptions.find(error.Value); found != codeDescriptions.end())
            return found->second;
        const std::string number = "Error " + std::to_string(error.Value);
        return Text(number.begin(), number.end());
    }
    Text LastFailureDescription() noexcept override { return lastFailure; }

private:
    std::vector<std::string>& m_log;
};

}
