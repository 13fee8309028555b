// A library planted beside the program under the name of a system library
// that the window system loads by name once the program starts drawing
// (uxtheme.dll): the saver must not pick it up. The search restriction has to
// be in force before the first window call for that, so a restriction made
// any later, or none, fails here.
//
// Wine prefers its own built-in system libraries to one found beside a
// program; a library override makes it take the file found first in the
// search path, as Windows does, so the search order alone decides.
#include <gtest/gtest.h>

#include <string>

#include "e2e/saver_driver.h"

namespace vantrel::e2e {
namespace {

constexpr wchar_t PlantedName[] = L"uxtheme.dll";

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring BuildFolder()
{
    wchar_t path[MAX_PATH] {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\'));
}

// Wine's per-program library overrides, set for the time of a test: a
// native-first order for the planted library's name, for the two programs
// the test starts. Under Windows the key means nothing and changes nothing.
class PreferLibraryFoundFirst {
public:
    PreferLibraryFoundFirst()
    {
        for (const wchar_t* program : Programs) {
            HKEY key = nullptr;
            if (RegCreateKeyExW(
                    HKEY_CURRENT_USER, KeyPath(program).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr)
                != ERROR_SUCCESS)
                continue;
            const wchar_t order[] = L"native,builtin";
            RegSetValueExW(key, L"uxtheme", 0, REG_SZ, reinterpret_cast<const BYTE*>(order), sizeof(order));
            RegCloseKey(key);
        }
    }
    ~PreferLibraryFoundFirst()
    {
        for (const wchar_t* program : Programs) {
            RegDeleteKeyW(HKEY_CURRENT_USER, KeyPath(program).c_str());
            RegDeleteKeyW(HKEY_CURRENT_USER, (L"Software\\Wine\\AppDefaults\\" + std::wstring(program)).c_str());
        }
    }
    PreferLibraryFoundFirst(const PreferLibraryFoundFirst&) = delete;
    PreferLibraryFoundFirst& operator=(const PreferLibraryFoundFirst&) = delete;

private:
    static constexpr const wchar_t* Programs[] = { L"Vantrel.scr", L"unrestricted_probe.exe" };
    static std::wstring KeyPath(const wchar_t* program)
    {
        return L"Software\\Wine\\AppDefaults\\" + std::wstring(program) + L"\\DllOverrides";
    }
};

TEST(LibrarySearch, ALibraryPlantedBesideTheSaverIsNotLoaded)
{
    SaverFolder folder;
    const std::wstring planted = folder.File(PlantedName);
    const std::wstring mark = planted + L".loaded";
    ASSERT_TRUE(CopyFileW((BuildFolder() + L"\\planted_library.dll").c_str(), planted.c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(
        (BuildFolder() + L"\\unrestricted_probe.exe").c_str(), folder.File(L"unrestricted_probe.exe").c_str(), FALSE));
    const PreferLibraryFoundFirst overrides;

    {
        SaverProcess probe(folder.File(L"unrestricted_probe.exe"), L"");
        ASSERT_TRUE(probe.Started());
        ASSERT_TRUE(probe.WaitForExit(StartTimeoutMs));
    }
    ASSERT_TRUE(FileExists(mark)) << "a program without the restriction picks the planted library up";
    ASSERT_TRUE(DeleteFileW(mark.c_str()));

    MoveMouse(40, 40);
    SaverProcess saver(folder.Program(), L"/s");
    ASSERT_TRUE(saver.Started());
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(1000);
    EXPECT_FALSE(FileExists(mark)) << "the saver loaded the library planted beside it";
    ASSERT_TRUE(saver.Running());
    Click(300, 200);
    EXPECT_TRUE(saver.WaitForExit(2000));
}

}
}
