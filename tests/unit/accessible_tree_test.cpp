// The settings dialog's children as a screen reader walks them: which
// controls, in what order, which child a label stands for, each child's
// place and whether it shows, and the words of the default actions.
#include <gtest/gtest.h>

#include <vector>

#include "dialog/accessible_tree.h"
#include "dialog/dialog_keys.h"
#include "dialog/settings_layout.h"

#include "unit/settings_dialog_fixture.h"

namespace vantrel::test {
namespace {

using C = DialogControl;

// Each focus stop must have a higher child number than the stop before it. Starting from 0 also
// rejects a stop that is no child, because 0 is the answer for a control without one. Gaps are
// allowed: children that are not focus stops may lie between.
TEST(AccessibleTree, TheFocusStopsAreChildrenInTheOrderOfTheFocus)
{
    std::int32_t last = 0;
    for (std::size_t i = 0; i < FocusStopCount; ++i) {
        const std::int32_t id = AccessibleChildId(FocusOrder[i]);
        EXPECT_GT(id, last) << LayoutOf(FocusOrder[i]).Name;
        last = id;
    }
    // The size group's second box follows the first.
    EXPECT_EQ(AccessibleChildId(C::SizeBoxFitted), AccessibleChildId(C::SizeBoxNatural) + 1);
    // Child numbers count from 1, so the loop runs up to and including the size. Going from number
    // to control and back must give the same number, which fails if two numbers lead to one
    // control.
    for (std::int32_t id = 1; id <= static_cast<std::int32_t>(AccessibleChildren.size()); ++id)
        EXPECT_EQ(AccessibleChildId(AccessibleChildControl(id)), id);
    // The numbers just outside the range, 0 and size + 1, both give Count instead of reading past
    // the table.
    EXPECT_EQ(AccessibleChildControl(0), C::Count);
    EXPECT_EQ(AccessibleChildControl(static_cast<std::int32_t>(AccessibleChildren.size()) + 1), C::Count);
}

TEST(AccessibleTree, EveryLabelIsAChildOrStandsForTheControlItNames)
{
    // Every label that shows on the panels reaches a child.
    for (const ControlLayout& control : SettingsLayout()) {
        // A label whose Container is Count is skipped here, as it lies on no panel.
        if (control.Kind == ControlKind::Label && control.Container != C::Count) {
            EXPECT_GT(AccessibleChildId(control.Id), 0) << control.Name;
        }
    }

    struct Case {
        DialogControl label;
        DialogControl standsFor; // Count: no child at all
    };
    // A caption shares the number of the control it describes. PictureListHeading and PicturesUnit
    // stand for themselves, so they are children in their own right. Panels and image sources give
    // 0.
    const Case cases[] = {
        { C::OkCaption, C::OkButton },
        { C::CancelCaption, C::CancelButton },
        { C::FolderCaption, C::FolderButton },
        { C::ClearCaption, C::ClearButton },
        { C::KindLabelGif, C::KindBoxGif },
        { C::KindLabelWmf, C::KindBoxWmf },
        { C::SizeLabelFitted, C::SizeBoxFitted },
        { C::SampleLabel, C::SampleCheck },
        { C::IntervalCaption, C::IntervalBar },
        { C::PictureListHeading, C::PictureListHeading },
        { C::PicturesUnit, C::PicturesUnit },
        { C::PanelPhoto, C::Count },
        { C::SettingsPanel, C::Count },
        { C::MainPanel, C::Count },
        { C::PanelTexture, C::Count },
        { C::PreviewSource, C::Count },
        { C::NormalFaceImage, C::Count },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LayoutOf(c.label).Name);
        EXPECT_EQ(AccessibleChildId(c.label), c.standsFor == C::Count ? 0 : AccessibleChildId(c.standsFor));
        // The way back from the shared number leads to the control and not to its label:
        // OkCaption's number gives OkButton.
        if (c.standsFor != C::Count) {
            EXPECT_EQ(AccessibleChildControl(AccessibleChildId(c.label)), c.standsFor);
        }
    }
}

TEST(AccessibleTree, EachChildLiesWhereTheWindowShowsItsControl)
{
    Dialog d;
    d.Load();
    // SettingsPanel's inner area starts at (16, 16), MainPanel's at (2, 2).
    struct Case {
        DialogControl control;
        PixelRect place;
        const char16_t* name;
    };
    // Places are left, top, right and bottom edges in the window. OkButton from 326 to 421 is 95
    // wide and ends 5 before CancelButton starts at 426.
    const Case cases[] = {
        { C::KindBoxGif, { 220, 212, 233, 225 }, u"*.gif" },
        { C::SizeBoxFitted, { 408, 96, 421, 109 }, u"全画面" },
        { C::SampleCheck, { 28, 232, 41, 245 }, u"ｻﾝﾌﾟﾙ画像を使用" },
        { C::PictureList, { 28, 44, 197, 217 }, u"・ 背景画像のﾌｧｲﾙ名" },
        { C::IntervalBar, { 368, 44, 385, 62 }, u"・ 背景画像ﾁｪﾝｼﾞのｲﾝﾀｰﾊﾞﾙ" },
        { C::FolderButton, { 28, 276, 197, 296 }, u"背景画像をﾌｫﾙﾀﾞで指定..." },
        { C::OkButton, { 326, 342, 421, 362 }, u"設定" },
        { C::CancelButton, { 426, 342, 521, 362 }, u"ｷｬﾝｾﾙ" },
        { C::PreviewBox, { 208, 44, 308, 144 }, u"・ 画像のﾌﾟﾚﾋﾞｭｰ" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LayoutOf(c.control).Name);
        const AccessibleElement element = DescribeChild(d.Form(), d.window.surface, c.control);
        EXPECT_EQ(element.Control, c.control);
        EXPECT_EQ(element.Place, c.place);
        EXPECT_EQ(element.Access.Name, c.name);
        EXPECT_FALSE(element.Invisible);
        // Only the list is the system's own object.
        EXPECT_EQ(element.SystemObject, c.control == C::PictureList);
    }
    // The preview is hidden while a picture loads.
    d.window.surface.SetShown(C::PreviewBox, false);
    EXPECT_TRUE(DescribeChild(d.Form(), d.window.surface, C::PreviewBox).Invisible);
}

TEST(AccessibleTree, DefaultActionsAreNamedInThePlatformsWords)
{
    struct Case {
        DefaultAction action;
        bool checked;
        const char16_t* name;
    };
    // Toggle is the one action here whose word depends on the check: a checked box offers to
    // uncheck. Choose says "Check" in both states, and None gives an empty name.
    const Case cases[] = {
        { DefaultAction::Toggle, false, u"Check" },
        { DefaultAction::Toggle, true, u"Uncheck" },
        { DefaultAction::Choose, false, u"Check" },
        { DefaultAction::Choose, true, u"Check" },
        { DefaultAction::Press, false, u"Press" },
        { DefaultAction::Open, false, u"Jump" },
        { DefaultAction::None, false, u"" },
    };
    for (const Case& c : cases) {
        // A fresh access for each case keeps the state of one row out of the next.
        ControlAccess access;
        access.Action = c.action;
        access.State.Checked = c.checked;
        EXPECT_EQ(DefaultActionName(access), c.name) << static_cast<int>(c.action) << " " << c.checked;
    }
}

}
}
