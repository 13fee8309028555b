// The real Vantrel.scr where the user may not write beside the program: OK
// in the dialog saves into the per-user file (starting from the file beside
// the program, which stays as it was), and the saver and the dialog then
// read what was saved; in a program folder the user may write to, no
// per-user file is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/dialog_fixture.h"
#include "e2e/folder_browser_driver.h"
#include "e2e/settings_files_driver.h"

#include "support/test_files.h"

namespace vantrel::e2e {
namespace {

constexpr std::uint32_t Red = 0xE02020;
const POINT OkButton = OnMainPanel(324 + 47, 340 + 10);
const POINT CancelButton = OnMainPanel(424 + 47, 340 + 10);
const POINT SampleBox = OnSettingsPanel(18, 222);

// The eight keys of a folder of pictures of every kind, fitted, every 30
// seconds, with or without the sample, amid lines of the user's own.
std::string SettingsWithLinesOfItsOwn(const std::string& folder, const char* sample)
{
    using test::SettingsKey;
    return test::SettingsFileBuilder()
        .Line("; written by hand")
        .Section("Other")
        .Line("name=value")
        .Section()
        .Line("unknown=1")
        .Value(SettingsKey::ImageFolder, folder)
        .AllKinds(1)
        .Number(SettingsKey::SizeMode, 1)
        .Number(SettingsKey::IntervalSeconds, 30)
        .Value(SettingsKey::UseSample, sample)
        .Section("Tail")
        .Line("z=9")
        .Bytes();
}

using test::Listing;

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class UserSettings : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(FindWindowW(nullptr, SaverTitle), nullptr) << "a saver of another test is still open";
        ASSERT_FALSE(UserSettingsFile().empty()) << "the shell names a roaming application-data folder";
        std::wstring data = UserSettingsFolder();
        data.erase(data.find_last_of(L'\\'));
        std::printf("per-user file in %s\n", UnixPath(data).value_or("?").c_str());
    }

    const NoUserSettings m_noUserSettings;
};

TEST_F(UserSettings, OkWhereTheProgramFolderMayNotBeWrittenSavesForTheUserAndTheSaverShowsIt)
{
    // A folder of one red picture, with the sample on beside the program:
    // only the per-user file, with the sample off, shows the picture.
    SaverFolder pictureHolder;
    const std::wstring pictures = pictureHolder.File(L"pictures");
    ASSERT_TRUE(CreateDirectoryW(pictures.c_str(), nullptr));
    WriteTwoColourBmp(pictures + L"\\red.bmp", 64, 48, Red, Red);
    const std::string folder = test::Narrow(pictures);
    DialogSettings settings;
    settings.RawFile = SettingsWithLinesOfItsOwn(folder, " 1");

    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    const std::vector<std::wstring> before = Listing(dialog.folder.Path());
    const ImmutablePath immutableFile(dialog.ini);
    const ImmutablePath immutableFolder(dialog.folder.Path());
    if (!immutableFile.Set() || !immutableFolder.Set()) {
        ClickOn(dialog.window, CancelButton);
        GTEST_SKIP() << "chattr +i did not make the program's folder and its Vantrel.ini refuse writing here "
                        "(a filesystem without the immutable attribute?)";
    }

    ClickOn(dialog.window, SampleBox);
    Sleep(200);
    ClickOn(dialog.window, OkButton);
    ASSERT_TRUE(dialog.process.WaitForExit(10000)) << "OK saves and ends the program, with no message";

    EXPECT_EQ(ReadBytes(UserSettingsFile()), SettingsWithLinesOfItsOwn(folder, " 0"))
        << "the per-user file: the file beside the program with the saved keys";
    EXPECT_EQ(ReadBytes(dialog.ini), dialog.iniBytes) << "the file beside the program, byte for byte";
    EXPECT_EQ(Listing(dialog.folder.Path()), before) << "nothing new beside the program";

    // The saver reads the per-user file: the red picture, fitted to the
    // screen, under the cube and the ball.
    SaverProcess saver(dialog.folder.Program(), L"/s");
    ASSERT_TRUE(saver.Started());
    ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
    Sleep(1000);
    const ScreenPixels shot = CaptureScreen();
    std::size_t red = 0;
    for (const std::uint32_t pixel : shot.Pixels)
        red += pixel == Red;
    EXPECT_GT(red, shot.Pixels.size() * 3 / 4) << "of " << shot.Pixels.size() << " pixels, " << red << " red";
    if (const char* pause = std::getenv("VANTREL_USER_SETTINGS_SCREENSHOT_PAUSE_MS"))
        Sleep(static_cast<DWORD>(std::atoi(pause)));
    Click(5, 5);
    EXPECT_TRUE(saver.WaitForExit(5000));

    // The dialog reads the per-user file too, and OK writes it again: with
    // the sample still off (the file beside the program has it on).
    SaverProcess again(dialog.folder.Program(), L"/c");
    ASSERT_TRUE(again.Started());
    const HWND window = WaitForWindow(DialogTitle, StartTimeoutMs);
    ASSERT_NE(window, nullptr);
    Sleep(600);
    ClickOn(window, OkButton);
    ASSERT_TRUE(again.WaitForExit(10000));
    EXPECT_EQ(ReadBytes(UserSettingsFile()), SettingsWithLinesOfItsOwn(folder, " 0"));
    EXPECT_EQ(ReadBytes(dialog.ini), dialog.iniBytes);
}

TEST_F(UserSettings, AFileWhereThePerUserFolderGoesIsNamedInTheMessage)
{
    ASSERT_TRUE(test::WriteBytes(UserSettingsFolder(), "a file"));
    OpenDialog dialog { {} };
    ASSERT_NE(dialog.window, nullptr);
    const ImmutablePath immutableFile(dialog.ini);
    const ImmutablePath immutableFolder(dialog.folder.Path());
    if (!immutableFile.Set() || !immutableFolder.Set()) {
        ClickOn(dialog.window, CancelButton);
        GTEST_SKIP() << "chattr +i did not make the program's folder and its Vantrel.ini refuse writing here";
    }
    ClickOn(dialog.window, OkButton);
    const HWND message = WaitForProcessDialog(ProcessOf(dialog.window), 10000);
    ASSERT_NE(message, nullptr) << "a message box";
    std::wstring text;
    for (const std::wstring& part : StaticTexts(message))
        text += part;
    std::string shown(text.size() * 3 + 1, '\0');
    shown.resize(static_cast<std::size_t>(std::max(0,
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), shown.data(),
            static_cast<int>(shown.size()), nullptr, nullptr))));
    std::printf("message: %s\n", shown.c_str());
    EXPECT_NE(text.find(L"ﾕｰｻﾞｰごとの設定ﾌｫﾙﾀﾞを作れません。同じ名前のﾌｧｲﾙがあります。\n" + UserSettingsFolder()),
        std::wstring::npos)
        << "the folder that cannot be made, and why";
    EXPECT_EQ(text.find(L"exists"), std::wstring::npos) << "not the system's answer to making the folder";
    PressDialogButton(message, IDOK);
    EXPECT_TRUE(WaitUntilGone(message, 5000));
    EXPECT_EQ(ReadBytes(UserSettingsFolder()), "a file");
    EXPECT_EQ(ReadBytes(dialog.ini), dialog.iniBytes);
    ClickOn(dialog.window, CancelButton);
    EXPECT_TRUE(dialog.process.WaitForExit(10000));
}

TEST_F(UserSettings, OkInAWritableProgramFolderMakesNoPerUserFile)
{
    DialogSettings settings;
    settings.RawFile = SettingsWithLinesOfItsOwn("", " 1");
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    ClickOn(dialog.window, SampleBox);
    Sleep(200);
    ClickOn(dialog.window, OkButton);
    ASSERT_TRUE(dialog.process.WaitForExit(10000));
    EXPECT_EQ(ReadBytes(dialog.ini), SettingsWithLinesOfItsOwn("", " 0"));
    EXPECT_FALSE(Exists(UserSettingsFile()));
    EXPECT_FALSE(Exists(UserSettingsFolder()));
}

}
}
