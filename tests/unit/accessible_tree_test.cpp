// The settings dialog as a screen reader reads it: the elements, their
// names, roles, states, values and places, the changes a reader is told of,
// and the default actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dialog/accessible_tree.h"
#include "dialog/settings_layout.h"

#include "settings_dialog_fixture.h"

namespace vantrel::test {
namespace {

using C = DialogControl;
using R = AccessibleRole;

std::vector<AccessibleElement> Read(Dialog& d, DialogControl focused = C::Count)
{
    return DescribeDialog({ d.Form(), d.window, d.window.surface, focused });
}

const AccessibleElement& ElementOf(const std::vector<AccessibleElement>& tree, DialogControl control)
{
    const std::int32_t id = AccessibleChildId(control);
    EXPECT_GT(id, 0) << LayoutOf(control).Name;
    return tree.at(static_cast<std::size_t>(id - 1));
}

TEST(AccessibleTree, EveryControlHasItsNameRoleValueAndDefaultAction)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Pictures";
    d.files.AddFolder(u"C:\\Pictures");
    d.files.AddFile(u"C:\\Pictures\\sea.jpg");
    d.files.AddFile(u"C:\\Pictures\\bay.bmp");
    d.Load();
    const std::vector<AccessibleElement> tree = Read(d);

    struct Case {
        DialogControl control;
        R role;
        Text name;
        Text value;
        Text action;
        bool focusable;
    };
    const Case cases[] = {
        { C::PictureListHeading, R::StaticText, u"・ 背景画像のﾌｧｲﾙ名", u"", u"", false },
        { C::PictureList, R::List, u"・ 背景画像のﾌｧｲﾙ名", u"", u"", true },
        { C::SampleCheck, R::CheckButton, u"ｻﾝﾌﾟﾙ画像を使用", u"", u"Uncheck", true },
        { C::FolderButton, R::PushButton, u"背景画像をﾌｫﾙﾀﾞで指定...", u"", u"Press", true },
        { C::PictureCount, R::StaticText, u"2", u"2", u"", false },
        { C::PicturesUnit, R::StaticText, u"枚", u"", u"", false },
        { C::ClearButton, R::PushButton, u"ｸﾘｱ", u"", u"Press", true },
        { C::FolderPath, R::StaticText, u"C:\\Pictures", u"C:\\Pictures", u"", false },
        { C::IntervalHeading, R::StaticText, u"・ 背景画像ﾁｪﾝｼﾞのｲﾝﾀｰﾊﾞﾙ", u"", u"", false },
        { C::IntervalBar, R::SpinButton, u"・ 背景画像ﾁｪﾝｼﾞのｲﾝﾀｰﾊﾞﾙ", u"30", u"", true },
        { C::SecondsUnit, R::StaticText, u"秒", u"", u"", false },
        { C::SizeHeading, R::StaticText, u"・ 処理画像のｻｲｽﾞ", u"", u"", false },
        { C::SizeBoxNatural, R::RadioButton, u"ｵﾘｼﾞﾅﾙ", u"", u"Check", true },
        { C::SizeBoxFitted, R::RadioButton, u"全画面", u"", u"Check", true },
        { C::PreviewHeading, R::StaticText, u"・ 画像のﾌﾟﾚﾋﾞｭｰ", u"", u"", false },
        { C::PreviewBox, R::Graphic, u"・ 画像のﾌﾟﾚﾋﾞｭｰ", u"", u"", false },
        { C::PreviewSize, R::StaticText, u"", u"", u"", false },
        { C::KindsHeading, R::StaticText, u"・ 画像の種類", u"", u"", false },
        { C::KindBoxBmp, R::CheckButton, u"*.bmp", u"", u"Uncheck", true },
        { C::KindBoxGif, R::CheckButton, u"*.gif", u"", u"Uncheck", true },
        { C::KindBoxJpeg, R::CheckButton, u"*.jpg", u"", u"Uncheck", true },
        { C::KindBoxWmf, R::CheckButton, u"*.wmf", u"", u"Uncheck", true },
        { C::OkButton, R::PushButton, u"設定", u"", u"Press", true },
        { C::CancelButton, R::PushButton, u"ｷｬﾝｾﾙ", u"", u"Press", true },
        { C::Address, R::Link, u"https://vantrel.example/", u"https://vantrel.example/", u"Jump", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LayoutOf(c.control).Name);
        const AccessibleElement& element = ElementOf(tree, c.control);
        EXPECT_EQ(element.Control, c.control);
        EXPECT_EQ(element.Role, c.role);
        EXPECT_EQ(element.Name, c.name);
        EXPECT_EQ(element.Value, c.value);
        EXPECT_EQ(element.DefaultAction, c.action);
        EXPECT_EQ(element.State.Focusable, c.focusable);
        EXPECT_FALSE(element.State.Focused);
        EXPECT_EQ(element.SystemObject, c.control == C::PictureList);
    }
}

TEST(AccessibleTree, EveryCaptionTheDialogShowsIsRead)
{
    Dialog d;
    d.Load();
    const std::vector<AccessibleElement> tree = Read(d);
    // The labels that show a fixed caption on the window's panels; a label
    // may also name a box or a button, whose element then reads it.
    for (const ControlLayout& label : SettingsLayout()) {
        if (label.Kind != ControlKind::Label || Text(label.Caption).empty() || label.Container == C::Count)
            continue;
        SCOPED_TRACE(label.Name);
        const auto reads = std::count_if(
            tree.begin(), tree.end(), [&](const AccessibleElement& e) { return e.Name == label.Caption; });
        // A heading names the list, the interval or the preview too.
        EXPECT_GE(reads, 1);
        EXPECT_GT(AccessibleChildId(label.Id), 0);
    }
    // The caption labels lie on their buttons and the kind and size labels
    // beside their boxes: each stands for its control.
    EXPECT_EQ(AccessibleChildId(C::OkCaption), AccessibleChildId(C::OkButton));
    EXPECT_EQ(AccessibleChildId(C::KindLabelGif), AccessibleChildId(C::KindBoxGif));
    EXPECT_EQ(AccessibleChildId(C::SizeLabelFitted), AccessibleChildId(C::SizeBoxFitted));
    EXPECT_EQ(AccessibleChildId(C::SampleLabel), AccessibleChildId(C::SampleCheck));
    // The backdrop and the panels are no element.
    EXPECT_EQ(AccessibleChildId(C::PanelPhoto), 0);
    EXPECT_EQ(AccessibleChildId(C::SettingsPanel), 0);
}

TEST(AccessibleTree, StatesFollowTheBoxesTheSampleCheckTheScanAndTheFocus)
{
    Dialog d;
    d.values.ImageKinds = { 1, 0, 1, 2 };
    d.values.SizeMode = 1;
    d.values.UseSample = 2;
    d.Load();
    const std::vector<AccessibleElement> tree = Read(d, C::KindBoxJpeg);
    struct Case {
        DialogControl control;
        bool checked;
        bool mixed;
        bool focused;
    };
    const Case cases[] = {
        { C::KindBoxBmp, true, false, false },
        { C::KindBoxGif, false, false, false },
        { C::KindBoxJpeg, true, false, true },
        { C::KindBoxWmf, false, false, false },
        { C::SizeBoxNatural, false, false, false },
        { C::SizeBoxFitted, true, false, false },
        { C::SampleCheck, false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LayoutOf(c.control).Name);
        const AccessibleState& state = ElementOf(tree, c.control).State;
        EXPECT_EQ(state.Checked, c.checked);
        EXPECT_EQ(state.Mixed, c.mixed);
        EXPECT_EQ(state.Focused, c.focused);
        EXPECT_FALSE(state.Unavailable);
        EXPECT_FALSE(state.Invisible);
    }
    EXPECT_EQ(ElementOf(tree, C::SampleCheck).DefaultAction, u"Check");
    // Only what takes the focus can have it.
    EXPECT_FALSE(ElementOf(Read(d, C::KindsHeading), C::KindsHeading).State.Focused);

    // While a pick's scan runs, the folder button does nothing; the first
    // pump paints the button's face before the pick.
    d.files.AddFolder(u"D:\\Holiday");
    d.files.AddFile(u"D:\\Holiday\\sea.jpg");
    AccessibleState duringScan;
    d.AtPump(2, [&] { duringScan = ElementOf(Read(d), C::FolderButton).State; });
    d.Pick(u"D:\\Holiday");
    EXPECT_TRUE(duringScan.Unavailable);
    EXPECT_FALSE(ElementOf(Read(d), C::FolderButton).State.Unavailable);
}

TEST(AccessibleTree, PlacesAreTheControlsOnTheClientArea)
{
    Dialog d;
    d.Load();
    const std::vector<AccessibleElement> tree = Read(d);
    // SettingsPanel's inner area starts at (16, 16), MainPanel's at (2, 2).
    struct Case {
        DialogControl control;
        PixelRect place;
    };
    const Case cases[] = {
        { C::KindBoxGif, { 220, 212, 233, 225 } },
        { C::SizeBoxFitted, { 408, 96, 421, 109 } },
        { C::SampleCheck, { 28, 232, 41, 245 } },
        { C::PictureList, { 28, 44, 197, 217 } },
        { C::IntervalBar, { 368, 44, 385, 62 } },
        { C::FolderButton, { 28, 276, 197, 296 } },
        { C::OkButton, { 326, 342, 421, 362 } },
        { C::CancelButton, { 426, 342, 521, 362 } },
        { C::PreviewBox, { 208, 44, 308, 144 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LayoutOf(c.control).Name);
        EXPECT_EQ(ElementOf(tree, c.control).Place, c.place);
    }
}

TEST(AccessibleTree, ChangesAreToldForTheElementThatChanged)
{
    Dialog d;
    d.files.AddFolder(u"D:\\Holiday");
    d.files.AddFile(u"D:\\Holiday\\sea.jpg");
    d.Load();
    const auto id = [](DialogControl c) { return AccessibleChildId(c); };
    using E = AccessibleEvent;
    struct Case {
        const char* what;
        std::function<void()> step;
        DialogControl focusedAfter;
        std::vector<AccessibleChange> changes;
    };
    const Case cases[] = {
        { "a kind toggled", [&] { d.Form().OnKindToggled(1); }, C::Count, { { E::StateChange, id(C::KindBoxGif) } } },
        { "the fitted size chosen", [&] { d.Form().SizeChoice(1); }, C::Count,
            { { E::StateChange, id(C::SizeBoxNatural) }, { E::StateChange, id(C::SizeBoxFitted) } } },
        { "the interval lengthened", [&] { d.Form().OnIntervalScrolled(ScrollStep::LineUp); }, C::Count,
            { { E::ValueChange, id(C::IntervalBar) } } },
        { "the sample check clicked", [&] { d.Form().OnSampleCheckClicked(); }, C::Count,
            { { E::StateChange, id(C::SampleCheck) } } },
        { "a folder picked", [&] { d.Pick(u"D:\\Holiday"); }, C::Count,
            { { E::NameChange, id(C::PictureCount) }, { E::ValueChange, id(C::PictureCount) },
                { E::NameChange, id(C::FolderPath) }, { E::ValueChange, id(C::FolderPath) } } },
        { "the focus on the sample check", [] {}, C::SampleCheck, { { E::Focus, id(C::SampleCheck) } } },
        // The list's own object tells of its focus.
        { "the focus on the list", [] {}, C::PictureList, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<AccessibleElement> before = Read(d);
        c.step();
        EXPECT_EQ(ChangesBetween(before, Read(d, c.focusedAfter)), c.changes);
    }
}

TEST(AccessibleTree, DefaultActionsDoWhatAClickDoes)
{
    struct Case {
        DialogControl control;
        std::function<bool(Dialog&)> done;
    };
    const Case cases[] = {
        { C::KindBoxGif, [](Dialog& d) { return d.Form().Values().ImageKinds[1] == 0; } },
        { C::SizeBoxFitted, [](Dialog& d) { return d.Form().Values().SizeMode == 1; } },
        { C::SampleCheck, [](Dialog& d) { return d.Form().SampleCheckValue() == 0; } },
        { C::ClearButton, [](Dialog& d) { return d.window.captions[C::FolderPath].empty(); } },
        { C::CancelButton, [](Dialog& d) { return d.window.unloaded && d.window.endCalls == 1 && !d.SettingsText(); } },
        { C::OkButton, [](Dialog& d) { return d.window.unloaded && d.SettingsText().has_value(); } },
        { C::Address,
            [](Dialog& d) { return d.shell.openedAddresses == std::vector<Text> { u"https://vantrel.example/" }; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LayoutOf(c.control).Name);
        Dialog d;
        d.values.ImageFolder = u"C:\\Program";
        d.Load();
        EXPECT_FALSE(c.done(d));
        EXPECT_TRUE(PerformDefaultAction(d.Form(), c.control));
        EXPECT_TRUE(c.done(d));
    }
    Dialog d;
    d.Load();
    for (const DialogControl none : { C::PictureList, C::IntervalBar, C::PreviewBox, C::KindsHeading, C::Count })
        EXPECT_FALSE(PerformDefaultAction(d.Form(), none)) << LayoutOf(none == C::Count ? C::MainPanel : none).Name;
}

}
}
