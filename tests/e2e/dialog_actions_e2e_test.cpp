// The settings dialog's actions on the real Vantrel.scr: the settings file
// after OK, cancel and the close box; OK when the file cannot be written;
// the folder browser with its instruction, its cancel and a pick through
// its tree; a kind toggle and a preview after the pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <vector>

#include "core/resource_ids.h"
#include "e2e/dialog_fixture.h"
#include "e2e/folder_browser_driver.h"
#include "e2e/settings_files_driver.h"

#include "support/orientation_cases.h"
#include "support/profile_cases.h"

namespace vantrel::e2e {
namespace {

constexpr wchar_t Instruction[] = L"ﾌｫﾙﾀﾞをｸﾘｯｸして選択状態にしてから ＯＫ を押してください";
constexpr std::uint32_t Red = 0xE02020;
constexpr std::uint32_t Blue = 0x2040E0;

std::string Utf8(const std::wstring& text)
{
    std::string out(text.size() * 3 + 1, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(),
        static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(static_cast<std::size_t>(std::max(length, 0)));
    return out;
}

using test::SettingsFileBuilder;
using test::SettingsKey;

const POINT OkButton = OnMainPanel(324 + 47, 340 + 10);
const POINT CancelButton = OnMainPanel(424 + 47, 340 + 10);
const POINT FolderButton = OnSettingsPanel(12 + 60, 260 + 10);
const POINT ClearButton = OnSettingsPanel(248 + 34, 260 + 10);
POINT KindBox(int kind) { return OnSettingsPanel(210, 182 + 20 * kind); }

// The pixels of the client rectangle from one corner to the other.
std::vector<std::uint32_t> Pixels(HWND window, POINT from, POINT to)
{
    return ClientPixels(window, { from.x, from.y, to.x, to.y });
}

std::uint32_t PixelAt(HWND window, POINT client)
{
    const ScreenPixels shot = CaptureScreen();
    const POINT p = OnScreen(window, client.x, client.y);
    return shot.At(p.x, p.y);
}

// A folder of pictures at the top of drive C:, short enough to reach in
// the browser's tree; removed with its files.
class PictureFolder {
public:
    explicit PictureFolder(const std::wstring& name)
        : m_path(L"C:\\" + name + L"-" + std::to_wstring(GetCurrentProcessId()))
    {
        CreateDirectoryW(m_path.c_str(), nullptr);
    }
    ~PictureFolder()
    {
        for (const std::wstring& file : m_files)
            DeleteFileW(file.c_str());
        RemoveDirectoryW(m_path.c_str());
    }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    // A 24-bit picture, left half red and right half blue; its name decides
    // its kind for the listing, the loader goes by its content.
    void Add(const std::wstring& name, int width = 400, int height = 300)
    {
        m_files.push_back(m_path + L"\\" + name);
        WriteTwoColourBmp(m_files.back(), width, height, Red, Blue);
    }
    void AddBytes(const std::wstring& name, const std::string& bytes)
    {
        m_files.push_back(m_path + L"\\" + name);
        WriteBytes(m_files.back(), bytes);
    }
    // An empty file: enough for the listing, not for the preview.
    void AddEmpty(const std::wstring& name)
    {
        m_files.push_back(m_path + L"\\" + name);
        WriteBytes(m_files.back(), {});
    }
    // The sample photograph built into the program, as a file.
    bool AddBuiltInSample(const std::wstring& program, const std::wstring& name)
    {
        const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!module)
            return false;
        bool written = false;
        if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(VANTREL_SAMPLE_PICTURE), RT_RCDATA)) {
            const HGLOBAL loaded = LoadResource(module, found);
            const void* bytes = loaded ? LockResource(loaded) : nullptr;
            if (bytes) {
                m_files.push_back(m_path + L"\\" + name);
                WriteBytes(m_files.back(), std::string(static_cast<const char*>(bytes), SizeofResource(module, found)));
                written = true;
            }
        }
        FreeLibrary(module);
        return written;
    }
    const std::wstring& Path() const { return m_path; }
    std::string Narrow() const { return std::string(m_path.begin(), m_path.end()); }

private:
    std::wstring m_path;
    std::vector<std::wstring> m_files;
};

// A folder at the top of drive C: of count empty files p00000.jpg,
// p00001.jpg and so on, made on the Linux side (made through Wine, every new
// name would be looked up in the whole folder, and tens of thousands take
// minutes); removed there too. Ready() once every file is there. With
// readOnlyCount, as many read-only files r000000.jpg and on besides, which
// Wine 8 and 10 report as 0x21: a scan lists them and looks at each, and no pass
// takes them.
class LinuxMadeFolder {
public:
    LinuxMadeFolder(const std::wstring& name, int count, int readOnlyCount = 0)
        : m_path(L"C:\\" + name + L"-" + std::to_wstring(GetCurrentProcessId()))
        , m_marker(m_path + L".made")
    {
        if (!CreateDirectoryW(m_path.c_str(), nullptr))
            return;
        const std::optional<std::string> unix = UnixPath(m_path);
        if (!unix)
            return;
        m_unixPath = std::wstring(unix->begin(), unix->end());
        std::wstring script = L"cd '" + m_unixPath + L"' && /usr/bin/seq -f p%05g.jpg 0 " + std::to_wstring(count - 1)
            + L" | /usr/bin/xargs /usr/bin/touch";
        if (readOnlyCount > 0)
            script += L" && /usr/bin/seq -f r%06g.jpg 0 " + std::to_wstring(readOnlyCount - 1)
                + L" | /usr/bin/xargs /usr/bin/touch && /bin/chmod a-w r*.jpg";
        script += L" && /usr/bin/touch '" + m_unixPath + L".made'";
        if (StartUnix(Shell, L"-c \"" + script + L"\""))
            m_ready = WaitFor([&] { return GetFileAttributesW(m_marker.c_str()) != INVALID_FILE_ATTRIBUTES; }, 60000);
    }
    ~LinuxMadeFolder()
    {
        if (m_unixPath.empty())
            return;
        if (StartUnix(Shell, L"-c \"/bin/rm -rf '" + m_unixPath + L"' '" + m_unixPath + L".made'\""))
            WaitFor([&] { return GetFileAttributesW(m_path.c_str()) == INVALID_FILE_ATTRIBUTES; }, 60000);
    }
    LinuxMadeFolder(const LinuxMadeFolder&) = delete;
    LinuxMadeFolder& operator=(const LinuxMadeFolder&) = delete;

    bool Ready() const { return m_ready; }
    const std::wstring& Path() const { return m_path; }
    std::string Narrow() const { return std::string(m_path.begin(), m_path.end()); }

private:
    static constexpr wchar_t Shell[] = L"Z:\\bin\\sh";
    std::wstring m_path;
    std::wstring m_marker;
    std::wstring m_unixPath;
    bool m_ready = false;
};

class DialogActions : public DialogFixture { };

TEST_F(DialogActions, OkWithoutASettingsFileWritesTheEightKeys)
{
    DialogSettings settings;
    settings.NoFile = true;
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    ClickOn(dialog.window, OkButton);
    ASSERT_TRUE(dialog.process.WaitForExit(10000)) << "OK ends the program";
    const std::string expected = SettingsFileBuilder()
                                     .Section()
                                     .Value(SettingsKey::ImageFolder, "")
                                     .AllKinds(1)
                                     .Number(SettingsKey::SizeMode, 1)
                                     .Number(SettingsKey::IntervalSeconds, 30)
                                     .Number(SettingsKey::UseSample, 1)
                                     .Bytes();
    EXPECT_EQ(ReadBytes(dialog.ini), expected);
}

TEST_F(DialogActions, OkAfterMovingTheIntervalTo45)
{
    PictureFolder pictures(L"vantrel-interval");
    pictures.Add(L"a.bmp");
    DialogSettings settings;
    settings.Folder = pictures.Narrow();
    settings.Kinds = { 1, 0, 1, 0 };
    settings.SizeMode = 0;
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    const POINT bar = OnSettingsPanel(352, 28);
    const POINT up = OnScreen(dialog.window, bar.x + 8, bar.y + 3);
    for (int i = 0; i < 3; ++i) {
        Click(up.x, up.y);
        Sleep(150);
    }
    ClickOn(dialog.window, OkButton);
    ASSERT_TRUE(dialog.process.WaitForExit(10000));
    settings.IntervalSeconds = 45;
    EXPECT_EQ(ReadBytes(dialog.ini), SettingsFileBytes(settings));
}

TEST_F(DialogActions, CancelAndTheCloseBoxAfterChangesLeaveTheFile)
{
    for (const bool closeBox : { false, true }) {
        SCOPED_TRACE(closeBox ? "close box" : "cancel");
        OpenDialog dialog { {} };
        ASSERT_NE(dialog.window, nullptr);
        ClickOn(dialog.window, KindBox(0));
        Sleep(200);
        const POINT bar = OnSettingsPanel(352, 28);
        const POINT down = OnScreen(dialog.window, bar.x + 8, bar.y + 15);
        Click(down.x, down.y);
        Sleep(150);
        ClickOn(dialog.window, OnSettingsPanel(248 + 30, 260 + 10)); // Clear
        Sleep(300);
        if (closeBox) {
            const std::optional<POINT> close = CloseBox(dialog.window);
            ASSERT_TRUE(close);
            Click(close->x, close->y);
        } else {
            ClickOn(dialog.window, CancelButton);
        }
        ASSERT_TRUE(dialog.process.WaitForExit(10000));
        EXPECT_EQ(ReadBytes(dialog.ini), dialog.iniBytes);
    }
}

TEST_F(DialogActions, OkKeepsOtherSectionsCommentsAndUnknownKeys)
{
    DialogSettings settings;
    settings.RawFile = SettingsFileBuilder()
                           .Line("; written by hand")
                           .Section("Other")
                           .Line("name=value")
                           .Section()
                           .Line("unknown=1")
                           .Value(SettingsKey::IntervalSeconds, "75")
                           .Value(SettingsKey::UseSample, "5")
                           .Value(SettingsKey::ImageKind1, "2")
                           .Value(SettingsKey::SizeMode, "7")
                           .Section("Tail")
                           .Line("z=9")
                           .Bytes();
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    ClickOn(dialog.window, OkButton);
    ASSERT_TRUE(dialog.process.WaitForExit(10000));
    // 75 is beyond the scroll bar, which stays at 5; the sample box holds 1
    // for the stored 5; a kind of 2 and a size of 7 are written as they are.
    const std::string expected = SettingsFileBuilder()
                                     .Line("; written by hand")
                                     .Section("Other")
                                     .Line("name=value")
                                     .Section()
                                     .Line("unknown=1")
                                     .Number(SettingsKey::IntervalSeconds, 5)
                                     .Number(SettingsKey::UseSample, 1)
                                     .Number(SettingsKey::ImageKind1, 2)
                                     .Number(SettingsKey::SizeMode, 7)
                                     .Value(SettingsKey::ImageFolder, "")
                                     .Number(SettingsKey::ImageKind0, 1)
                                     .Number(SettingsKey::ImageKind2, 1)
                                     .Number(SettingsKey::ImageKind3, 1)
                                     .Section("Tail")
                                     .Line("z=9")
                                     .Bytes();
    EXPECT_EQ(ReadBytes(dialog.ini), expected);
}

TEST_F(DialogActions, OkOnAFileWithAByteOrderMarkKeepsItsEncoding)
{
    // Read in its encoding (the interval of 20 and the sample off reach the
    // dialog) and written back in it, a line of its own kept.
    struct Case {
        const char* name;
        std::string (*file)(const Text&);
    };
    const Case cases[] = { { "UTF-16", test::Utf16File }, { "UTF-16 big endian", test::Utf16BigEndianFile } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogSettings settings;
        settings.RawFile = c.file(u"; ★\r\n[Section]\r\n画像のｲﾝﾀｰﾊﾞﾙ=20\r\nｻﾝﾌﾟﾙ画像有無=0\r\n");
        OpenDialog dialog { settings };
        ASSERT_NE(dialog.window, nullptr);
        ClickOn(dialog.window, OkButton);
        ASSERT_TRUE(dialog.process.WaitForExit(10000));
        EXPECT_EQ(ReadBytes(dialog.ini),
            c.file(u"; ★\r\n[Section]\r\n画像のｲﾝﾀｰﾊﾞﾙ= 20\r\nｻﾝﾌﾟﾙ画像有無= 0\r\n画像のﾌｫﾙﾀﾞ=\r\n画像種類_0= 1\r\n"
                   u"画像種類_1= 1\r\n画像種類_2= 1\r\n画像種類_3= 1\r\n画像のｻｲｽﾞ= 1\r\n"));
    }
}

TEST_F(DialogActions, OkOnAFileThatCannotBeWrittenShowsWhyAndKeepsFileAndDialog)
{
    // A file made immutable in a folder the user may write to is kept as it
    // is: the save shows why, and makes no per-user file.
    const NoUserSettings noUserSettings;
    ASSERT_FALSE(UserSettingsFile().empty());
    OpenDialog dialog { {} };
    ASSERT_NE(dialog.window, nullptr);
    const ImmutablePath immutable(dialog.ini);
    ASSERT_TRUE(immutable.Set()) << "chattr +i made the settings file refuse writing";
    ClickOn(dialog.window, OkButton);
    const HWND message = WaitForProcessDialog(ProcessOf(dialog.window), 10000);
    ASSERT_NE(message, nullptr) << "a message box";
    wchar_t title[64] {};
    GetWindowTextW(message, title, 64);
    EXPECT_EQ(std::wstring(title), L"Vantrel");
    std::wstring text;
    for (const std::wstring& part : StaticTexts(message))
        text += part;
    std::printf("message: %s\n", Utf8(text).c_str());
    const auto lower = [](std::wstring s) {
        std::transform(s.begin(), s.end(), s.begin(), towlower);
        return s;
    };
    EXPECT_NE(lower(text).find(lower(dialog.ini)), std::wstring::npos) << "names the file";
    EXPECT_EQ(lower(text).find(lower(UserSettingsFolder())), std::wstring::npos) << "and no per-user file";
    EXPECT_NE(text.find(L"設定を保存できませんでした"), std::wstring::npos);
    PressDialogButton(message, IDOK);
    EXPECT_TRUE(WaitUntilGone(message, 5000));
    Sleep(300);
    EXPECT_TRUE(dialog.process.Running()) << "the dialog stays open";
    EXPECT_TRUE(IsWindowVisible(dialog.window));
    EXPECT_EQ(ReadBytes(dialog.ini), dialog.iniBytes);
    EXPECT_EQ(GetFileAttributesW(UserSettingsFolder().c_str()), INVALID_FILE_ATTRIBUTES) << "no per-user folder";
    ClickOn(dialog.window, CancelButton);
    EXPECT_TRUE(dialog.process.WaitForExit(10000));
}

TEST_F(DialogActions, FolderBrowserShowsTheInstructionAndItsCancelChangesNothing)
{
    PictureFolder pictures(L"vantrel-kept");
    pictures.Add(L"kept.bmp");
    pictures.Add(L"kept2.bmp");
    DialogSettings settings;
    settings.Folder = pictures.Narrow();
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    const HWND list = ListBoxOf(dialog.window);
    ASSERT_EQ(ListTexts(list), (std::vector<std::wstring> { L"kept.bmp", L"kept2.bmp" }));
    const auto pathAndCount
        = [&] { return Pixels(dialog.window, OnSettingsPanel(12, 260), OnSettingsPanel(493, 305)); };
    MoveMouse(5, 5);
    Sleep(200);
    const std::vector<std::uint32_t> before = pathAndCount();

    ClickOn(dialog.window, FolderButton);
    const HWND browser = WaitForProcessDialog(ProcessOf(dialog.window), 10000);
    ASSERT_NE(browser, nullptr) << "the folder browser";
    EXPECT_EQ(GetWindow(browser, GW_OWNER), dialog.window) << "owned by the dialog";
    const std::vector<std::wstring> texts = StaticTexts(browser);
    EXPECT_NE(std::find(texts.begin(), texts.end(), Instruction), texts.end()) << "the instruction above the tree";
    PressDialogButton(browser, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(browser, 5000));
    MoveMouse(5, 5);
    Sleep(500);
    EXPECT_EQ(ListTexts(list), (std::vector<std::wstring> { L"kept.bmp", L"kept2.bmp" }));
    EXPECT_EQ(pathAndCount(), before) << "path and count as they were";

    ClickOn(dialog.window, OkButton);
    ASSERT_TRUE(dialog.process.WaitForExit(10000));
    EXPECT_EQ(ReadBytes(dialog.ini), SettingsFileBytes(settings)) << "the folder is still the stored one";
}

TEST_F(DialogActions, PickThroughTheBrowserThenPreviewAndToggleAKind)
{
    PictureFolder stored(L"vantrel-stored");
    stored.Add(L"stored.bmp");
    PictureFolder picked(L"vantrel-picked");
    picked.Add(L"wide.bmp", 400, 300);
    picked.Add(L"tall.bmp", 300, 400);
    DialogSettings settings;
    settings.Folder = stored.Narrow();
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    ASSERT_TRUE(picked.AddBuiltInSample(dialog.folder.Program(), L"sea.jpg"));
    const HWND list = ListBoxOf(dialog.window);
    ASSERT_EQ(ListTexts(list), (std::vector<std::wstring> { L"stored.bmp" }));

    ClickOn(dialog.window, FolderButton);
    const HWND browser = WaitForProcessDialog(ProcessOf(dialog.window), 10000);
    ASSERT_NE(browser, nullptr);
    std::wstring trail;
    const bool selected = SelectFolderInTree(browser, picked.Path(), trail);
    std::printf("tree: %s\n", Utf8(trail).c_str());
    if (!selected)
        PressDialogButton(browser, IDCANCEL);
    ASSERT_TRUE(selected) << "the picked folder selected in the tree";
    PressDialogButton(browser, IDOK);
    ASSERT_TRUE(WaitUntilGone(browser, 5000));
    ASSERT_TRUE(WaitFor([&] { return ListCount(list) == 3; }, 10000));
    EXPECT_EQ(ListTexts(list), (std::vector<std::wstring> { L"sea.jpg", L"tall.bmp", L"wide.bmp" }));

    // The preview of a 400 x 300 picture: 100 x 75 from (192, 28) of SettingsPanel,
    // red on the left and blue on the right inside the bevel.
    ASSERT_TRUE(ClickListEntry(list, L"wide.bmp"));
    MoveMouse(5, 5);
    ASSERT_TRUE(WaitFor([&] { return PixelAt(dialog.window, OnSettingsPanel(192 + 12, 28 + 12)) == Red; }, 5000))
        << std::hex << PixelAt(dialog.window, OnSettingsPanel(192 + 12, 28 + 12));
    EXPECT_EQ(PixelAt(dialog.window, OnSettingsPanel(192 + 80, 28 + 60)), Blue);
    EXPECT_NE(PixelAt(dialog.window, OnSettingsPanel(192 + 50, 28 + 90)), Blue) << "the box ends at 75 pixels";
    EXPECT_NE(PixelAt(dialog.window, OnSettingsPanel(192 + 50, 28 + 90)), Red);
    // The raised bevel round the inner area, which starts 2 pixels in.
    EXPECT_EQ(PixelAt(dialog.window, OnSettingsPanel(194 + 50, 30)), Packed(GetSysColor(COLOR_3DLIGHT)));
    EXPECT_EQ(PixelAt(dialog.window, OnSettingsPanel(194 + 50, 31)), Packed(GetSysColor(COLOR_3DHILIGHT)));
    EXPECT_EQ(PixelAt(dialog.window, OnSettingsPanel(194 + 50, 30 + 70)), Packed(GetSysColor(COLOR_3DDKSHADOW)));

    // The tall one: 75 x 100, hanging from the same corner.
    ASSERT_TRUE(ClickListEntry(list, L"tall.bmp"));
    MoveMouse(5, 5);
    ASSERT_TRUE(WaitFor([&] { return PixelAt(dialog.window, OnSettingsPanel(192 + 60, 28 + 90)) == Blue; }, 5000));
    EXPECT_NE(PixelAt(dialog.window, OnSettingsPanel(192 + 90, 28 + 50)), Blue) << "the box ends at 75 pixels across";

    // The photograph: no longer the two colours.
    ASSERT_TRUE(ClickListEntry(list, L"sea.jpg"));
    MoveMouse(5, 5);
    EXPECT_TRUE(WaitFor([&] { return PixelAt(dialog.window, OnSettingsPanel(192 + 60, 28 + 40)) != Blue; }, 5000));
    EXPECT_NE(PixelAt(dialog.window, OnSettingsPanel(192 + 20, 28 + 40)), Red);
    if (const char* pause = std::getenv("VANTREL_DIALOG_SCREENSHOT_PAUSE_MS"))
        Sleep(static_cast<DWORD>(std::atoi(pause)));

    // JPEG off: the folder shown in the path label (the picked one, not
    // the stored one) is listed anew.
    ClickOn(dialog.window, KindBox(2));
    ASSERT_TRUE(WaitFor([&] { return ListCount(list) == 2; }, 5000));
    EXPECT_EQ(ListTexts(list), (std::vector<std::wstring> { L"tall.bmp", L"wide.bmp" }));

    ClickOn(dialog.window, CancelButton);
    ASSERT_TRUE(dialog.process.WaitForExit(10000));
    EXPECT_EQ(ReadBytes(dialog.ini), dialog.iniBytes);
}

TEST_F(DialogActions, AStoredFolderOfThe32767PicturesTheListHoldsIsListedWholeAndAgainAfterAKindToggle)
{
    constexpr int Files = 32767;
    const LinuxMadeFolder full(L"vantrel-full", Files);
    ASSERT_TRUE(full.Ready());
    // Every 128th entry and the last: reading all 32767 from another
    // process takes minutes under Wine (the native tests read them all).
    std::vector<int> sample;
    for (int i = 0; i < Files; i += 128)
        sample.push_back(i);
    sample.push_back(Files - 1);
    std::vector<std::wstring> names;
    for (const int i : sample) {
        wchar_t name[32];
        std::swprintf(name, 32, L"p%05d.jpg", i);
        names.push_back(name);
    }
    const auto listed = [&](HWND list) {
        std::vector<std::wstring> texts;
        for (const int i : sample) {
            wchar_t text[64] {};
            if (SendMessageW(list, LB_GETTEXTLEN, i, 0) < 64)
                SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            texts.push_back(text);
        }
        return texts;
    };
    DialogSettings settings;
    settings.Folder = full.Narrow();
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    const HWND list = ListBoxOf(dialog.window);
    EXPECT_EQ(ListCount(list), Files);
    EXPECT_EQ(listed(list), names);
    const auto count = [&] { return Pixels(dialog.window, OnSettingsPanel(184, 264), OnSettingsPanel(225, 281)); };
    MoveMouse(5, 5);
    Sleep(200);
    const std::vector<std::uint32_t> shown = count();

    // GIF off, of which the folder has none: the same names listed again,
    // with the same count.
    ClickOn(dialog.window, KindBox(1));
    MoveMouse(5, 5);
    ASSERT_TRUE(WaitFor([&] { return PixelAt(dialog.window, KindBox(1)) != 0xFFFF00; }, 10000));
    ASSERT_TRUE(WaitFor([&] { return ListCount(list) == Files; }, 10000));
    EXPECT_EQ(listed(list), names);
    Sleep(200);
    EXPECT_EQ(count(), shown);

    // Clear empties the count: it showed a number.
    ClickOn(dialog.window, ClearButton);
    MoveMouse(5, 5);
    ASSERT_TRUE(WaitFor([&] { return ListCount(list) == 0; }, 10000));
    Sleep(200);
    EXPECT_NE(count(), shown);

    ClickOn(dialog.window, CancelButton);
    EXPECT_TRUE(dialog.process.WaitForExit(10000));
}

// The size label's pixels, the text drawn over the panel behind it, once
// they have stopped changing.
std::vector<std::uint32_t> SettledSizeLabel(HWND window)
{
    return SettledClientPixels(window,
        { OnSettingsPanel(192, 136).x, OnSettingsPanel(192, 136).y, OnSettingsPanel(192 + 140, 136 + 15).x,
            OnSettingsPanel(192 + 140, 136 + 15).y });
}

// The preview's whole place, as large as a box can grow (100 x 100), and a
// pixel round it: the picture is drawn there once it has stopped changing.
void PreviewSettles(HWND window)
{
    SettledClientPixels(window,
        { OnSettingsPanel(190, 26).x, OnSettingsPanel(190, 26).y, OnSettingsPanel(192 + 102, 28 + 102).x,
            OnSettingsPanel(192 + 102, 28 + 102).y });
}

TEST_F(DialogActions, PreviewStandsATaggedPhotoUprightAndKeepsAThinStripsSize)
{
    // A JPEG stored 400 x 300 with its quarters red, green, blue and white,
    // tagged 6: upright it is a 300 x 400 portrait, blue top left.
    const std::string path = std::string(VANTREL_SOURCE_DIR) + "/tests/e2e/pictures/quadrants-400x300.jpg";
    const std::string stored = ReadBytes(std::wstring(path.begin(), path.end())).value_or("");
    ASSERT_GT(stored.size(), 100u) << "the test picture is missing";
    const test::OrientationCase& six = test::OrientationCases[5];
    ASSERT_EQ(six.Orientation, 6);
    PictureFolder folder(L"vantrel-upright");
    folder.AddBytes(L"photo.jpg", test::WithOrientation(stored, 6));
    folder.Add(L"tall.bmp", 300, 400);
    folder.Add(L"wide.bmp", 400, 300);
    folder.Add(L"strip.bmp", 1000, 30);
    DialogSettings settings;
    settings.Folder = folder.Narrow();
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    const HWND list = ListBoxOf(dialog.window);
    ASSERT_EQ(ListTexts(list), (std::vector<std::wstring> { L"photo.jpg", L"strip.bmp", L"tall.bmp", L"wide.bmp" }));

    // The size texts of an untagged portrait and landscape of the same sizes.
    ASSERT_TRUE(ClickListEntry(list, L"tall.bmp"));
    MoveMouse(5, 5);
    ASSERT_TRUE(WaitFor([&] { return PixelAt(dialog.window, OnSettingsPanel(192 + 60, 28 + 90)) == Blue; }, 5000));
    const std::vector<std::uint32_t> portraitText = SettledSizeLabel(dialog.window);
    ASSERT_TRUE(ClickListEntry(list, L"wide.bmp"));
    MoveMouse(5, 5);
    ASSERT_TRUE(WaitFor([&] { return PixelAt(dialog.window, OnSettingsPanel(192 + 80, 28 + 60)) == Blue; }, 5000));
    const std::vector<std::uint32_t> landscapeText = SettledSizeLabel(dialog.window);
    ASSERT_NE(portraitText, landscapeText) << "\"300 * 400\" and \"400 * 300\" look different";

    // The photograph: 75 x 100 from (192, 28) of SettingsPanel, its image the
    // 71 x 96 inside the bevel, corners as the upright picture's.
    ASSERT_TRUE(ClickListEntry(list, L"photo.jpg"));
    MoveMouse(5, 5);
    const auto shows = [&](int x, int y, std::uint32_t colour) {
        return test::NearColour(PixelAt(dialog.window, OnSettingsPanel(x, y)), colour);
    };
    ASSERT_TRUE(WaitFor([&] { return shows(194 + 8, 30 + 8, six.TopLeft); }, 5000))
        << std::hex << PixelAt(dialog.window, OnSettingsPanel(194 + 8, 30 + 8));
    PreviewSettles(dialog.window);
    EXPECT_TRUE(shows(194 + 62, 30 + 8, six.TopRight))
        << std::hex << PixelAt(dialog.window, OnSettingsPanel(194 + 62, 30 + 8));
    EXPECT_TRUE(shows(194 + 8, 30 + 86, six.BottomLeft));
    EXPECT_TRUE(shows(194 + 62, 30 + 86, six.BottomRight));
    // Lying on its side it would reach 100 pixels across and 75 down.
    for (const std::uint32_t colour : { test::QuarterRed, test::QuarterGreen, test::QuarterBlue, test::QuarterWhite })
        EXPECT_FALSE(shows(192 + 88, 28 + 20, colour)) << "the box ends at 75 pixels across";
    EXPECT_TRUE(shows(194 + 8, 30 + 80, six.BottomLeft)) << "the box reaches 100 pixels down";
    EXPECT_EQ(SettledSizeLabel(dialog.window), portraitText) << "Size : 300 * 400";
    if (const char* pause = std::getenv("VANTREL_DIALOG_SCREENSHOT_PAUSE_MS"))
        Sleep(static_cast<DWORD>(std::atoi(pause)));

    // 1000 x 30: a 100 x 3 box, all border, where it used to collapse to
    // 4 x 4 pixels.
    ASSERT_TRUE(ClickListEntry(list, L"strip.bmp"));
    MoveMouse(5, 5);
    const std::uint32_t shadow = Packed(GetSysColor(COLOR_3DSHADOW));
    const std::uint32_t light = Packed(GetSysColor(COLOR_3DHILIGHT));
    // Past the photograph's 75 pixels, and 3 pixels down where its bevel was.
    ASSERT_TRUE(WaitFor(
        [&] {
            return PixelAt(dialog.window, OnSettingsPanel(192 + 88, 28)) == shadow
                && PixelAt(dialog.window, OnSettingsPanel(192 + 50, 30)) == light;
        },
        5000))
        << std::hex << PixelAt(dialog.window, OnSettingsPanel(192 + 88, 28)) << " "
        << PixelAt(dialog.window, OnSettingsPanel(192 + 50, 30));
    // The two pixels say the strip is on its way to the screen; the rows are
    // read once the box's place has stopped changing, not from a capture
    // taken while it may still be drawn.
    PreviewSettles(dialog.window);
    const std::vector<std::uint32_t> top
        = Pixels(dialog.window, OnSettingsPanel(192 + 8, 28), OnSettingsPanel(192 + 92, 28 + 1));
    const std::vector<std::uint32_t> bottom
        = Pixels(dialog.window, OnSettingsPanel(192 + 8, 30), OnSettingsPanel(192 + 92, 30 + 1));
    EXPECT_EQ(top, std::vector<std::uint32_t>(top.size(), shadow)) << "the box's top edge runs 100 pixels";
    EXPECT_EQ(bottom, std::vector<std::uint32_t>(bottom.size(), light)) << "and its bottom edge, 3 pixels down";
    EXPECT_NE(PixelAt(dialog.window, OnSettingsPanel(192 + 50, 28 + 3)), light) << "nothing below it";
    EXPECT_NE(PixelAt(dialog.window, OnSettingsPanel(192 + 100, 28)), shadow) << "nothing right of it";
    if (const char* pause = std::getenv("VANTREL_DIALOG_SCREENSHOT_PAUSE_MS"))
        Sleep(static_cast<DWORD>(std::atoi(pause)));

    ClickOn(dialog.window, CancelButton);
    ASSERT_TRUE(dialog.process.WaitForExit(10000));
}

TEST_F(DialogActions, PreviewShowsABitmapLargerThan256MiB)
{
    // 9500 x 9500 at 24 bits: 90 Mpx within the limits, in a file of 270.8 MB.
    PictureFolder folder(L"vantrel-large");
    folder.Add(L"large.bmp", 9500, 9500);
    DialogSettings settings;
    settings.Folder = folder.Narrow();
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    const HWND list = ListBoxOf(dialog.window);
    ASSERT_TRUE(ClickListEntry(list, L"large.bmp"));
    MoveMouse(5, 5);
    // The 100 x 100 box from (192, 28) of SettingsPanel: red left, blue right.
    EXPECT_TRUE(WaitFor(
        [&] {
            return PixelAt(dialog.window, OnSettingsPanel(192 + 25, 28 + 50)) == Red
                && PixelAt(dialog.window, OnSettingsPanel(192 + 75, 28 + 50)) == Blue;
        },
        30000))
        << std::hex << PixelAt(dialog.window, OnSettingsPanel(192 + 25, 28 + 50)) << " "
        << PixelAt(dialog.window, OnSettingsPanel(192 + 75, 28 + 50));
    ClickOn(dialog.window, CancelButton);
    EXPECT_TRUE(dialog.process.WaitForExit(10000));
}

TEST_F(DialogActions, CancelDuringABigPreviewsDecodeEndsTheDialogAtOnce)
{
    // A photo of 100 Mpx, which takes the decoder a second or more: the
    // dialog answers while the preview decodes it, and Cancel ends the
    // program without waiting for the decode.
    PictureFolder folder(L"vantrel-big-photo");
    folder.AddBytes(L"photo.jpg", test::FileBytes(VANTREL_BIG_PHOTO));
    DialogSettings settings;
    settings.Folder = folder.Narrow();
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    ASSERT_TRUE(ClickListEntry(ListBoxOf(dialog.window), L"photo.jpg"));
    // The click is taken from the queue after any message sent in the
    // meantime: a moment for the dialog to take it and start the decode.
    Sleep(200);
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutW(dialog.window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 300, &answer), 0)
        << "the dialog answers during the decode";
    ClickOn(dialog.window, CancelButton);
    EXPECT_TRUE(dialog.process.WaitForExit(5000));
}

TEST_F(DialogActions, OkAndCancelDuringAPicksScanEndTheProgramFromInsideIt)
{
    // Large enough that the scan is still running when the click comes:
    // the 32767 names the list can hold, and read-only files besides that
    // the scan looks at in each of its passes and never lists, so that it
    // goes on for a while after it has painted the picked path.
    const LinuxMadeFolder many(L"vantrel-many", 32767, 2 * 32767);
    ASSERT_TRUE(many.Ready());
    PictureFolder stored(L"vantrel-before");
    stored.Add(L"before.bmp");
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "cancel");
        DialogSettings settings;
        settings.Folder = stored.Narrow();
        OpenDialog dialog { settings };
        ASSERT_NE(dialog.window, nullptr);
        const HWND list = ListBoxOf(dialog.window);
        // The path label as it shows the stored folder, before the pick: the
        // part where either path is written, and the part past the end of
        // both, which shows the label's bare face.
        const auto pathText
            = [&] { return Pixels(dialog.window, OnSettingsPanel(12, 288), OnSettingsPanel(252, 305)); };
        const auto pathRest
            = [&] { return Pixels(dialog.window, OnSettingsPanel(352, 288), OnSettingsPanel(493, 305)); };
        MoveMouse(5, 5);
        Sleep(200);
        const std::vector<std::uint32_t> storedText = pathText();
        const std::vector<std::uint32_t> storedRest = pathRest();
        ClickOn(dialog.window, FolderButton);
        const HWND browser = WaitForProcessDialog(ProcessOf(dialog.window), 10000);
        ASSERT_NE(browser, nullptr);
        std::wstring trail;
        const bool selected = SelectFolderInTree(browser, many.Path(), trail);
        if (!selected)
            PressDialogButton(browser, IDCANCEL);
        ASSERT_TRUE(selected) << Utf8(trail);
        PressDialogButton(browser, IDOK);
        ASSERT_TRUE(WaitUntilGone(browser, 5000));
        // The picked path is set just before the scan and painted at the
        // scan's first look at the event queue, long before its end: the
        // scan is under way once the dialog takes clicks again and its path
        // label, painted anew, shows another path than the stored one. (What
        // the browser leaves on the screen until the dialog repaints is not
        // the label's face.)
        ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(dialog.window) != FALSE; }, 10000));
        ASSERT_TRUE(WaitFor([&] { return pathRest() == storedRest && pathText() != storedText; }, 10000))
            << "the picked path never showed";
        // The list is filled only when the scan has ended: it still holds
        // the stored folder's one name.
        ASSERT_EQ(ListCount(list), 1) << "the scan is still running";
        ClickOn(dialog.window, ok ? OkButton : CancelButton);
        // Handled inside the scan, the click ends the program before the
        // scan fills the list.
        // The list is asked without waiting on a program that is busy or
        // ending, so that the look cannot hold up the wait for its end.
        int mostListed = 0;
        const bool ended = WaitFor(
                               [&] {
                                   if (dialog.process.WaitForExit(0))
                                       return true;
                                   DWORD_PTR count = 0;
                                   if (SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 100, &count))
                                       mostListed = std::max(mostListed, static_cast<int>(count));
                                   return false;
                               },
                               10000)
            || dialog.process.WaitForExit(0);
        ASSERT_TRUE(ended);
        EXPECT_LE(mostListed, 1) << "the list was filled: the click came after the scan";
        DialogSettings saved = settings;
        saved.Folder = many.Narrow();
        EXPECT_EQ(ReadBytes(dialog.ini), ok ? SettingsFileBytes(saved) : dialog.iniBytes);
    }
}

}
}
