// The settings dialog of the real Vantrel.scr as a screen reader reads it
// from its own process: the dialog's accessible object through oleacc
// (AccessibleObjectFromWindow), every child's name, role and state, places
// that match the window on the screen, the events told while the reader
// changes settings through default actions, and OK saving what it changed.
//
// Under Wine 8 the system's own objects for standard controls answer
// E_NOTIMPL or nothing, so the test reads the tree the program serves
// itself, and of the list box's own object the name the program gives it
// and the place the system tells.
#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/dialog_fixture.h"
#include "support/accessible_reading.h"

namespace vantrel::e2e {
namespace {

using Microsoft::WRL::ComPtr;
using namespace test;

// What the program tells a reader, as an out-of-context WinEvent hook gets it.
struct Told {
    DWORD event;
    LONG child;
    bool operator==(const Told&) const = default;
};
std::vector<Told>* g_told = nullptr;
HWND g_toldWindow = nullptr;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (g_told && window == g_toldWindow && object == OBJID_CLIENT && child != CHILDID_SELF)
        g_told->push_back({ event, child });
}

// Dispatches this thread's messages (the hook's events come through them)
// until the condition holds; false after timeoutMs.
template<typename Condition>
bool PumpUntil(Condition condition, DWORD timeoutMs)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (!condition()) {
        if (GetTickCount64() > end)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    return true;
}

// A folder at the top of drive C: with empty files, enough for the
// listing; removed with them.
class ListedFolder {
public:
    ListedFolder(const std::wstring& name, std::vector<std::wstring> files)
        : m_path(L"C:\\" + name + L"-" + std::to_wstring(GetCurrentProcessId()))
        , m_files(std::move(files))
    {
        CreateDirectoryW(m_path.c_str(), nullptr);
        for (const std::wstring& file : m_files)
            WriteBytes(m_path + L"\\" + file, {});
    }
    ~ListedFolder()
    {
        for (const std::wstring& file : m_files)
            DeleteFileW((m_path + L"\\" + file).c_str());
        RemoveDirectoryW(m_path.c_str());
    }
    ListedFolder(const ListedFolder&) = delete;
    ListedFolder& operator=(const ListedFolder&) = delete;
    std::string Narrow() const { return std::string(m_path.begin(), m_path.end()); }

private:
    std::wstring m_path;
    std::vector<std::wstring> m_files;
};

class DialogReader : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    }
    void TearDown() override
    {
        if (m_hook)
            UnhookWinEvent(m_hook);
        g_told = nullptr;
        CoUninitialize();
    }

    // The dialog's client object, as a reader in another process gets it.
    ComPtr<IAccessible> Read(HWND window)
    {
        ComPtr<IAccessible> object;
        EXPECT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleId,
                      reinterpret_cast<void**>(object.GetAddressOf())),
            S_OK);
        return object;
    }

    void Listen(const OpenDialog& dialog)
    {
        g_told = &told;
        g_toldWindow = dialog.window;
        m_hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, OnWinEvent, dialog.process.Id(),
            0, WINEVENT_OUTOFCONTEXT);
        ASSERT_NE(m_hook, nullptr);
    }

    std::vector<Told> told;

private:
    HWINEVENTHOOK m_hook = nullptr;
};

TEST_F(DialogReader, EveryControlIsNamedAsTheScreenShowsIt)
{
    DialogSettings settings;
    settings.Kinds = { 1, 0, 1, 0 };
    settings.SizeMode = 0;
    settings.IntervalSeconds = 45;
    settings.UseSample = 2;
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    const ComPtr<IAccessible> reader = Read(dialog.window);
    ASSERT_TRUE(reader);
    IAccessible& tree = *reader.Get();

    long count = 0;
    ASSERT_EQ(tree.get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, ChildCount);
    EXPECT_EQ(NameOf(tree, CHILDID_SELF), DialogTitle);
    EXPECT_EQ(RoleOf(tree, CHILDID_SELF), ROLE_SYSTEM_DIALOG);

    constexpr long Focusable = STATE_SYSTEM_FOCUSABLE;
    constexpr long Checked = STATE_SYSTEM_CHECKED;
    struct Case {
        long child;
        const wchar_t* name;
        long role;
        long state;
    };
    const Case cases[] = {
        { ListHeading, L"・ 背景画像のﾌｧｲﾙ名", ROLE_SYSTEM_STATICTEXT, 0 },
        { List, L"・ 背景画像のﾌｧｲﾙ名", ROLE_SYSTEM_LIST, Focusable },
        { SampleCheck, L"ｻﾝﾌﾟﾙ画像を使用", ROLE_SYSTEM_CHECKBUTTON, Focusable | STATE_SYSTEM_MIXED },
        { FolderButton, L"背景画像をﾌｫﾙﾀﾞで指定...", ROLE_SYSTEM_PUSHBUTTON, Focusable },
        { CountUnit, L"枚", ROLE_SYSTEM_STATICTEXT, 0 },
        { ClearButton, L"ｸﾘｱ", ROLE_SYSTEM_PUSHBUTTON, Focusable },
        { IntervalHeading, L"・ 背景画像ﾁｪﾝｼﾞのｲﾝﾀｰﾊﾞﾙ", ROLE_SYSTEM_STATICTEXT, 0 },
        { Interval, L"・ 背景画像ﾁｪﾝｼﾞのｲﾝﾀｰﾊﾞﾙ", ROLE_SYSTEM_SCROLLBAR, Focusable },
        { Count, L"枚", ROLE_SYSTEM_STATICTEXT, 0 },
        { FolderPath, L"背景画像をﾌｫﾙﾀﾞで指定...", ROLE_SYSTEM_STATICTEXT, 0 },
        { SecondsUnit, L"秒", ROLE_SYSTEM_STATICTEXT, 0 },
        { SizeHeading, L"・ 処理画像のｻｲｽﾞ", ROLE_SYSTEM_STATICTEXT, 0 },
        { NaturalSize, L"ｵﾘｼﾞﾅﾙ", ROLE_SYSTEM_RADIOBUTTON, Focusable | Checked },
        { FittedSize, L"全画面", ROLE_SYSTEM_RADIOBUTTON, Focusable },
        { PreviewHeading, L"・ 画像のﾌﾟﾚﾋﾞｭｰ", ROLE_SYSTEM_STATICTEXT, 0 },
        { Preview, L"・ 画像のﾌﾟﾚﾋﾞｭｰ", ROLE_SYSTEM_GRAPHIC, 0 },
        { KindsHeading, L"・ 画像の種類", ROLE_SYSTEM_STATICTEXT, 0 },
        { Bmp, L"*.bmp", ROLE_SYSTEM_CHECKBUTTON, Focusable | Checked },
        { Gif, L"*.gif", ROLE_SYSTEM_CHECKBUTTON, Focusable },
        { Jpeg, L"*.jpg", ROLE_SYSTEM_CHECKBUTTON, Focusable | Checked },
        { Wmf, L"*.wmf", ROLE_SYSTEM_CHECKBUTTON, Focusable },
        { Ok, L"設定", ROLE_SYSTEM_PUSHBUTTON, Focusable },
        { Cancel, L"ｷｬﾝｾﾙ", ROLE_SYSTEM_PUSHBUTTON, Focusable },
        { Address, L"https://vantrel.example/", ROLE_SYSTEM_LINK, Focusable },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        EXPECT_EQ(NameOf(tree, c.child), c.name);
        EXPECT_EQ(RoleOf(tree, c.child), c.role);
        EXPECT_EQ(StateOf(tree, c.child), c.state);
    }
    EXPECT_EQ(ValueOf(tree, Interval), L"45");
    EXPECT_EQ(RoleOf(tree, Credit), ROLE_SYSTEM_STATICTEXT);

    // Places on the screen: where the window shows the controls
    // (SettingsPanel's inner area starts at (16, 16) of the client area,
    // MainPanel's at (2, 2)).
    struct Place {
        long child;
        RECT client;
    };
    const Place places[] = {
        { List, { 28, 44, 197, 217 } },
        { Gif, { 220, 212, 233, 225 } },
        { FittedSize, { 408, 96, 421, 109 } },
        { Ok, { 326, 342, 421, 362 } },
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.child);
        long left = 0;
        long top = 0;
        long width = 0;
        long height = 0;
        ASSERT_EQ(tree.accLocation(&left, &top, &width, &height, ChildVariant(p.child)), S_OK);
        const POINT corner = OnScreen(dialog.window, p.client.left, p.client.top);
        EXPECT_EQ(left, corner.x);
        EXPECT_EQ(top, corner.y);
        EXPECT_EQ(width, p.client.right - p.client.left);
        EXPECT_EQ(height, p.client.bottom - p.client.top);
    }

    // The hit test finds a kind box by its label, as the pointer would.
    const POINT label = OnScreen(dialog.window, 240, 218);
    VARIANT hit;
    VariantInit(&hit);
    ASSERT_EQ(tree.accHitTest(label.x, label.y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, Gif);
    VariantClear(&hit);
}

TEST_F(DialogReader, TheListBoxIsNamedByItsHeadingWhereverAReaderMeetsIt)
{
    OpenDialog dialog { DialogSettings {} };
    ASSERT_NE(dialog.window, nullptr);
    const HWND listWindow = FindWindowExW(dialog.window, nullptr, L"ListBox", nullptr);
    ASSERT_NE(listWindow, nullptr);
    const ComPtr<IAccessible> reader = Read(dialog.window);
    ASSERT_TRUE(reader);

    // The dialog's child, the object of the event the dialog tells when the
    // list takes the focus, and the list box's own window (its own focus
    // events, the window under the pointer).
    ComPtr<IDispatch> child;
    ASSERT_EQ(reader->get_accChild(ChildVariant(List), child.GetAddressOf()), S_OK);
    ASSERT_TRUE(child);
    ComPtr<IAccessible> fromTree;
    ASSERT_EQ(child->QueryInterface(AccessibleId, reinterpret_cast<void**>(fromTree.GetAddressOf())), S_OK);
    ComPtr<IAccessible> fromEvent;
    VARIANT eventChild;
    VariantInit(&eventChild);
    ASSERT_EQ(
        AccessibleObjectFromEvent(dialog.window, OBJID_CLIENT, List, fromEvent.GetAddressOf(), &eventChild), S_OK);
    const long eventChildId = NumberOf(S_OK, eventChild);
    struct Path {
        const char* path;
        ComPtr<IAccessible> object;
        long child;
    };
    const Path paths[] = {
        { "the dialog's child", fromTree, CHILDID_SELF },
        { "the focus event's object", fromEvent, eventChildId },
        { "the list box's window", Read(listWindow), CHILDID_SELF },
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.path);
        ASSERT_TRUE(path.object);
        IAccessible& list = *path.object.Get();
        EXPECT_EQ(path.child, CHILDID_SELF);
        EXPECT_EQ(NameOf(list, path.child), L"・ 背景画像のﾌｧｲﾙ名");
        HWND of = nullptr;
        ASSERT_EQ(WindowFromAccessibleObject(&list, &of), S_OK);
        EXPECT_EQ(of, listWindow);
        // The rest is the system's: the list box's client area.
        RECT client {};
        ASSERT_TRUE(GetClientRect(listWindow, &client));
        MapWindowPoints(listWindow, nullptr, reinterpret_cast<POINT*>(&client), 2);
        const RECT place = LocationOf(list, path.child);
        EXPECT_EQ(place.left, client.left);
        EXPECT_EQ(place.top, client.top);
        EXPECT_EQ(place.right, client.right);
        EXPECT_EQ(place.bottom, client.bottom);
    }
}

TEST_F(DialogReader, SettingsChangedThroughTheReaderAreToldAndSaved)
{
    const ListedFolder pictures(L"vantrel-reader", { L"a.bmp", L"b.gif" });
    DialogSettings settings;
    settings.Folder = pictures.Narrow();
    settings.Kinds = { 1, 0, 1, 0 };
    settings.SizeMode = 0;
    OpenDialog dialog { settings };
    ASSERT_NE(dialog.window, nullptr);
    const ComPtr<IAccessible> reader = Read(dialog.window);
    ASSERT_TRUE(reader);
    IAccessible& tree = *reader.Get();
    Listen(dialog);
    EXPECT_EQ(ValueOf(tree, Count), L"1");

    // Each default action, then what it changed as the reader reads and is
    // told it.
    struct Case {
        long child;
        long stateAfter;
        std::vector<Told> told;
    };
    const Case cases[] = {
        { Gif, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_CHECKED,
            { { EVENT_OBJECT_STATECHANGE, Gif }, { EVENT_OBJECT_VALUECHANGE, Count } } },
        { FittedSize, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_CHECKED,
            { { EVENT_OBJECT_STATECHANGE, NaturalSize }, { EVENT_OBJECT_STATECHANGE, FittedSize } } },
        { SampleCheck, STATE_SYSTEM_FOCUSABLE, { { EVENT_OBJECT_STATECHANGE, SampleCheck } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        told.clear();
        ASSERT_EQ(tree.accDoDefaultAction(ChildVariant(c.child)), S_OK);
        EXPECT_TRUE(PumpUntil([&] { return StateOf(tree, c.child) == c.stateAfter; }, 5000));
        for (const Told& expected : c.told) {
            const auto heard = [&] { return std::find(told.begin(), told.end(), expected) != told.end(); };
            EXPECT_TRUE(PumpUntil(heard, 5000)) << expected.event << " " << expected.child;
        }
    }
    EXPECT_EQ(ValueOf(tree, Count), L"2");

    ASSERT_EQ(tree.accDoDefaultAction(ChildVariant(Ok)), S_OK);
    ASSERT_TRUE(dialog.process.WaitForExit(10000));
    settings.Kinds = { 1, 1, 1, 0 };
    settings.SizeMode = 1;
    settings.UseSample = 0;
    EXPECT_EQ(ReadBytes(dialog.ini), SettingsFileBytes(settings));
}

}
}
