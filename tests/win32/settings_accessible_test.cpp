// The settings dialog's accessible object in the test's own process, on the
// real window and form: the children's names, roles, states and places on
// the screen, the list box's own object, the hit test, default actions that
// act once the call has returned, the events a reader is told, and an
// object that outlives its window.
#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/win32/settings_accessible.h"
#include "app/win32/settings_window.h"
#include "dialog/dialog_keys.h"
#include "dialog/settings_form.h"
#include "platform/win32/com_apartment.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_text_codec.h"

#include "support/accessible_reading.h"
#include "support/counting_settings_host.h"
#include "support/fake_shell_services.h"
#include "support/message_pump.h"
#include "support/test_files.h"

namespace vantrel::test {
namespace {

using Microsoft::WRL::ComPtr;
using C = DialogControl;

// What a reader is told, as a WinEvent hook out of context receives it.
struct Told {
    DWORD event;
    LONG object;
    LONG child;
    bool operator==(const Told&) const = default;
};
// The hook callback gets no pointer of the caller's, so it finds the current test's list through
// this global. Null means nobody is listening, and the callback then drops the event.
std::vector<Told>* g_told = nullptr;
// Only events of this window are recorded. It is not cleared in TearDown, as a null g_told already
// stops the recording, and the next Listen sets both again.
HWND g_toldWindow = nullptr;

// The system's own events for the window itself (Wine 10 tells of its
// focus, for one) are left out: the dialog tells of its children.
void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (g_told && window == g_toldWindow && child != CHILDID_SELF)
        g_told->push_back({ event, object, child });
}

// Builds the real window and form over a temporary folder of its own, with a counting host and
// fake shell services around them. A test calls Open first, then Listen if it checks events, since
// Listen needs the window's handle. TearDown takes down whatever is still there.
class SettingsAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps two test processes running at once out of each other's
        // folder.
        const std::wstring folder = TempFolder() + L"vantrel-accessible-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(folder.c_str(), nullptr);
        m_folder = win32::FromWide(folder.c_str());
        for (const wchar_t* name : { L"\\sea.jpg", L"\\bay.bmp" })
            WriteBytes(folder + name, "");
        values.ImageFolder = m_folder;
        // The kinds are in the order bmp, gif, jpeg, wmf. With bmp and jpeg on, both files above
        // count, so the dialog shows 2. The 2 for wmf is neither off nor on, and the states test
        // expects that box unchecked, while the 2 in UseSample gives the sample check its mixed
        // state.
        values.ImageKinds = { 1, 0, 1, 2 };
        values.SizeMode = 1;
        values.IntervalSeconds = 30;
        values.UseSample = 2;
    }
    void TearDown() override
    {
        // The hook goes first, so that nothing is recorded while the dialog is taken down, and
        // before g_told lets go of the list it fills.
        if (m_hook)
            UnhookWinEvent(m_hook);
        g_told = nullptr;
        accessible.Reset();
        // The form goes before the window because it was built on the host, which was built on the
        // window. Both may be empty already when a test has reset them itself; resetting again
        // does nothing.
        form.reset();
        window.reset();
        const std::wstring folder = win32::Wide(m_folder);
        // RemoveDirectoryW removes only an empty folder, so a settings file that a test may have
        // caused is deleted as well. Where there is none, the delete just fails and the result is
        // ignored.
        for (const wchar_t* name : { L"\\sea.jpg", L"\\bay.bmp", L"\\Vantrel.ini" })
            DeleteFileW((folder + name).c_str());
        RemoveDirectoryW(folder.c_str());
    }

    // The dialog loaded (not shown: its places on the screen are the
    // same), and its object as a reader gets it.
    void Open()
    {
        // Each object is built on the one before it: the host takes the window, and the form takes
        // the host. The window's handle exists only after Create, so the accessible object is
        // asked for last.
        window.emplace();
        host.emplace(*window);
        form.emplace(values, *host, shell, files, platform);
        ASSERT_TRUE(window->Create(*form));
        form->Start();
        accessible = ClientObject(window->Handle());
        ASSERT_TRUE(accessible);
    }

    // A window's client object as a reader gets it.
    static ComPtr<IAccessible> ClientObject(HWND of)
    {
        ComPtr<IAccessible> object;
        // An expectation rather than an assertion, because a function that returns a value cannot
        // use ASSERT. On failure the pointer comes back empty, so callers check it before use. The
        // reference handed out belongs to the ComPtr, which releases it.
        EXPECT_EQ(AccessibleObjectFromWindow(of, static_cast<DWORD>(OBJID_CLIENT), AccessibleId,
                      reinterpret_cast<void**>(object.GetAddressOf())),
            S_OK);
        return object;
    }

    void Listen()
    {
        g_told = &told;
        g_toldWindow = window->Handle();
        // The range from focus to value change also takes in the state changes that lie between
        // them. An out of context hook delivers its events through this thread's message loop, so
        // told stays empty until the test pumps messages.
        m_hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, OnWinEvent,
            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        ASSERT_NE(m_hook, nullptr);
    }

    POINT ScreenPoint(int x, int y) const
    {
        POINT point { x, y };
        ClientToScreen(window->Handle(), &point);
        return point;
    }
    RECT OnScreen(RECT client) const
    {
        // A RECT is laid out as two POINTs, its top left and bottom right corners, so both are
        // converted in one call. The null target window stands for the screen.
        MapWindowPoints(window->Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        return client;
    }

    // Declared before the members that hold COM pointers. Members are destroyed in reverse order,
    // so COM stays initialised until the last of those pointers has been released.
    const win32::ComApartment com { COINIT_APARTMENTTHREADED };
    Settings values;
    win32::Win32FileSystem files;
    win32::Win32TextCodec codec;
    Text m_folder;
    // Members are initialised in the order they are declared, so files, codec and m_folder have to
    // stay above this line, just as log has to stay above shell.
    SettingsPlatform platform { files, codec, m_folder };
    std::vector<std::string> log;
    FakeShellServices shell { log };
    // Optional, so that Open can build these after SetUp has filled the values, and a test can
    // destroy form and window while it still holds an accessible object.
    std::optional<win32::SettingsWindow> window;
    std::optional<CountingSettingsHost> host;
    std::optional<SettingsForm> form;
    ComPtr<IAccessible> accessible;
    std::vector<Told> told;

private:
    HWINEVENTHOOK m_hook = nullptr;
};

TEST_F(SettingsAccessibleTest, ChildrenHaveTheNamesRolesAndPlacesTheScreenShows)
{
    Open();
    long count = 0;
    ASSERT_EQ(accessible->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, ChildCount);
    EXPECT_EQ(NameOf(*accessible.Get(), CHILDID_SELF), L"Vantrelの設定");
    EXPECT_EQ(RoleOf(*accessible.Get(), CHILDID_SELF), ROLE_SYSTEM_DIALOG);

    // Places on the client area: SettingsPanel's inner area starts at
    // (16, 16) and MainPanel's at (2, 2).
    struct Case {
        long child;
        const wchar_t* name;
        long role;
        RECT client;
    };
    // The rectangles are client pixels and are moved to the screen before comparing. With the
    // client area's corner at (100, 50) on the screen, the Bmp box at 220, 192 to 233, 205 is
    // expected at 320, 242 to 333, 255. The list and its heading share one name, and a check box
    // or radio button is placed by its box without the label.
    const Case cases[] = {
        { ListHeading, L"・ 背景画像のﾌｧｲﾙ名", ROLE_SYSTEM_STATICTEXT, { 28, 24, 147, 37 } },
        { List, L"・ 背景画像のﾌｧｲﾙ名", ROLE_SYSTEM_LIST, { 28, 44, 197, 217 } },
        { SampleCheck, L"ｻﾝﾌﾟﾙ画像を使用", ROLE_SYSTEM_CHECKBUTTON, { 28, 232, 41, 245 } },
        { FolderButton, L"背景画像をﾌｫﾙﾀﾞで指定...", ROLE_SYSTEM_PUSHBUTTON, { 28, 276, 197, 296 } },
        { Count, L"枚", ROLE_SYSTEM_STATICTEXT, { 200, 280, 241, 297 } },
        { ClearButton, L"ｸﾘｱ", ROLE_SYSTEM_PUSHBUTTON, { 264, 276, 333, 296 } },
        { Interval, L"・ 背景画像ﾁｪﾝｼﾞのｲﾝﾀｰﾊﾞﾙ", ROLE_SYSTEM_SCROLLBAR, { 368, 44, 385, 62 } },
        { NaturalSize, L"ｵﾘｼﾞﾅﾙ", ROLE_SYSTEM_RADIOBUTTON, { 336, 96, 349, 109 } },
        { FittedSize, L"全画面", ROLE_SYSTEM_RADIOBUTTON, { 408, 96, 421, 109 } },
        { Preview, L"・ 画像のﾌﾟﾚﾋﾞｭｰ", ROLE_SYSTEM_GRAPHIC, { 208, 44, 308, 144 } },
        { Bmp, L"*.bmp", ROLE_SYSTEM_CHECKBUTTON, { 220, 192, 233, 205 } },
        { Wmf, L"*.wmf", ROLE_SYSTEM_CHECKBUTTON, { 220, 252, 233, 265 } },
        { Ok, L"設定", ROLE_SYSTEM_PUSHBUTTON, { 326, 342, 421, 362 } },
        { Cancel, L"ｷｬﾝｾﾙ", ROLE_SYSTEM_PUSHBUTTON, { 426, 342, 521, 362 } },
        { Address, L"https://vantrel.example/", ROLE_SYSTEM_LINK, { 26, 362, 240, 375 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        EXPECT_EQ(NameOf(*accessible.Get(), c.child), c.name);
        EXPECT_EQ(RoleOf(*accessible.Get(), c.child), c.role);
        const RECT expected = OnScreen(c.client);
        const RECT place = LocationOf(*accessible.Get(), c.child);
        EXPECT_EQ(place.left, expected.left);
        EXPECT_EQ(place.top, expected.top);
        EXPECT_EQ(place.right, expected.right);
        EXPECT_EQ(place.bottom, expected.bottom);
    }
    // The scroll bar's value is the interval from SetUp. Count splits what the screen shows: its
    // name is the unit and its value is the number of pictures, here sea.jpg and bay.bmp.
    EXPECT_EQ(ValueOf(*accessible.Get(), Interval), L"30");
    EXPECT_EQ(ValueOf(*accessible.Get(), FolderPath), win32::Wide(m_folder));
    EXPECT_EQ(ValueOf(*accessible.Get(), Count), L"2");

    // A child id that names no child.
    BSTR name = nullptr;
    // One past the last child is the nearest id that must be refused. The name has to stay null,
    // so that a reader has no string to free after a failure.
    EXPECT_EQ(accessible->get_accName(ChildVariant(ChildCount + 1), &name), E_INVALIDARG);
    EXPECT_EQ(name, nullptr);
    // An empty variant holds no integer at all, so it has to be refused by its type, before its
    // value is looked at as an id.
    VARIANT notAnId;
    VariantInit(&notAnId);
    EXPECT_EQ(accessible->get_accName(notAnId, &name), E_INVALIDARG);
}

TEST_F(SettingsAccessibleTest, StatesAreTheBoxesTheGreyedSampleCheckAndTheFocus)
{
    Open();
    constexpr long Focusable = STATE_SYSTEM_FOCUSABLE;
    struct Case {
        long child;
        long state;
    };
    // The states are compared whole, so a bit too many fails as surely as one missing. None may
    // have the focus yet. The heading has no bits at all, as it cannot take the focus.
    const Case cases[] = {
        { Bmp, Focusable | STATE_SYSTEM_CHECKED },
        { Gif, Focusable },
        { Jpeg, Focusable | STATE_SYSTEM_CHECKED },
        { Wmf, Focusable },
        { NaturalSize, Focusable },
        { FittedSize, Focusable | STATE_SYSTEM_CHECKED },
        { SampleCheck, Focusable | STATE_SYSTEM_MIXED },
        { Ok, Focusable },
        { KindsHeading, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(StateOf(*accessible.Get(), c.child), c.state) << c.child;

    // Tab to the list, then to the sample check.
    Listen();
    form->OnKeyDown(DialogKey::Tab, false);
    form->OnKeyDown(DialogKey::Tab, false);
    // The state and focus are asked from the object directly, so they are right at once. The list
    // must have lost its focused bit to the check box.
    EXPECT_EQ(StateOf(*accessible.Get(), SampleCheck), Focusable | STATE_SYSTEM_MIXED | STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(StateOf(*accessible.Get(), List), Focusable);
    VARIANT focus;
    VariantInit(&focus);
    ASSERT_EQ(accessible->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, SampleCheck);
    PumpFor(50);
    // The whole list is compared: exactly two events, in the order of the two Tab presses, so an
    // extra or repeated focus event fails the test.
    EXPECT_EQ(told,
        (std::vector<Told> {
            { EVENT_OBJECT_FOCUS, OBJID_CLIENT, List }, { EVENT_OBJECT_FOCUS, OBJID_CLIENT, SampleCheck } }));
}

TEST_F(SettingsAccessibleTest, TheListIsTheListBoxsOwnObjectAndTheHitTestFindsWhatIsThere)
{
    Open();
    ComPtr<IDispatch> list;
    ASSERT_EQ(accessible->get_accChild(ChildVariant(List), list.GetAddressOf()), S_OK);
    ASSERT_TRUE(list);
    HWND listWindow = nullptr;
    ComPtr<IAccessible> listObject;
    ASSERT_EQ(list->QueryInterface(AccessibleId, reinterpret_cast<void**>(listObject.GetAddressOf())), S_OK);
    ASSERT_EQ(WindowFromAccessibleObject(listObject.Get(), &listWindow), S_OK);
    EXPECT_EQ(listWindow, window->ControlWindow(C::PictureList));

    // A simple child has no object of its own.
    ComPtr<IDispatch> none;
    // S_FALSE with a null object tells the caller that the child exists but is to be asked about
    // through its parent, with its id.
    EXPECT_EQ(accessible->get_accChild(ChildVariant(Gif), none.GetAddressOf()), S_FALSE);
    EXPECT_FALSE(none);

    struct Case {
        POINT client;
        long child;
    };
    // Each point is in client pixels. Gif is hit twice, at x 226 on its box and at x 240 on its
    // label, so the label counts for the hit test though it is not part of a box's reported place.
    // The last point lies on no child and gives the dialog itself.
    const Case cases[] = {
        { { 226, 218 }, Gif },         // the box
        { { 230 + 10, 218 }, Gif },    // its label
        { { 370, 100 }, NaturalSize }, // "ｵﾘｼﾞﾅﾙ"
        { { 430, 100 }, FittedSize },  // "全画面"
        { { 380, 352 }, Ok },          // the caption on the button
        { { 34, 238 }, SampleCheck },  // the real check box
        { { 500, 200 }, CHILDID_SELF },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        const POINT p = ScreenPoint(c.client.x, c.client.y);
        VARIANT hit;
        VariantInit(&hit);
        ASSERT_EQ(accessible->accHitTest(p.x, p.y, &hit), S_OK);
        EXPECT_EQ(hit.vt, VT_I4);
        EXPECT_EQ(hit.lVal, c.child);
        VariantClear(&hit);
    }
    // This point lies inside the list's place, 28, 44 to 197, 217. As the list has an object of
    // its own, the hit comes back as that object and not as an id, and clearing the variant
    // releases it.
    const POINT inList = ScreenPoint(60, 100);
    VARIANT hit;
    VariantInit(&hit);
    ASSERT_EQ(accessible->accHitTest(inList.x, inList.y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_DISPATCH);
    VariantClear(&hit);
}

TEST_F(SettingsAccessibleTest, TheListBoxsOwnObjectIsNamedByItsHeadingAndOtherwiseTheSystems)
{
    Open();
    const HWND listWindow = window->ControlWindow(C::PictureList);
    // What the system itself makes of the list box, to which everything but
    // the name is left.
    ComPtr<IAccessible> standard;
    ASSERT_EQ(CreateStdAccessibleObject(
                  listWindow, OBJID_CLIENT, AccessibleId, reinterpret_cast<void**>(standard.GetAddressOf())),
        S_OK);

    // The list box's object as a reader finds it: through the dialog's
    // tree, and from the list box's own window (a focus event on it, a
    // reader that starts from the window under the pointer).
    ComPtr<IDispatch> child;
    ASSERT_EQ(accessible->get_accChild(ChildVariant(List), child.GetAddressOf()), S_OK);
    ASSERT_TRUE(child);
    ComPtr<IAccessible> fromTree;
    ASSERT_EQ(child->QueryInterface(AccessibleId, reinterpret_cast<void**>(fromTree.GetAddressOf())), S_OK);
    // Both ways must lead to an object with the heading's name; a name given only in the dialog's
    // tree would be missing for a reader that starts at the list box's window.
    const struct {
        const char* path;
        ComPtr<IAccessible> object;
    } paths[] = { { "the dialog's child", fromTree }, { "the list box's window", ClientObject(listWindow) } };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.path);
        ASSERT_TRUE(path.object);
        IAccessible& list = *path.object.Get();
        EXPECT_EQ(NameOf(list, CHILDID_SELF), L"・ 背景画像のﾌｧｲﾙ名");
        HWND of = nullptr;
        ASSERT_EQ(WindowFromAccessibleObject(&list, &of), S_OK);
        EXPECT_EQ(of, listWindow);

        // Where it lies: the list box's client area, inside its edge and
        // scroll bars.
        RECT expected {};
        ASSERT_TRUE(GetClientRect(listWindow, &expected));
        MapWindowPoints(listWindow, nullptr, reinterpret_cast<POINT*>(&expected), 2);
        const RECT place = LocationOf(list, CHILDID_SELF);
        EXPECT_EQ(place.left, expected.left);
        EXPECT_EQ(place.top, expected.top);
        EXPECT_EQ(place.right, expected.right);
        EXPECT_EQ(place.bottom, expected.bottom);

        // Its role, state and entries are the system's (Wine 8 and 10 tell
        // of no entries, and a client's role): the same answers.
        EXPECT_EQ(RoleOf(list, CHILDID_SELF), RoleOf(*standard.Get(), CHILDID_SELF));
        EXPECT_EQ(StateOf(list, CHILDID_SELF), StateOf(*standard.Get(), CHILDID_SELF));
        // The two counts start out different, so that they compare equal only if the calls really
        // wrote the same number; two calls that left them alone would fail here.
        long count = -1;
        long standardCount = -2;
        EXPECT_EQ(list.get_accChildCount(&count), standard->get_accChildCount(&standardCount));
        EXPECT_EQ(count, standardCount);
        BSTR entry = nullptr;
        BSTR standardEntry = nullptr;
        EXPECT_EQ(list.get_accName(ChildVariant(1), &entry), standard->get_accName(ChildVariant(1), &standardEntry));
        EXPECT_EQ(TextOf(S_OK, entry), TextOf(S_OK, standardEntry));
    }
}

TEST_F(SettingsAccessibleTest, DefaultActionsActOnceTheCallHasReturnedAndTheReaderIsTold)
{
    Open();
    Listen();
    struct Case {
        long child;
        const wchar_t* action;
        std::function<bool()> done;
        std::vector<Told> told;
    };
    // The cases run in turn on one dialog, so each starts from what the one before it left, and
    // Cancel comes last. Checking Gif is expected to tell of Count too, though the folder holds no
    // gif file. Choosing NaturalSize tells of both radio buttons, since the other one loses its
    // mark.
    const Case cases[] = {
        { Gif, L"Check", [&] { return form->Values().ImageKinds[1] == 1; },
            { { EVENT_OBJECT_STATECHANGE, OBJID_CLIENT, Gif }, { EVENT_OBJECT_VALUECHANGE, OBJID_CLIENT, Count } } },
        { NaturalSize, L"Check", [&] { return form->Values().SizeMode == 0; },
            { { EVENT_OBJECT_STATECHANGE, OBJID_CLIENT, NaturalSize },
                { EVENT_OBJECT_STATECHANGE, OBJID_CLIENT, FittedSize } } },
        { SampleCheck, L"Check",
            [&] {
                // Both sides are checked: the form's own state and the mark in the real check box,
                // which could otherwise drift apart.
                return form->SampleState() == SampleCheckState::Checked
                    && SendMessageW(window->ControlWindow(C::SampleCheck), BM_GETCHECK, 0, 0) == BST_CHECKED;
            },
            { { EVENT_OBJECT_STATECHANGE, OBJID_CLIENT, SampleCheck } } },
        { ClearButton, L"Press", [&] { return window->Caption(C::FolderPath).empty(); },
            { { EVENT_OBJECT_VALUECHANGE, OBJID_CLIENT, Count },
                { EVENT_OBJECT_VALUECHANGE, OBJID_CLIENT, FolderPath } } },
        { Address, L"Jump", [&] { return shell.openedAddresses.size() == 1; }, {} },
        { Cancel, L"Press", [&] { return host->Unloads == 1 && host->Ends == 1; }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        BSTR action = nullptr;
        ASSERT_EQ(accessible->get_accDefaultAction(ChildVariant(c.child), &action), S_OK);
        EXPECT_EQ(std::wstring(action, SysStringLen(action)), c.action);
        SysFreeString(action);
        // Events of the case before must not satisfy this one.
        told.clear();
        ASSERT_EQ(accessible->accDoDefaultAction(ChildVariant(c.child)), S_OK);
        // The call may only leave the action waiting. A reader would be held up if, say, a
        // button's work ran inside its call, so nothing may have changed until messages are
        // pumped.
        EXPECT_FALSE(c.done()) << "acted inside the reader's call";
        EXPECT_TRUE(PumpUntil(c.done));
        // The action being done does not mean its events have arrived, as they come through the
        // message loop as well. Pumping on for a while lets them in before told is searched.
        PumpFor(50);
        // What changed is told (the buttons also tell of their pressed face).
        for (const Told& expected : c.told)
            EXPECT_NE(std::find(told.begin(), told.end(), expected), told.end())
                << expected.event << " " << expected.child;
    }
    // The interval from its own scroll bar: the value the label shows.
    told.clear();
    // Sent as the scroll bar itself would send it, with its window in lParam. One line up raises
    // the interval by 5, from 30 to 35. The send returns only once it is handled, so the value can
    // be read at once, while the event still needs pumping.
    SendMessageW(
        window->Handle(), WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(window->ControlWindow(C::IntervalBar)));
    EXPECT_EQ(ValueOf(*accessible.Get(), Interval), L"35");
    PumpFor(50);
    EXPECT_NE(
        std::find(told.begin(), told.end(), Told { EVENT_OBJECT_VALUECHANGE, OBJID_CLIENT, Interval }), told.end());

    // A child that exists but has nothing to do by default gives a different error from an id that
    // names no child.
    EXPECT_EQ(accessible->accDoDefaultAction(ChildVariant(KindsHeading)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(accessible->accDoDefaultAction(ChildVariant(Interval)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(accessible->accDoDefaultAction(ChildVariant(ChildCount + 1)), E_INVALIDARG);
}

TEST_F(SettingsAccessibleTest, AnObjectKeptAfterItsWindowWentAnswersThatItIsGone)
{
    Open();
    // The copy holds a reference of its own, so the object stays alive after its window has gone,
    // as it would in a reader that keeps it.
    ComPtr<IAccessible> kept = accessible;
    ComPtr<IAccessible> keptList = ClientObject(window->ControlWindow(C::PictureList));
    ASSERT_TRUE(keptList);
    form.reset();
    window.reset();
    // Starts at -1 so that the 0 expected below shows that the failing call cleared its output and
    // did not just leave it.
    long count = -1;
    EXPECT_EQ(kept->get_accChildCount(&count), RPC_E_DISCONNECTED);
    EXPECT_EQ(count, 0);
    BSTR name = nullptr;
    EXPECT_EQ(kept->get_accName(ChildVariant(Ok), &name), RPC_E_DISCONNECTED);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(kept->accDoDefaultAction(ChildVariant(Ok)), RPC_E_DISCONNECTED);
    // The list box's object no longer knows the heading.
    EXPECT_EQ(keptList->get_accName(ChildVariant(CHILDID_SELF), &name), RPC_E_DISCONNECTED);
    EXPECT_EQ(name, nullptr);
}

}
}
