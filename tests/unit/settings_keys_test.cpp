// The settings dialog from the keyboard and for a screen reader: the focus
// order, each key on each control, the focus a mouse press gives, what the
// reader is told, and the load step's steps that fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialog/dialog_keys.h"
#include "dialog/focus_mark.h"
#include "dialog/settings_form.h"
#include "dialog/settings_layout.h"

#include "unit/settings_dialog_fixture.h"

namespace vantrel {
namespace {

using C = DialogControl;
using K = DialogKey;
using test::Dialog;

Text NewSettingsFile(const Text& folder, const Text& size = u" 0", const Text& interval = u" 30",
    const Text& sample = u" 1", const Text& gif = u" 1")
{
    return u"[Section]\r\n画像のﾌｫﾙﾀﾞ=" + folder + u"\r\n画像種類_0= 1\r\n画像種類_1=" + gif
        + u"\r\n画像種類_2= 1\r\n画像種類_3= 1\r\n画像のｻｲｽﾞ=" + size + u"\r\n画像のｲﾝﾀｰﾊﾞﾙ=" + interval
        + u"\r\nｻﾝﾌﾟﾙ画像有無=" + sample + u"\r\n";
}

// Tabs from the dialog's opening to the control.
void FocusOn(Dialog& d, DialogControl control)
{
    // The order has 13 stops, so 16 presses are more than one full round. A control that Tab does
    // not reach therefore ends in the failure below and not in an endless loop.
    for (int i = 0; i < 16 && d.Form().Focused() != control; ++i)
        d.Key(K::Tab);
    // A fatal assertion in a helper leaves just the helper: the calling test runs on with the
    // focus elsewhere, so read this failure before those after it.
    ASSERT_EQ(d.Form().Focused(), control);
}

TEST(SettingsKeys, TabGoesThroughEveryControlInReadingOrderAndWraps)
{
    Dialog d;
    // Decides which size box Tab stops at. With mode 1 it is SizeBoxFitted, so SizeBoxNatural is
    // missing from the order below.
    d.values.SizeMode = 1;
    d.Load();
    EXPECT_EQ(d.Form().Focused(), C::Count) << "no control has the focus as the dialog opens";
    const std::vector<DialogControl> order
        = { C::PictureList, C::SampleCheck, C::FolderButton, C::ClearButton, C::IntervalBar, C::SizeBoxFitted,
              C::KindBoxBmp, C::KindBoxGif, C::KindBoxJpeg, C::KindBoxWmf, C::OkButton, C::CancelButton, C::Address };
    std::vector<DialogControl> forward;
    // The <= gives one press more than there are controls: 14 presses for 13 stops, the last of
    // them showing the wrap.
    for (std::size_t i = 0; i <= order.size(); ++i) {
        EXPECT_TRUE(d.Key(K::Tab));
        forward.push_back(d.Form().Focused());
    }
    std::vector<DialogControl> expected = order;
    expected.push_back(C::PictureList); // round again
    EXPECT_EQ(forward, expected) << "the size group's stop is its chosen box";
    EXPECT_EQ(d.window.focus, C::PictureList) << "the window was told";

    std::vector<DialogControl> backward;
    // The focus is back on PictureList after the forward round, so the first Shift+Tab wraps to
    // Address and the thirteenth lands on PictureList. That is the order exactly reversed.
    for (std::size_t i = 0; i < order.size(); ++i) {
        d.Key(K::Tab, true);
        backward.push_back(d.Form().Focused());
    }
    EXPECT_EQ(backward, (std::vector<DialogControl>(order.rbegin(), order.rend())));

    // Needs a new dialog, since the first one has a focused control by now.
    Dialog from;
    from.Load();
    from.Key(K::Tab, true);
    EXPECT_EQ(from.Form().Focused(), C::Address) << "Shift+Tab from no focus goes to the last";
}

TEST(SettingsKeys, EachKeyOnTheFocusedControlDoesWhatAClickDoes)
{
    struct Case {
        const char* what;
        DialogControl focus;
        DialogKey key;
        // What the key handler must answer. False means the form leaves the key to the control
        // itself, as with the list's arrows.
        bool taken;
        std::function<void(Dialog&)> check;
        // What happens between the focus and the key, if anything.
        std::function<void(Dialog&)> before = {};
    };
    // Rows that don't say otherwise start from the stored defaults, which the expectations rely
    // on: interval 30, size mode 0, the kinds ticked, and three pictures in the list.
    const Case cases[] = {
        { "Space toggles a kind box, with the rescan", C::KindBoxGif, K::Space, true,
            [](Dialog& d) {
                // Index 1 is the gif kind. Unticking it rescans, so b.gif drops out of the three
                // files.
                EXPECT_EQ(d.Form().Values().ImageKinds[1], 0);
                EXPECT_EQ(d.window.list, (std::vector<Text> { u"a.bmp", u"c.jpg" }));
            } },
        { "Space chooses the focused size box", C::SizeBoxNatural, K::Space, true,
            [](Dialog& d) { EXPECT_EQ(d.Form().Values().SizeMode, 0); } },
        { "an arrow moves to the other size box and chooses it", C::SizeBoxNatural, K::Right, true,
            [](Dialog& d) {
                // Focus and choice must move together: the chosen box is the group's Tab stop.
                EXPECT_EQ(d.Form().Focused(), C::SizeBoxFitted);
                EXPECT_EQ(d.Form().Values().SizeMode, 1);
                EXPECT_EQ(d.Form().Toggle(C::SizeBoxFitted), ToggleState::On);
            } },
        { "and back", C::SizeBoxNatural, K::Down, true,
            [](Dialog& d) {
                // The step before has moved to SizeBoxFitted with Right, so Down comes round to
                // the first box. With two boxes either arrow key changes to the other one.
                EXPECT_EQ(d.Form().Focused(), C::SizeBoxNatural);
                EXPECT_EQ(d.Form().Values().SizeMode, 0);
            },
            [](Dialog& d) { d.Key(K::Right); } },
        { "Space on the sample check unchecks it", C::SampleCheck, K::Space, true,
            [](Dialog& d) {
                EXPECT_EQ(d.Form().SampleState(), SampleCheckState::Unchecked);
                EXPECT_EQ(d.window.checkShown, 0);
            } },
        { "Up on the interval lengthens it", C::IntervalBar, K::Up, true,
            [](Dialog& d) { EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"35"); } },
        { "Down shortens it", C::IntervalBar, K::Down, true,
            [](Dialog& d) { EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"25"); } },
        { "PageUp by the large change", C::IntervalBar, K::PageUp, true,
            [](Dialog& d) { EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"35"); } },
        { "PageDown", C::IntervalBar, K::PageDown, true,
            [](Dialog& d) { EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"25"); } },
        { "Home goes to the longest", C::IntervalBar, K::Home, true,
            [](Dialog& d) {
                EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"60");
                // The bar's position is the interval negated, 60 seconds being -60. The bar's low
                // end is thus the longest interval, which is why Home goes there and Up lengthens.
                EXPECT_EQ(d.window.intervalShown, -60);
            } },
        { "End to the shortest", C::IntervalBar, K::End, true,
            [](Dialog& d) { EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"5"); } },
        { "Space on the interval goes on to the scroll bar", C::IntervalBar, K::Space, false,
            [](Dialog& d) { EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"30"); } },
        { "the list keeps its own keys", C::PictureList, K::Down, false,
            [](Dialog& d) { EXPECT_EQ(d.window.list.size(), 3u); } },
        { "Space on Clear clears on its release", C::ClearButton, K::Space, true,
            [](Dialog& d) {
                // The button acts in OnKeyUp, so this row relies on Dialog::Key sending the
                // release after the press.
                EXPECT_TRUE(d.window.list.empty());
                EXPECT_EQ(d.window.Caption(C::FolderPath), u"");
            } },
        { "Enter on the folder button picks a folder", C::FolderButton, K::Enter, true,
            [](Dialog& d) { EXPECT_EQ(d.shell.browserInstructions.size(), 1u); } },
        { "Enter on the address opens it", C::Address, K::Enter, true,
            [](Dialog& d) { EXPECT_EQ(d.shell.openedAddresses, (std::vector<Text> { WebAddress })); } },
        { "Space on the address too", C::Address, K::Space, true,
            [](Dialog& d) { EXPECT_EQ(d.shell.openedAddresses.size(), 1u); } },
        { "Enter on a kind box is a click on OK", C::KindBoxBmp, K::Enter, true,
            [](Dialog& d) {
                const std::vector<std::string> faces = { "OkButton pressed", "OkButton normal", "pump" };
                // Looks for the three entries as an unbroken run, since the log also holds what
                // happened before the key. Enter has to show the OK button going down and up
                // although the focus is on a kind box.
                EXPECT_NE(std::search(d.window.log.begin(), d.window.log.end(), faces.begin(), faces.end()),
                    d.window.log.end());
                // The default arguments of NewSettingsFile match a dialog in which nothing was
                // changed.
                EXPECT_EQ(d.SettingsText(), NewSettingsFile(u"C:\\Pics"));
                EXPECT_EQ(d.window.endCalls, 1);
            } },
        { "Enter in the list is OK", C::PictureList, K::Enter, true,
            [](Dialog& d) { EXPECT_EQ(d.window.endCalls, 1); } },
        { "Enter with a file that cannot be written shows the message and stays", C::IntervalBar, K::Enter, true,
            [](Dialog& d) {
                // Fatal, so that the next line does not index an empty list when no message came.
                ASSERT_EQ(d.shell.messages.size(), 1u);
                EXPECT_NE(d.shell.messages[0].find(u"Access is denied."), Text::npos);
                EXPECT_FALSE(d.window.unloaded);
                EXPECT_EQ(d.window.endCalls, 0);
            },
            [](Dialog& d) { d.files.failReplace = true; } },
        { "Enter on Cancel is Cancel", C::CancelButton, K::Enter, true,
            [](Dialog& d) {
                EXPECT_EQ(d.window.endCalls, 1);
                // No replaced file means that nothing was saved.
                EXPECT_EQ(d.files.replaceCount, 0);
            } },
        { "Escape is Cancel wherever the focus is", C::IntervalBar, K::Escape, true,
            [](Dialog& d) {
                EXPECT_TRUE(d.window.unloaded);
                // The opening zoom is the first entry and the closing one the second.
                EXPECT_EQ(d.window.animations.size(), 2u) << "the closing zoom";
                EXPECT_EQ(d.window.endCalls, 1);
                EXPECT_EQ(d.files.replaceCount, 0);
            } },
        { "a key the dialog has no use for goes on", C::KindBoxJpeg, K::PageUp, false,
            [](Dialog& d) { EXPECT_EQ(d.Form().Values().ImageKinds[2], 1); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialog d;
        // The folder and its files must be there before Load, which fills the list from them.
        d.values.ImageFolder = u"C:\\Pics";
        d.files.AddFile(u"C:\\Pics\\a.bmp");
        d.files.AddFile(u"C:\\Pics\\b.gif");
        d.files.AddFile(u"C:\\Pics\\c.jpg");
        d.Load();
        FocusOn(d, c.focus);
        // Runs after FocusOn because it may move the focus or make the save fail, and either must
        // hold at the moment of the key.
        if (c.before)
            c.before(d);
        EXPECT_EQ(d.Key(c.key), c.taken);
        c.check(d);
    }
}

TEST(SettingsKeys, SpaceHoldsAButtonDownUntilItsRelease)
{
    Dialog d;
    d.Load();
    FocusOn(d, C::OkButton);
    // Drops the entries from loading and tabbing, so that the whole log can be compared at the
    // end.
    d.window.log.clear();
    EXPECT_TRUE(d.Form().OnKeyDown(K::Space, false));
    EXPECT_EQ(d.window.faces.at(C::OkButton), ButtonFace::Pressed);
    EXPECT_TRUE(d.Form().OnKeyDown(K::Space, false)) << "the key repeating";
    EXPECT_TRUE(d.Form().Access(C::OkButton).State.Pressed);
    EXPECT_EQ(d.window.endCalls, 0) << "nothing before the release";
    EXPECT_TRUE(d.Form().OnKeyUp(K::Space));
    // Two key-downs gave a single "OkButton pressed", so a repeating key does not press again. The
    // face is back to normal before the dialog unloads and ends.
    EXPECT_EQ(
        d.window.log, (std::vector<std::string> { "OkButton pressed", "OkButton normal", "pump", "unload", "end" }));

    // Tab while Space holds a button down lets it go without acting.
    Dialog t;
    t.Load();
    FocusOn(t, C::ClearButton);
    t.Form().OnKeyDown(K::Space, false);
    t.Form().OnKeyDown(K::Tab, false);
    EXPECT_EQ(t.window.faces.at(C::ClearButton), ButtonFace::Normal);
    // Not taken, because Tab has already let the button go and no press is left to finish.
    EXPECT_FALSE(t.Form().OnKeyUp(K::Space));
    EXPECT_EQ(t.window.Caption(C::FolderPath), t.values.ImageFolder) << "not cleared";
}

TEST(SettingsKeys, AMousePressMovesTheFocusAndOnlyAKeyShowsTheMark)
{
    struct Case {
        DialogControl pressed;
        DialogControl focus;
    };
    // A press on a label or caption gives the focus to the control it belongs to: KindLabelJpeg to
    // KindBoxJpeg, OkCaption to OkButton.
    const Case cases[] = {
        { C::KindLabelJpeg, C::KindBoxJpeg }, { C::KindBoxWmf, C::KindBoxWmf },
        { C::SizeLabelFitted, C::SizeBoxFitted }, { C::SampleLabel, C::SampleCheck }, { C::OkCaption, C::OkButton },
        { C::FolderButton, C::FolderButton }, { C::Address, C::Address },
        { C::PreviewHeading, C::Count }, // a heading takes no focus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LayoutOf(c.pressed).Name);
        Dialog d;
        d.Load();
        d.Press(c.pressed);
        EXPECT_EQ(d.Form().Focused(), c.focus);
        EXPECT_EQ(d.window.focus, c.focus);
        EXPECT_FALSE(d.window.cuesShown) << "the mouse shows no mark";
    }
    Dialog d;
    d.Load();
    // No control has the focus here, and the key still shows the cues.
    d.Key(K::Space);
    EXPECT_TRUE(d.window.cuesShown) << "any key does";

    // The list takes the focus itself under the mouse; the form follows.
    Dialog list;
    list.Load();
    // Without this call the form would still think nothing has the focus, and the Tab below would
    // go to PictureList, the first stop, and not on to SampleCheck.
    list.Form().OnFocusTaken(C::PictureList);
    EXPECT_EQ(list.Form().Focused(), C::PictureList);
    list.Key(K::Tab);
    EXPECT_EQ(list.Form().Focused(), C::SampleCheck);
}

TEST(SettingsKeys, EscapeDuringAPicksScanCancelsItAsAClickOnCancelDoes)
{
    Dialog d;
    for (const char16_t* name : { u"a.bmp", u"b.bmp", u"c.bmp", u"d.bmp" })
        d.files.AddFile(Text(u"D:\\Scan\\") + name);
    // The Escape comes from inside a pump while Pick is still at work, so the dialog ends in the
    // middle of the scan and Pick has to cope with that when it goes on.
    d.AtPump(3, [&] { d.Key(K::Escape); });
    d.Load();
    d.Pick(u"D:\\Scan");
    EXPECT_EQ(d.window.endCalls, 1);
    // Four files were there to scan; fewer than four shows that the scan stopped early and did not
    // run out its course.
    EXPECT_LT(d.ScanCount(), 4) << "the scan ended with the dialog";
    EXPECT_TRUE(d.window.list.empty());
    EXPECT_EQ(d.files.replaceCount, 0);
}

TEST(SettingsKeys, TheFocusMarkGoesRoundALabelWhereTheBoxIsTiny)
{
    EXPECT_EQ(FocusMarkOf(C::KindBoxGif), C::KindLabelGif);
    EXPECT_EQ(FocusMarkOf(C::SizeBoxFitted), C::SizeLabelFitted);
    EXPECT_EQ(FocusMarkOf(C::SampleCheck), C::SampleLabel);
    // The bar has no label of its own to mark, so the mark goes round the caption with the number.
    EXPECT_EQ(FocusMarkOf(C::IntervalBar), C::IntervalCaption);
    EXPECT_EQ(FocusMarkOf(C::OkButton), C::OkButton);
    EXPECT_EQ(FocusMarkOf(C::PictureList), C::Count) << "the list draws its own";
}

TEST(SettingsAccess, EachControlIsNamedAsTheScreenShowsIt)
{
    Dialog d;
    d.values.ImageKinds = { 1, 0, 1, 1 };
    // The value 2 is the check's third state, reported as Mixed and not as Checked.
    d.values.UseSample = 2;
    d.values.ImageFolder = u"C:\\Pics";
    d.files.AddFile(u"C:\\Pics\\a.bmp");
    d.Load();
    // Gives exactly one row below its true in the focused column.
    FocusOn(d, C::KindBoxBmp);
    struct Case {
        DialogControl control;
        const char16_t* name;
        ControlRole role;
        bool checked, mixed, focused;
        const char16_t* value;
        DefaultAction action;
    };
    using R = ControlRole;
    using A = DefaultAction;
    // Controls without text of their own borrow a name and put their content in the value:
    // FolderPath has the folder button's text as name and the path as value, IntervalBar its
    // heading and "30".
    const Case cases[] = {
        { C::KindBoxBmp, u"*.bmp", R::CheckButton, true, false, true, u"", A::Toggle },
        { C::KindBoxGif, u"*.gif", R::CheckButton, false, false, false, u"", A::Toggle },
        { C::SizeBoxNatural, u"ｵﾘｼﾞﾅﾙ", R::RadioButton, true, false, false, u"", A::Choose },
        { C::SizeBoxFitted, u"全画面", R::RadioButton, false, false, false, u"", A::Choose },
        { C::SampleCheck, u"ｻﾝﾌﾟﾙ画像を使用", R::CheckButton, false, true, false, u"", A::Toggle },
        { C::OkButton, u"設定", R::PushButton, false, false, false, u"", A::Press },
        { C::CancelButton, u"ｷｬﾝｾﾙ", R::PushButton, false, false, false, u"", A::Press },
        { C::FolderButton, u"背景画像をﾌｫﾙﾀﾞで指定...", R::PushButton, false, false, false, u"", A::Press },
        { C::ClearButton, u"ｸﾘｱ", R::PushButton, false, false, false, u"", A::Press },
        { C::Address, WebAddress, R::Link, false, false, false, u"", A::Open },
        { C::IntervalBar, u"・ 背景画像ﾁｪﾝｼﾞのｲﾝﾀｰﾊﾞﾙ", R::ScrollBar, false, false, false, u"30", A::None },
        { C::PictureList, u"・ 背景画像のﾌｧｲﾙ名", R::List, false, false, false, u"", A::None },
        { C::PictureCount, u"枚", R::StaticText, false, false, false, u"1", A::None },
        { C::FolderPath, u"背景画像をﾌｫﾙﾀﾞで指定...", R::StaticText, false, false, false, u"C:\\Pics", A::None },
        { C::KindsHeading, u"・ 画像の種類", R::StaticText, false, false, false, u"", A::None },
        { C::PreviewBox, u"・ 画像のﾌﾟﾚﾋﾞｭｰ", R::Graphic, false, false, false, u"", A::None },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LayoutOf(c.control).Name);
        const ControlAccess access = d.Form().Access(c.control);
        EXPECT_EQ(access.Name, Text(c.name));
        EXPECT_EQ(access.Role, c.role);
        EXPECT_EQ(access.State.Checked, c.checked);
        EXPECT_EQ(access.State.Mixed, c.mixed);
        EXPECT_EQ(access.State.Focused, c.focused);
        // Compared with the Focusable function and not with a column, so this shows that the two
        // agree, not that either is right for a given control.
        EXPECT_EQ(access.State.Focusable, Focusable(c.control));
        EXPECT_EQ(access.Value, Text(c.value));
        EXPECT_EQ(access.Action, c.action);
    }
}

TEST(SettingsAccess, TheDefaultActionActsAndTheChangesAreAnnounced)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Pics";
    d.files.AddFile(u"C:\\Pics\\a.bmp");
    d.Load();
    // Loading may announce changes too; from here on the list holds what the actions below cause.
    d.window.announced.clear();
    d.Form().DoDefaultAction(C::KindBoxWmf);
    EXPECT_EQ(d.Form().Values().ImageKinds[3], 0);
    d.Form().DoDefaultAction(C::SampleCheck);
    EXPECT_EQ(d.Form().SampleState(), SampleCheckState::Unchecked);
    d.Form().DoDefaultAction(C::SizeBoxFitted);
    EXPECT_EQ(d.Form().Values().SizeMode, 1);
    // Lands on PictureList, the first stop, which shows that the default actions above did not
    // move the focus.
    d.Key(K::Tab);
    using P = std::pair<DialogControl, ControlChange>;
    // The order counts. Unticking wmf announces the picture count although it stays at 1, because
    // the rescan ran. Choosing a size box announces both boxes, the chosen one first, since the
    // other one loses its mark.
    const std::vector<P> expected
        = { P { C::KindBoxWmf, ControlChange::State }, P { C::PictureCount, ControlChange::Value },
              P { C::SampleCheck, ControlChange::State }, P { C::SizeBoxFitted, ControlChange::State },
              P { C::SizeBoxNatural, ControlChange::State }, P { C::PictureList, ControlChange::Focus } };
    EXPECT_EQ(d.window.announced, expected);

    d.Form().DoDefaultAction(C::CancelButton);
    EXPECT_EQ(d.window.endCalls, 1);
}

TEST(SettingsForm, EachLoadStepThatFailsLeavesItsOwnPartUndone)
{
    struct Case {
        const char* failing;
        PixelRect outer;        // where the window ends up
        std::size_t animations; // the opening zoom played or not
        PixelPoint cursor;      // the point both zooms use
    };
    // 545 x 416 centred on 1024 x 768 at (240, 176); the fake window starts
    // at (0, 0) with no size.
    const Case cases[] = {
        { "", { 240, 176, 785, 592 }, 1, { 100, 200 } },
        { "client size", { 512, 384, 512, 384 }, 1, { 100, 200 } }, // centred as it is
        { "window rect", { 0, 0, 545, 416 }, 0, { 100, 200 } },     // not centred, no zoom
        { "move", { 0, 0, 545, 416 }, 1, { 100, 200 } },
        { "cursor", { 240, 176, 785, 592 }, 1, { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        Dialog d;
        d.values.ImageFolder = u"C:\\Pics";
        d.files.AddFile(u"C:\\Pics\\a.bmp");
        // Has to be set before Load, as the steps that fail run inside it.
        d.window.failing.insert(c.failing);
        d.Load();
        // Centring gives (1024 - 545) / 2 = 239.5, taken as 240, and (768 - 416) / 2 = 176; adding
        // the size gives 785 and 592. With no client size the window is still 0 x 0, so its four
        // edges fall on the screen's centre, 512 and 384.
        EXPECT_EQ(d.window.outer, c.outer);
        EXPECT_EQ(d.window.animations.size(), c.animations);
        // When the cursor can't be read the point stays (0, 0), and the zoom still plays from
        // there.
        EXPECT_EQ(d.Form().CursorPoint(), c.cursor);
        // Every later step ran all the same.
        EXPECT_EQ(d.window.list, (std::vector<Text> { u"a.bmp" }));
        EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"30");
        EXPECT_EQ(d.Form().Toggle(C::KindBoxGif), ToggleState::On);
        // The last pointer set counts: a failed step must not leave the dialog with another one.
        EXPECT_EQ(d.window.pointers.back(), MousePointer::Default);
    }
}

TEST(FocusMark, ShowsOnlyOnceTheCuesDoAndRepaintsWhereItWasAndGoes)
{
    ControlSurface surface;
    FocusMark mark(surface, KeyboardCues::UntilKeyboardUsed);
    // Hidden: moving the focus changes no pixel.
    EXPECT_TRUE(mark.Follow(C::KindBoxGif).empty());
    // The mark remembers the control although it shows nothing; that is how the first key below
    // finds the rectangle to paint.
    EXPECT_EQ(mark.Shown(), std::nullopt);
    // "*.gif" lies at (220, 196) on SettingsPanel, whose inner area starts
    // at (16, 16): one pixel round it.
    const PixelRect gif { 235, 211, 260, 226 };
    // The first key shows the cues.
    EXPECT_EQ(mark.Hide(false), (std::vector<PixelRect> { gif }));
    // The left edge is 16 + 220 - 1 = 235 and the top 16 + 196 - 1 = 211. Right and bottom are
    // start plus size, plus the one pixel.
    EXPECT_EQ(mark.Shown(), gif);
    // OK's face at (324, 340) on MainPanel (inner area from (2, 2)), 95 x 20:
    // three pixels inside it.
    const PixelRect ok { 329, 345, 418, 359 };
    // Returns what to repaint, the old place before the new one. OK's left edge is 2 + 324 + 3 =
    // 329 and its right edge 2 + 324 + 95 - 3 = 418.
    EXPECT_EQ(mark.Follow(C::OkButton), (std::vector<PixelRect> { gif, ok }));
    EXPECT_EQ(mark.Follow(C::PictureList), (std::vector<PixelRect> { ok })) << "the list draws its own";
    EXPECT_EQ(mark.Shown(), std::nullopt);
    // Nothing to repaint: the cues show already and no control is marked.
    EXPECT_TRUE(mark.Hide(false).empty());
}

TEST(FocusMark, ShowsFromTheFirstFocusWhereTheSystemShowsTheCuesAlways)
{
    ControlSurface surface;
    FocusMark mark(surface, KeyboardCues::Always);
    // Cues that are on from the start still need a focused control before there is a rectangle.
    EXPECT_EQ(mark.Shown(), std::nullopt) << "nothing marked yet";
    // The sample check's label "ｻﾝﾌﾟﾙ画像を使用" at (28, 216) on SettingsPanel,
    // 97 x 13: one pixel round it, as the first focus (a click) lands there.
    const PixelRect sample { 43, 231, 142, 246 };
    EXPECT_EQ(mark.Follow(C::SampleCheck), (std::vector<PixelRect> { sample }));
    // Left is 16 + 28 - 1 = 43 and right 16 + 28 + 97 + 1 = 142; top and bottom follow in the same
    // way from 216 and the height of 13.
    EXPECT_EQ(mark.Shown(), sample);
    EXPECT_TRUE(mark.Hide(false).empty()) << "a key changes nothing";
}

}
}
