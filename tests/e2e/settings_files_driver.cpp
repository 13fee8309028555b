#include "settings_files_driver.h"

#include <gtest/gtest.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <optional>

#include "folder_browser_driver.h"
#include "platform/win32/co_task_memory.h"

namespace vantrel::e2e {

namespace {

template<typename Condition>
bool WaitFor(Condition condition, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(50);
    }
    return true;
}

bool IsFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

constexpr wchar_t Chattr[] = L"Z:\\usr\\bin\\chattr";

// The whole run starts and ends without per-user settings.
class NoUserSettingsForTheRun final : public ::testing::Environment {
public:
    void SetUp() override { RemoveUserSettings(); }
    void TearDown() override { RemoveUserSettings(); }
};

[[maybe_unused]] ::testing::Environment* const RunWithoutUserSettings
    = ::testing::AddGlobalTestEnvironment(new NoUserSettingsForTheRun);

}

std::wstring UserSettingsFolder()
{
    wchar_t* received = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &received);
    const win32::CoTaskMemory<wchar_t> path(received);
    return SUCCEEDED(result) && path ? std::wstring(path.get()) + L"\\Vantrel" : std::wstring();
}

std::wstring UserSettingsFile()
{
    const std::wstring folder = UserSettingsFolder();
    return folder.empty() ? folder : folder + L"\\Vantrel.ini";
}

void RemoveUserSettings()
{
    const std::wstring file = UserSettingsFile();
    if (file.empty())
        return;
    if (IsFolder(file)) {
        RemoveDirectoryW(file.c_str());
    } else {
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(file.c_str());
    }
    RemoveDirectoryW(UserSettingsFolder().c_str());
}

bool Writable(const std::wstring& path)
{
    if (IsFolder(path)) {
        // The folder's own attributes set again, unchanged: a folder that
        // refuses new files (chattr +i) refuses that too, and the check
        // leaves nothing in the folder, where a probe file made just before
        // the folder turns immutable could no longer be deleted.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && SetFileAttributesW(path.c_str(), attributes);
    }
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

ImmutablePath::ImmutablePath(const std::wstring& path)
    : m_path(path)
{
    const std::optional<std::string> unix = UnixPath(path);
    if (!unix)
        return;
    m_unixPath = std::wstring(unix->begin(), unix->end());
    if (StartUnix(Chattr, L"+i \"" + m_unixPath + L"\""))
        m_set = WaitFor([&] { return !Writable(m_path); }, 10000);
}

ImmutablePath::~ImmutablePath()
{
    if (m_unixPath.empty())
        return;
    if (StartUnix(Chattr, L"-i \"" + m_unixPath + L"\""))
        WaitFor([&] { return Writable(m_path); }, 10000);
}

}
