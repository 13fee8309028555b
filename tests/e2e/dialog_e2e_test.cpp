// The settings dialog of the real Vantrel.scr: its window, the toggle boxes
// for a given settings file, the pressed face of an image button, the
// interval label after arrow clicks, the close box and cancel, and other
// starts while the dialog is open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "e2e/dialog_fixture.h"

namespace vantrel::e2e {
namespace {

// Counts the top-level windows whose whole title equals DialogTitle, whichever process owns them,
// so a second dialog from another start would be seen too.
int CountDialogs()
{
    int count = 0;
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            wchar_t title[64] {};
            GetWindowTextW(window, title, 64);
            if (std::wstring(title) == DialogTitle)
                ++*reinterpret_cast<int*>(context);
            // TRUE keeps the enumeration going; stopping at the first match would hide a second
            // dialog.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

class DialogWindow : public DialogFixture { };

TEST_F(DialogWindow, TitleClientSizeAndCentringOnTheScreen)
{
    OpenDialog dialog { {} };
    ASSERT_NE(dialog.window, nullptr);
    wchar_t title[64] {};
    GetWindowTextW(dialog.window, title, 64);
    EXPECT_EQ(std::wstring(title), DialogTitle);

    RECT client {};
    GetClientRect(dialog.window, &client);
    // A client rectangle starts at (0, 0), so right and bottom are the width and height.
    EXPECT_EQ(client.right, 537);
    EXPECT_EQ(client.bottom, 389);

    RECT outer {};
    GetWindowRect(dialog.window, &outer);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    std::printf("screen %dx%d, window (%ld, %ld) %ldx%ld\n", screenWidth, screenHeight, outer.left, outer.top,
        outer.right - outer.left, outer.bottom - outer.top);
    // Comparing doubled values avoids a division, and the tolerance of 1 allows for an odd
    // remainder. With 479 free pixels a left edge of 239 gives 478 against 479 and passes; 238
    // gives 476 and fails.
    EXPECT_LE(std::abs(2 * outer.left - (screenWidth - (outer.right - outer.left))), 1);
    EXPECT_LE(std::abs(2 * outer.top - (screenHeight - (outer.bottom - outer.top))), 1);

    // The standard sizable frame with its boxes, out of the task bar, laid
    // out in 96-DPI pixels. (Wine 8 and 10 answer no WM_GETICON from
    // another process, so the icon is seen on the screenshot only.)
    const LONG_PTR style = GetWindowLongPtrW(dialog.window, GWL_STYLE);
    // WS_CAPTION is made of two bits, so the masked style is compared with the whole value; a test
    // for non-zero would pass with only one of them set.
    for (LONG_PTR bit : { WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX })
        EXPECT_EQ(style & bit, bit);
    EXPECT_EQ(GetWindowLongPtrW(dialog.window, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    EXPECT_NE(GetWindow(dialog.window, GW_OWNER), nullptr) << "an owned window has no task bar button";
    EXPECT_TRUE(
        AreDpiAwarenessContextsEqual(GetWindowDpiAwarenessContext(dialog.window), DPI_AWARENESS_CONTEXT_UNAWARE));
}

// Opens one dialog for each settings case and reads three pixels of each box: one inside for the
// colour and one on each side edge for the bevel.
TEST_F(DialogWindow, ToggleBoxesShowTheirStatesWithColourAndBevel)
{
    struct Box {
        int x, y; // on SettingsPanel
        enum { On, Off, White } state;
    };
    struct Case {
        DialogSettings settings;
        std::vector<Box> boxes;
    };
    DialogSettings kinds;
    // The fourth kind is 2, and its box at y 236 is expected to be off: a value other than 1 does
    // not count as on here. Size mode 0 turns the first size box on and the second off.
    kinds.Kinds = { 1, 0, 1, 2 };
    kinds.SizeMode = 0;
    DialogSettings unknownSize;
    // 7 matches neither size box, so both are expected white. The kinds keep their default of 1,
    // so the first kind box is still on.
    unknownSize.SizeMode = 7;
    const Case cases[] = {
        { kinds,
            { { 204, 176, Box::On }, { 204, 196, Box::Off }, { 204, 216, Box::On }, { 204, 236, Box::Off },
                { 320, 80, Box::On }, { 392, 80, Box::Off } } },
        { unknownSize, { { 204, 176, Box::On }, { 320, 80, Box::White }, { 392, 80, Box::White } } },
    };
    for (const Case& c : cases) {
        OpenDialog dialog { c.settings };
        ASSERT_NE(dialog.window, nullptr);
        // A single capture covers the boxes of a case, so the pointer and the dialog are left
        // alone between the checks.
        const ScreenPixels shot = CaptureScreen();
        for (const Box& box : c.boxes) {
            SCOPED_TRACE(testing::Message() << "box at " << box.x << "," << box.y);
            const POINT client = OnSettingsPanel(box.x, box.y);
            const POINT p = OnScreen(dialog.window, client.x, client.y);
            // Offset 6 is the middle of the box, while 0 and 12 are its left and right border
            // columns. Both borders are read at mid-height, away from the corners where the
            // bevel's edges meet.
            const std::uint32_t inside = shot.At(p.x + 6, p.y + 6);
            const std::uint32_t left = shot.At(p.x, p.y + 6);
            const std::uint32_t right = shot.At(p.x + 12, p.y + 6);
            switch (box.state) {
            case Box::On: // yellow, sunken
                EXPECT_EQ(inside, 0xFFFF00u);
                // A dark left edge with a light right edge makes the box look sunken; the raised
                // box below has them the other way round. GetSysColor keeps red in the lowest
                // byte, while the captured pixels keep it in the highest of the three, hence
                // Packed.
                EXPECT_EQ(left, Packed(GetSysColor(COLOR_BTNSHADOW)));
                EXPECT_EQ(right, Packed(GetSysColor(COLOR_BTNHIGHLIGHT)));
                break;
            case Box::Off: // grey, raised
                EXPECT_EQ(inside, 0xC0C0C0u);
                EXPECT_EQ(left, Packed(GetSysColor(COLOR_3DLIGHT)));
                EXPECT_EQ(right, Packed(GetSysColor(COLOR_3DDKSHADOW)));
                break;
            case Box::White:
                // Equal colours inside and on both edges mean that no bevel is drawn either.
                EXPECT_EQ(inside, 0xFFFFFFu);
                EXPECT_EQ(left, 0xFFFFFFu);
                EXPECT_EQ(right, 0xFFFFFFu);
                break;
            }
        }
    }
}

// Tells the two faces apart by one pixel of the green line, read before the press, while the
// button is held and after the release.
TEST_F(DialogWindow, ImageButtonShowsThePressedFaceWhileHeld)
{
    OpenDialog dialog { {} };
    ASSERT_NE(dialog.window, nullptr);
    // ClearButton: the face stretched over 69 x 20, its green line two rows above the bottom.
    const POINT button = OnSettingsPanel(248, 260);
    const POINT centre = OnScreen(dialog.window, button.x + 34, button.y + 10);
    // The face is 20 rows high, numbered 0 to 19, so row 17 is the one two above the bottom row.
    const POINT line = OnScreen(dialog.window, button.x + 30, button.y + 17);
    // Takes a new capture on every call. Green must be strong and red weak: white has green 255
    // but also red 255, so it does not count as green. Blue is not looked at.
    const auto green = [&] {
        const std::uint32_t p = CaptureScreen().At(line.x, line.y);
        return ((p >> 8) & 0xFF) > 160 && (p >> 16) < 90;
    };
    EXPECT_FALSE(green()) << "the normal face";
    for (MouseButton mouse : { MouseButton::Left, MouseButton::Right }) {
        Press(centre.x, centre.y, mouse);
        // Gives the program time to handle the press and repaint before the capture.
        Sleep(400);
        EXPECT_TRUE(green()) << "the pressed face while the button is held";
        // Released away from the button: the control that got the press gets it.
        Release(centre.x + 150, centre.y + 60, mouse);
        Sleep(400);
        EXPECT_FALSE(green()) << "the normal face after the release";
    }
    // The caption label on the button presses it too.
    const POINT caption
        = OnScreen(dialog.window, OnSettingsPanel(256 + 26, 264 + 6).x, OnSettingsPanel(256 + 26, 264 + 6).y);
    // The point (282, 270) of SettingsPanel lies inside the button's own area, which runs from
    // (248, 260) over 69 x 20, but the caption label covers it there and receives the press.
    Press(caption.x, caption.y);
    Sleep(400);
    EXPECT_TRUE(green());
    Release(caption.x, caption.y);
    Sleep(400);
    EXPECT_FALSE(green());
    // The presses on this button must not have closed the dialog.
    EXPECT_TRUE(dialog.process.Running());
}

TEST_F(DialogWindow, IntervalLabelFollowsTheArrows)
{
    // The label's pixels after arrow clicks are those of a dialog opened
    // with the resulting number.
    const RECT label { OnSettingsPanel(320, 28).x, OnSettingsPanel(320, 28).y, OnSettingsPanel(353, 45).x,
        OnSettingsPanel(353, 45).y };
    // The label and the scroll bar beside it: what a click repaints.
    const RECT clicked { label.left, label.top, OnSettingsPanel(352 + 17, 28 + 18).x,
        OnSettingsPanel(352 + 17, 28 + 18).y };
    // Opens a dialog of its own for the stored number, clicks the upper arrow upClicks times and
    // then the lower one downClicks times, and returns the label's pixels. It returns a value, so
    // it cannot use ASSERT_NE; a missing window is recorded by EXPECT_NE and gives an empty
    // vector.
    const auto shown = [&](int stored, int upClicks, int downClicks) {
        DialogSettings settings;
        settings.IntervalSeconds = stored;
        OpenDialog dialog { settings };
        EXPECT_NE(dialog.window, nullptr);
        if (!dialog.window)
            return std::vector<std::uint32_t> {};
        // Each click once the one before it, and the first paint before
        // them all, has been drawn: a busy machine can be late with either.
        SettledClientPixels(dialog.window, clicked);
        const POINT bar = OnSettingsPanel(352, 28);
        // Offset 3 lies in the upper half of the 18 rows of the scroll bar and offset 15 in the
        // lower half, so each point falls on its own arrow.
        const POINT up = OnScreen(dialog.window, bar.x + 8, bar.y + 3);
        const POINT down = OnScreen(dialog.window, bar.x + 8, bar.y + 15);
        for (int i = 0; i < upClicks + downClicks; ++i) {
            const POINT at = i < upClicks ? up : down;
            Click(at.x, at.y);
            SettledClientPixels(dialog.window, clicked);
        }
        // Puts the pointer in the same place whether or not there were clicks, so the compared
        // captures do not differ by where it stands.
        MoveMouse(5, 5);
        return SettledClientPixels(dialog.window, label);
    };
    const auto shows30 = shown(30, 0, 0);
    // Without this check the equalities below would also pass if the label showed nothing at all.
    EXPECT_NE(shows30, shown(35, 0, 0)) << "different numbers look different";
    // One click is a step of 5: up from 30 gives 35, and down from 30 gives 25.
    EXPECT_EQ(shown(30, 1, 0), shown(35, 0, 0));
    EXPECT_EQ(shown(30, 0, 1), shown(25, 0, 0));
    // The first click takes 55 to 60 and the other two change nothing.
    EXPECT_EQ(shown(55, 3, 0), shown(60, 0, 0)) << "the upper arrow stops at 60";
    EXPECT_EQ(shown(75, 0, 1), shown(75, 0, 0)) << "a stored 75 stays shown: the scroll bar is at its end";
    // The upward click counts from the scroll bar's end and not from the 75 on show: one step of 5
    // from 5 gives 10, where 75 would have led to 80.
    EXPECT_EQ(shown(75, 1, 0), shown(10, 0, 0));
}

TEST_F(DialogWindow, HandPointerShowsOverExactlyTheListedControls)
{
    OpenDialog dialog { {} };
    ASSERT_NE(dialog.window, nullptr);
    // The pointer the system shows at a client point. The handles are those
    // of the program's own pointers; Wine 8 and 10 give no look at their
    // pictures from another process, so they are told apart by handle.
    const auto pointerAt = [&](POINT client) {
        const POINT p = OnScreen(dialog.window, client.x, client.y);
        MoveMouse(p.x, p.y);
        // The window sets its cursor when it handles the mouse movement, so the handle is read
        // only after a pause.
        Sleep(150);
        CURSORINFO info {};
        // GetCursorInfo fails unless the structure's size is filled in beforehand.
        info.cbSize = sizeof(info);
        GetCursorInfo(&info);
        return info.hCursor;
    };
    // These two controls supply the reference handles that the probes below are compared with.
    const HCURSOR hand = pointerAt(OnMainPanel(324 + 4, 340 + 3));    // OkButton
    const HCURSOR plain = pointerAt(OnSettingsPanel(12 + 30, 8 + 6)); // PictureListHeading
    // If both handles were the same, the two lists of probes could not tell anything apart.
    EXPECT_NE(hand, plain);

    struct Probe {
        const char* name;
        POINT client;
    };
    std::vector<Probe> withHand = { { "PictureList", OnSettingsPanel(62, 78) }, { "OkCaption", OnMainPanel(365, 350) },
        { "CancelCaption", OnMainPanel(462, 350) }, { "FolderButton", OnSettingsPanel(16, 263) },
        { "FolderCaption", OnSettingsPanel(94, 270) }, { "ClearButton", OnSettingsPanel(251, 263) },
        { "ClearCaption", OnSettingsPanel(282, 270) }, { "IntervalBar", OnSettingsPanel(360, 37) },
        { "SizeBoxNatural", OnSettingsPanel(326, 86) }, { "SizeBoxFitted", OnSettingsPanel(398, 86) },
        { "SizeLabelNatural", OnSettingsPanel(351, 86) }, { "SizeLabelFitted", OnSettingsPanel(423, 86) },
        { "CancelButton", OnMainPanel(428, 343) }, { "SampleCheck", OnSettingsPanel(18, 222) },
        { "SampleLabel", OnSettingsPanel(68, 222) } };
    // The kind rows are 20 pixels apart, which gives y 182, 202, 222 and 242. Each is 6 below the
    // top of its box, so the probe hits the middle.
    for (int i = 0; i < 4; ++i) {
        withHand.push_back({ "KindBox", OnSettingsPanel(210, 182 + 20 * i) });
        withHand.push_back({ "KindLabel", OnSettingsPanel(230, 182 + 20 * i) });
    }
    for (const Probe& probe : withHand)
        EXPECT_EQ(pointerAt(probe.client), hand) << probe.name;

    // The other half of "exactly": captions, panels and the preview must keep the plain pointer.
    // Some of these points lie close to controls with the hand, such as IntervalCaption beside
    // IntervalBar.
    const Probe without[] = { { "FolderPath", OnSettingsPanel(212, 296) }, { "PreviewBox", OnSettingsPanel(242, 78) },
        { "Credit", OnMainPanel(64, 346) }, { "SettingsPanel", OnSettingsPanel(450, 200) },
        { "IntervalCaption", OnSettingsPanel(330, 36) }, { "PictureCount", OnSettingsPanel(200, 272) },
        { "MainPanel", OnMainPanel(300, 375) } };
    for (const Probe& probe : without)
        EXPECT_EQ(pointerAt(probe.client), plain) << probe.name;

    // The address has a third pointer, so it must differ from both references.
    const HCURSOR link = pointerAt(OnMainPanel(44, 366)); // Address
    EXPECT_NE(link, hand);
    EXPECT_NE(link, plain);
}

// Each way out gets its own block and its own dialog. The first program has to be gone before the
// second starts, since a start beside an open dialog ends at once.
TEST_F(DialogWindow, CloseBoxAndCancelWriteNothingAndEndTheProgram)
{
    {
        OpenDialog dialog { {} };
        ASSERT_NE(dialog.window, nullptr);
        const std::optional<POINT> close = CloseBox(dialog.window);
        ASSERT_TRUE(close) << "the frame has a close box";
        Click(close->x, close->y);
        EXPECT_TRUE(dialog.process.WaitForExit(5000)) << "the close box ends the program";
        // Read only after the wait for the exit, so that anything the program writes while closing
        // would be noticed. The expected bytes are the ones the constructor wrote.
        EXPECT_EQ(ReadBytes(dialog.ini), dialog.iniBytes);
    }
    {
        OpenDialog dialog { {} };
        ASSERT_NE(dialog.window, nullptr);
        // The point (471, 350) of MainPanel lies on the cancel caption, so this click also shows
        // that the caption acts for its button.
        const POINT cancel = OnMainPanel(424 + 47, 340 + 10);
        const POINT p = OnScreen(dialog.window, cancel.x, cancel.y);
        Click(p.x, p.y);
        EXPECT_TRUE(dialog.process.WaitForExit(5000)) << "cancel ends the program";
        EXPECT_EQ(ReadBytes(dialog.ini), dialog.iniBytes);
    }
}

// Starts the program again with each kind of argument while one dialog stays open, and expects no
// saver window and no further dialog.
TEST_F(DialogWindow, AnotherStartWhileTheDialogIsOpenEndsAtOnce)
{
    OpenDialog dialog { {} };
    ASSERT_NE(dialog.window, nullptr);
    for (const wchar_t* argument : { L"/c", L"/s", L"/p 1234" }) {
        SCOPED_TRACE(testing::Message() << argument);
        // The same program path as the open dialog's, and so the same folder and settings file.
        SaverProcess second(dialog.folder.Program(), argument);
        ASSERT_TRUE(second.Started());
        // This wait comes before the check of Running, because the second start needs time to end
        // by itself.
        const bool saverSeen = WindowAppearsBeforeExit(second, SaverTitle, 5000);
        EXPECT_FALSE(second.Running()) << "the second start ends by itself";
        EXPECT_FALSE(saverSeen);
        // The one dialog left is the first; 2 would mean that the second start had opened its own.
        EXPECT_EQ(CountDialogs(), 1);
    }
    // The earlier dialog must outlive the other starts, and its settings file must be unchanged by
    // them.
    EXPECT_TRUE(dialog.process.Running());
    EXPECT_EQ(ReadBytes(dialog.ini), dialog.iniBytes);
}

}
}
