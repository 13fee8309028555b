// The settings files of an end-to-end test: the folders it makes, the
// files it writes and reads back, and immutable ones.
#include "e2e/settings_files_driver.h"

#include <gtest/gtest.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <optional>

#include "e2e/folder_browser_driver.h"
#include "e2e/saver_driver.h"
#include "platform/win32/co_task_memory.h"

namespace vantrel::e2e {

namespace {

bool IsFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A missing path yields 0xFFFFFFFF, which has the directory bit set too, so it must be ruled
    // out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

constexpr wchar_t Shell[] = L"Z:\\bin\\sh";

// Runs a Linux command (a program and its options) on the Unix path, its
// complaints unshown, and waits until it has ended. Wine 8 and 10 give no handle to wait on for a
// Unix program, so the command leaves a mark when it is done; a probe of the
// path before then could race it (a probe file made just before the folder
// turns immutable cannot be removed).
bool RunOnUnixPath(const std::wstring& command, const std::wstring& unixPath)
{
    wchar_t temp[MAX_PATH + 1] {};
    if (!GetTempPathW(MAX_PATH + 1, temp))
        return false;
    const std::wstring mark = std::wstring(temp) + L"vantrel-chattr-" + std::to_wstring(GetCurrentProcessId()) + L"-"
        + std::to_wstring(GetTickCount()) + L".done";
    const std::optional<std::string> unixMark = UnixPath(mark);
    if (!unixMark)
        return false;
    const std::wstring markPath(unixMark->begin(), unixMark->end());
    if (!StartUnix(
            Shell, L"-c \"" + command + L" '" + unixPath + L"' 2>/dev/null; /usr/bin/touch '" + markPath + L"'\""))
        return false;
    const bool done = WaitFor([&] { return GetFileAttributesW(mark.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000);
    DeleteFileW(mark.c_str());
    return done;
}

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
    // Takes ownership before the result is checked, so the memory is released on failure as well.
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
    const std::wstring folder = UserSettingsFolder();
    if (IsFolder(folder)) {
        RemoveDirectoryW(folder.c_str());
    } else {
        SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(folder.c_str());
    }
}

bool Writable(const std::wstring& path)
{
    if (IsFolder(path)) {
        const std::wstring probe = path + L"\\writable-probe.tmp";
        const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return false;
        CloseHandle(file);
        DeleteFileW(probe.c_str());
        return true;
    }
    // OPEN_EXISTING neither creates nor truncates, so the content survives the probe and a missing
    // file counts as not writable.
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
    m_set = RunOnUnixPath(L"/usr/bin/chattr +i", m_unixPath) && !Writable(m_path);
    if (m_set)
        return;
    // Only root may make a file immutable; the permission bits stop any
    // other user.
    m_madeReadOnly = RunOnUnixPath(L"/bin/chmod a-w", m_unixPath);
    m_set = m_madeReadOnly && !Writable(m_path);
}

ImmutablePath::~ImmutablePath()
{
    if (m_unixPath.empty())
        return;
    RunOnUnixPath(L"/usr/bin/chattr -i", m_unixPath);
    if (m_madeReadOnly)
        RunOnUnixPath(L"/bin/chmod u+w", m_unixPath);
}

}
