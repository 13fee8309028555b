// The user's known folders asked of the shell by their identifiers.
#include "platform/win32/known_folders.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/co_task_memory.h"
#include "platform/win32/wide_text.h"

namespace vantrel::win32 {

Text RoamingAppDataFolder()
{
    wchar_t* received = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &received);
    // The shell's buffer is the caller's to free, whether the call succeeded or not.
    const CoTaskMemory<wchar_t> path(received);
    if (FAILED(result) || !path)
        return {};
    Text folder = FromWide(path.get());
    while (!folder.empty() && folder.back() == u'\\')
        folder.pop_back();
    return folder;
}

}
