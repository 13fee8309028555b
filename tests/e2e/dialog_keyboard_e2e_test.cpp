// The settings dialog of the real Vantrel.scr from the keyboard alone: keys
// typed through the X server (xdotool, started through Wine's start.exe as
// the Unix program it is), every setting changed, and the file written.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "e2e/dialog_driver.h"
#include "e2e/dialog_fixture.h"
#include "e2e/folder_browser_driver.h"

namespace vantrel::e2e {
namespace {

// Types the keys (xdotool's names, one after another) into the window that
// has the X server's focus, and waits until the last has gone out.
bool TypeKeys(const std::string& keys)
{
    static int counter = 0;
    const std::string done
        = "/tmp/vantrel-keys-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
    const std::wstring doneHere = L"Z:" + std::wstring(done.begin(), done.end());
    std::string command
        = "start.exe /unix /bin/sh -c \"/usr/bin/xdotool key --delay 120 " + keys + " && touch " + done + "\"";
    std::wstring wide(command.begin(), command.end());
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info {};
    if (!CreateProcessW(nullptr, wide.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    WaitForSingleObject(info.hProcess, 10000);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    std::wstring doneWindows = doneHere;
    for (wchar_t& c : doneWindows)
        if (c == L'/')
            c = L'\\';
    const ULONGLONG end = GetTickCount64() + 20000;
    while (GetFileAttributesW(doneWindows.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount64() >= end)
            return false;
        Sleep(50);
    }
    DeleteFileW(doneWindows.c_str());
    // What the last key started has run.
    Sleep(300);
    return true;
}

// The pointer at rest on the dialog's credit line, which acts on nothing:
// the X server gives the keys to the window under the pointer.
void RestThePointer(HWND dialog)
{
    const POINT rest = OnScreen(dialog, 100, 350);
    MoveMouse(rest.x, rest.y);
}

class DialogKeyboard : public DialogFixture {
protected:
    // Opens the dialog with DialogSettings' own values, rests the pointer and
    // takes the pixels round the sample check's label, "ｻﾝﾌﾟﾙ画像を使用" at
    // (28, 216), as they show while the focus is elsewhere.
    void OpenAndLookAtTheSampleLabel()
    {
        opened.emplace(DialogSettings {});
        ASSERT_NE(opened->window, nullptr);
        RestThePointer(opened->window);
        const POINT corner = OnSettingsPanel(26, 214);
        label = { corner.x, corner.y, corner.x + 101, corner.y + 17 };
        unmarked = TheSampleLabel();
    }
    std::vector<std::uint32_t> TheSampleLabel() const { return SettledClientPixels(opened->window, label); }

    std::optional<OpenDialog> opened;
    RECT label {};
    std::vector<std::uint32_t> unmarked;
};

// Two clicks on the sample check's label: the focus goes to the check, and
// the check is as it was (checked).
void ClickTheSampleLabelTwice(HWND dialog)
{
    ClickOn(dialog, OnSettingsPanel(60, 222));
    ClickOn(dialog, OnSettingsPanel(60, 222));
}

// Escape closes the dialog and leaves the settings file as it was.
void EscapeLeavesTheFile(OpenDialog& dialog)
{
    ASSERT_TRUE(TypeKeys("Escape"));
    ASSERT_TRUE(dialog.process.WaitForExit(10000));
    EXPECT_EQ(ReadBytes(dialog.ini), dialog.iniBytes) << "the file as it was";
}

TEST_F(DialogKeyboard, EverySettingIsChangedAndSavedWithTheKeyboardAlone)
{
    wchar_t temp[MAX_PATH] {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring pictures = std::wstring(temp) + L"vantrel-keys-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(pictures.c_str(), nullptr);
    // A folder, and DialogSettings' own values for the rest: every kind,
    // full screen, 30 s, the sample used.
    DialogSettings settings;
    settings.Folder = std::string(pictures.begin(), pictures.end());
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    RestThePointer(dialog.window);
    Sleep(300);

    // The list, the sample check (unchecked), the folder button (Enter
    // opens the browser).
    ASSERT_TRUE(TypeKeys("Tab Tab space Tab Return"));
    const HWND browser = WaitForProcessDialog(ProcessOf(dialog.window), 10000);
    ASSERT_NE(browser, nullptr) << "Enter on the folder button opens the folder browser";
    ASSERT_TRUE(TypeKeys("Escape"));
    ASSERT_TRUE(WaitUntilGone(browser, 5000));
    EXPECT_TRUE(dialog.process.Running()) << "Escape closed the browser, not the dialog";
    // Clear (the folder), the interval up twice (40 s), the size group from
    // full screen to the picture's own size, BMP and JPEG off, then OK.
    ASSERT_TRUE(TypeKeys("Tab space Tab Up Up Tab Left Tab space Tab Tab space Tab Tab Return"));
    ASSERT_TRUE(dialog.process.WaitForExit(10000)) << "Enter on OK confirms and ends the program";

    DialogSettings saved;
    saved.Folder = "";
    saved.Kinds = { 0, 1, 0, 1 };
    saved.SizeMode = 0;
    saved.IntervalSeconds = 40;
    saved.UseSample = 0;
    EXPECT_EQ(ReadBytes(dialog.ini), SettingsFileBytes(saved));
    RemoveDirectoryW(pictures.c_str());
}

TEST_F(DialogKeyboard, TheFocusMarkShowsFromTheFirstKeyAndEscapeClosesWithoutSaving)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndLookAtTheSampleLabel());

    // A click on the label moves the focus there and shows no mark.
    ClickTheSampleLabelTwice(opened->window);
    EXPECT_EQ(TheSampleLabel(), unmarked) << "the mouse shows no focus mark";

    // The click gave the sample check the focus: Tab goes on from it to the
    // folder button, Shift+Tab back, and its label has the mark now.
    ASSERT_TRUE(TypeKeys("Tab shift+Tab"));
    EXPECT_NE(TheSampleLabel(), unmarked) << "the focus rectangle round the label";
    ASSERT_TRUE(TypeKeys("Tab"));
    EXPECT_EQ(TheSampleLabel(), unmarked) << "gone with the focus";

    EscapeLeavesTheFile(*opened);
}

// The system set to show the keyboard cues always while it lives, and set
// back as it was after: the program reads the setting as it starts.
class CuesShownAlways {
public:
    CuesShownAlways()
    {
        SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &m_was, 0);
        m_set = SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, Flag(TRUE), SPIF_UPDATEINIFILE) != FALSE;
    }
    ~CuesShownAlways() { SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, Flag(m_was), SPIF_UPDATEINIFILE); }
    CuesShownAlways(const CuesShownAlways&) = delete;
    CuesShownAlways& operator=(const CuesShownAlways&) = delete;
    bool Set() const { return m_set; }

private:
    static void* Flag(BOOL on) { return reinterpret_cast<void*>(static_cast<INT_PTR>(on)); }
    BOOL m_was = FALSE;
    bool m_set = false;
};

TEST_F(DialogKeyboard, WhereTheSystemShowsTheCuesAlwaysTheMarkShowsWithoutAKey)
{
    const CuesShownAlways cues;
    ASSERT_TRUE(cues.Set());
    BOOL always = FALSE;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &always, 0));
    ASSERT_TRUE(always);
    ASSERT_NO_FATAL_FAILURE(OpenAndLookAtTheSampleLabel());

    // A click on the sample check's label gives it the focus, and the mark
    // shows round the label at once.
    ClickTheSampleLabelTwice(opened->window);
    EXPECT_NE(TheSampleLabel(), unmarked) << "the focus rectangle round the label";

    EscapeLeavesTheFile(*opened);
}

}
}
