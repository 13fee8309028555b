// The settings dialog's form on a fake host: the load step, the toggle
// boxes, the interval bar, the sample check box, the buttons, the zooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/settings_form.h"
#include "dialog/settings_layout.h"

#include "support/fake_settings_host.h"
#include "support/iconv_text_codec.h"
#include "support/memory_file_system.h"
#include "unit/settings_dialog_fixture.h"

namespace vantrel {
namespace {

using C = DialogControl;
using test::Dialog;
using test::FakeSettingsHost;

TEST(SettingsForm, TileTextureCoversTheMainPanelColumnByColumn)
{
    // The tests set values, files, screen and cursor on the Dialog before Load, which builds the
    // form from them. Afterwards they read the form's state and the calls the fake window has
    // recorded.
    Dialog d;
    d.Load();
    // The outer loop runs over the columns, so the expected order is down the first column and
    // then down the second. The rows go from 0 to 399 in steps of 21, which makes 20. The client
    // area is 537 pixels wide, so the column at 540 starts beyond its right edge.
    std::vector<std::string> expected;
    for (int x : { 0, 540 })
        for (int y = 0; y <= 399; y += 21)
            expected.push_back("blit copy PanelTexture 0,0 540x21 at " + std::to_string(x) + "," + std::to_string(y));
    // LogOf gives the entries of one control without its name in front. Comparing the complete
    // list also shows that nothing else was drawn on the panel.
    const std::vector<std::string> drawn = d.LogOf("MainPanel");
    // Two columns of 20 tiles, the last of each starting past the bottom.
    EXPECT_EQ(drawn.size(), 40u);
    EXPECT_EQ(drawn, expected);
}

// The client area fixes the outer size, and the outer size is then centred. For 1024 x 768 the
// left edge is (1024 - 545) / 2 = 239.5, which goes to 240, and the top is (768 - 416) / 2 = 176.
// Right and bottom are these plus the outer size: 785 and 592.
TEST(SettingsForm, LoadGivesTheClientAreaOfTheMainPanelCentredOnTheScreen)
{
    struct Case {
        double width, height;
        PixelRect outer;
    };
    // 545 x 416 outside with the classic frame; halves of a pixel go to the even neighbour.
    const Case cases[] = {
        { 1024, 768, { 240, 176, 785, 592 } },
        { 800, 600, { 128, 92, 673, 508 } },
        { 1280, 1024, { 368, 304, 913, 720 } },
    };
    for (const Case& c : cases) {
        Dialog d;
        // The screen is given in twips, 15 to the pixel in both directions, so the pixel sizes of
        // the case are multiplied by 15.
        d.window.screen = { c.width * 15, c.height * 15, 15, 15 };
        d.Load();
        // The client size has to be the first call on the window, since the centring depends on
        // the outer size that results from it.
        EXPECT_EQ(d.window.log.front(), "window client 537x389");
        EXPECT_EQ(d.window.outer, c.outer) << c.width;
    }
}

TEST(SettingsForm, ListScrollsSidewaysOverItsWidthInTwipsPlus300)
{
    Dialog d;
    d.Load();
    // 169 is the width of the list in the layout table, and the dialog passes it on with the
    // screen's 15 twips to a pixel.
    EXPECT_EQ(d.window.horizontalExtent, 311);     // 169 / 15 + 300 = 311.27
    EXPECT_EQ(ListHorizontalExtent(169, 10), 317); // 316.9
    EXPECT_EQ(ListHorizontalExtent(150, 60), 302); // 302.5, half to even
    // This case and the one before it belong together: 302.5 goes down and 303.5 goes up, which
    // neither rounding halves up nor cutting them off would give.
    EXPECT_EQ(ListHorizontalExtent(210, 60), 304); // 303.5
}

TEST(SettingsForm, LoadDrawsTheTextureThenThePreviewBevel)
{
    Dialog d;
    d.Load();
    const std::vector<std::string> previewBox = d.LogOf("PreviewBox");
    ASSERT_EQ(previewBox,
        (std::vector<std::string> { "paint", "edge raised 0,0,96,96" })); // the inner area inside the border
    const auto texture
        = std::find(d.window.log.begin(), d.window.log.end(), "MainPanel blit copy PanelTexture 0,0 540x21 at 0,0");
    // The entry is known to exist, because the ASSERT above has found it. If the texture were
    // missing, its search would give the end of the log, which is not before the bevel, so the
    // comparison would still fail.
    const auto bevel = std::find(d.window.log.begin(), d.window.log.end(), "PreviewBox edge raised 0,0,96,96");
    EXPECT_LT(texture, bevel);
}

// The last kind holds 2, which is neither on nor off. Its box looks the same as one for 0, while
// the value itself has to stay 2.
TEST(SettingsForm, KindBoxesShowOnOnlyForExactlyOne)
{
    Dialog d;
    d.values.ImageKinds = { 1, 0, 1, 2 };
    d.Load();
    const ToggleState expected[] = { ToggleState::On, ToggleState::Off, ToggleState::On, ToggleState::Off };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.Form().Toggle(KindBox(i)), expected[i]);
        const bool on = expected[i] == ToggleState::On;
        // Colour first, over the whole box, then the bevel over it.
        const std::vector<std::string> calls = { on ? "backcolour 255,255,0" : "backcolour 192,192,192", "clear",
            "paint", on ? "edge sunken 0,0,13,13" : "edge raised 0,0,13,13" };
        // The name under which the fake window records a control is its name in the layout table,
        // so it is looked up there.
        EXPECT_EQ(d.LogOf(LayoutOf(KindBox(i)).Name), calls);
    }
    EXPECT_EQ(d.Form().Values().ImageKinds, (std::array<std::int16_t, 4> { 1, 0, 1, 2 })) << "loading changes no kind";
}

TEST(SettingsForm, SizeBoxesFollowSizeMode)
{
    struct Case {
        std::int16_t sizeMode;
        ToggleState box0, box1;
    };
    // 0 and 1 each press one of the two boxes and release the other. With 7 neither box has a
    // state, and because drawing follows from the state, nothing is drawn on either of them.
    const Case cases[] = {
        { 0, ToggleState::On, ToggleState::Off },
        { 1, ToggleState::Off, ToggleState::On },
        { 7, ToggleState::Unset, ToggleState::Unset },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizeMode);
        Dialog d;
        d.values.SizeMode = c.sizeMode;
        d.Load();
        EXPECT_EQ(d.Form().Toggle(C::SizeBoxNatural), c.box0);
        EXPECT_EQ(d.Form().Toggle(C::SizeBoxFitted), c.box1);
        EXPECT_EQ(d.Form().Values().SizeMode, c.sizeMode) << "the value is kept";
        if (c.sizeMode == 7) {
            EXPECT_TRUE(d.LogOf("SizeBoxNatural").empty()) << "plain white";
            EXPECT_TRUE(d.LogOf("SizeBoxFitted").empty());
        }
    }
}

// Label and box lead to the same choice, and choosing one box always releases the other here.
// Clicking goes through 1, 0 and 1 again, so both directions are covered.
TEST(SettingsForm, SizeChoiceSequence)
{
    Dialog d;
    d.values.SizeMode = 0;
    d.Load();
    d.Click(SizeLabel(1)); // "全画面"
    EXPECT_EQ(d.Form().Values().SizeMode, 1);
    EXPECT_EQ(d.Form().Toggle(C::SizeBoxNatural), ToggleState::Off);
    EXPECT_EQ(d.Form().Toggle(C::SizeBoxFitted), ToggleState::On);
    d.Click(SizeLabel(0)); // "ｵﾘｼﾞﾅﾙ"
    EXPECT_EQ(d.Form().Values().SizeMode, 0);
    EXPECT_EQ(d.Form().Toggle(C::SizeBoxNatural), ToggleState::On);
    EXPECT_EQ(d.Form().Toggle(C::SizeBoxFitted), ToggleState::Off);
    d.Click(SizeBox(1));
    EXPECT_EQ(d.Form().Values().SizeMode, 1);
    // The bevel is the last thing drawn on a box, so the newest entry tells which state the box
    // shows.
    EXPECT_EQ(d.LogOf("SizeBoxFitted").back(), "edge sunken 0,0,13,13");

    // From the white boxes of an unknown size the first choice sets both.
    Dialog w;
    w.values.SizeMode = 7;
    w.Load();
    w.Click(SizeBox(0));
    EXPECT_EQ(w.Form().Values().SizeMode, 0);
    EXPECT_EQ(w.Form().Toggle(C::SizeBoxNatural), ToggleState::On);
    EXPECT_EQ(w.Form().Toggle(C::SizeBoxFitted), ToggleState::Off);
}

TEST(SettingsForm, IntervalShowsInTheScrollBarAndTheLabel)
{
    struct Case {
        std::int16_t stored;
        // The bar holds the seconds with a minus sign, from -60 at the top to -5 at the bottom, so
        // the upper arrow lengthens the interval. 30 seconds stand at -30, and one step up gives
        // -35, shown as 35.
        std::int16_t value; // IntervalBar after loading
        const char16_t* shown;
        const char16_t* afterUp;   // after one press on the upper arrow
        // A step that would leave the range stops at the end: from -7 the lower arrow would reach
        // -2 and gives -5.
        const char16_t* afterDown; // after one press on the lower arrow instead
    };
    // Stored values of 75 and -32768 have no place in the bar, which stays at -5, while the label
    // shows the stored number. The upper arrow moves to -10 and the label becomes 10. The lower
    // arrow cannot move the bar, and without a change of position the label keeps the stored
    // number.
    const Case cases[] = {
        { 30, -30, u"30", u"35", u"25" },
        { 7, -7, u"7", u"12", u"5" },
        { 75, -5, u"75", u"10", u"75" }, // not taken: the scroll bar keeps -5
        { 60, -60, u"60", u"60", u"55" },
        { 5, -5, u"5", u"10", u"5" },
        { -32768, -5, u"-32768", u"10", u"-32768" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Dialog up;
        up.values.IntervalSeconds = c.stored;
        up.Load();
        EXPECT_EQ(up.Form().IntervalPosition(), c.value);
        EXPECT_EQ(up.window.intervalShown, c.value);
        EXPECT_EQ(up.window.Caption(C::IntervalCaption), c.shown);
        up.Form().OnIntervalScrolled(ScrollStep::LineUp);
        EXPECT_EQ(up.window.Caption(C::IntervalCaption), c.afterUp);

        // A second dialog, so that the lower arrow also starts from the state right after loading
        // and not from where the upper arrow left the bar.
        Dialog down;
        down.values.IntervalSeconds = c.stored;
        down.Load();
        down.Form().OnIntervalScrolled(ScrollStep::LineDown);
        EXPECT_EQ(down.window.Caption(C::IntervalCaption), c.afterDown);
        // The bar on the screen and the position kept in the form must not drift apart after a
        // step.
        EXPECT_EQ(down.window.intervalShown, down.Form().IntervalPosition());
    }
}

TEST(SettingsForm, IntervalArrowsStopAtBothEnds)
{
    Dialog d;
    d.values.IntervalSeconds = 50;
    d.Load();
    // Two steps lead from 50 to 60; the other three must change nothing.
    for (int i = 0; i < 5; ++i)
        d.Form().OnIntervalScrolled(ScrollStep::LineUp);
    EXPECT_EQ(d.Form().IntervalPosition(), -60);
    EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"60");
    // From 60 down to 5 there are eleven steps of 5, so the last nine of the twenty run against
    // the end. A click in the bar's page area moves it by the same 5 as an arrow does.
    for (int i = 0; i < 20; ++i)
        d.Form().OnIntervalScrolled(ScrollStep::PageDown);
    EXPECT_EQ(d.Form().IntervalPosition(), -5);
    EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"5");
    d.Form().OnIntervalScrolled(ScrollStep::PageUp);
    EXPECT_EQ(d.window.Caption(C::IntervalCaption), u"10");
    // Scrolling leaves the settings alone, so the 50 from loading is still there.
    EXPECT_EQ(d.Form().Values().IntervalSeconds, 50) << "the interval lives in the scroll bar until a confirmation";
}

TEST(SettingsForm, SampleCheckBoxTakesZeroOneAndTwo)
{
    struct Case {
        std::int16_t stored, value;
    };
    // The check box has three states, and 2 is the greyed one. A stored value outside them, such
    // as 5 or -1, ends up as 1, which is also what the box then shows.
    const Case cases[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 5, 1 }, { -1, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Dialog d;
        d.values.UseSample = c.stored;
        d.Load();
        EXPECT_EQ(d.SampleStored(), c.value);
        EXPECT_EQ(d.window.checkShown, c.value);
    }
}

TEST(SettingsForm, SampleLabelSwapsTheCheckBox)
{
    Dialog d;
    d.values.UseSample = 1;
    d.Load();
    d.Click(C::SampleLabel);
    EXPECT_EQ(d.SampleStored(), 0);
    EXPECT_EQ(d.window.checkShown, 0);
    d.Click(C::SampleLabel);
    EXPECT_EQ(d.SampleStored(), 1);
    // The check box is a window of its own, not an area of the dialog's surface, so its click is
    // passed straight to the form's handler.
    d.Form().OnSampleCheckClicked();
    EXPECT_EQ(d.SampleStored(), 0);
    d.Form().OnSampleCheckClicked();
    EXPECT_EQ(d.SampleStored(), 1);

    // Greyed: the label would make 3, which the box does not hold; the box
    // itself becomes checked.
    Dialog g;
    g.values.UseSample = 2;
    g.Load();
    g.Click(C::SampleLabel);
    EXPECT_EQ(g.SampleStored(), 2);
    EXPECT_EQ(g.window.checkShown, 2);
    // The box and its label differ for the greyed state: a click on the box leads from 2 to 1,
    // while the label leaves 2 standing.
    g.Form().OnSampleCheckClicked();
    EXPECT_EQ(g.SampleStored(), 1);
}

// Four files, of which two are listed: the GIF is left out because its kind, index 1, is 0, and
// the text file because it is no picture. The list shows bare names, while the image list behind
// it keeps the full paths in the same order.
TEST(SettingsForm, ListShowsTheFolderPicturesWithTheirCount)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Pictures";
    d.values.ImageKinds = { 1, 0, 1, 0 };
    d.files.AddFile(u"C:\\Pictures\\sea.jpg");
    d.files.AddFile(u"C:\\Pictures\\Bay.bmp");
    d.files.AddFile(u"C:\\Pictures\\cat.gif");
    d.files.AddFile(u"C:\\Pictures\\notes.txt");
    d.Load();
    EXPECT_EQ(d.window.Caption(C::FolderPath), u"C:\\Pictures");
    EXPECT_EQ(d.window.list, (std::vector<Text> { u"Bay.bmp", u"sea.jpg" }));
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"2");
    EXPECT_EQ(d.Form().Images().Paths(), (std::vector<Text> { u"C:\\Pictures\\Bay.bmp", u"C:\\Pictures\\sea.jpg" }));
    // No picture has been picked in the list, so there is no size to show.
    EXPECT_EQ(d.window.Caption(C::PreviewSize), u"");
}

TEST(SettingsForm, FolderWithoutPicturesShowsAnEmptyCount)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Empty";
    d.files.AddFile(u"C:\\Empty\\readme.txt");
    // A folder whose name ends like a picture file must not be counted as one.
    d.files.AddFolder(u"C:\\Empty\\inner.jpg");
    d.Load();
    EXPECT_TRUE(d.window.list.empty());
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"") << "the empty text, not 0";
    EXPECT_EQ(d.window.Caption(C::FolderPath), u"C:\\Empty");

    // A folder that is not there is not scanned; the list stays empty too.
    Dialog missing;
    missing.values.ImageFolder = u"C:\\Gone";
    missing.Load();
    EXPECT_TRUE(missing.window.list.empty());
    EXPECT_EQ(missing.window.Caption(C::PictureCount), u"");
    EXPECT_TRUE(missing.Form().Images().Empty());
    // One listing, the check for the folder. A second one here would mean that the scan ran as
    // well.
    EXPECT_EQ(missing.files.listedPatterns, (std::vector<Text> { u"C:\\Gone\\*.*" }))
        << "the image list is built only for a folder that exists";
}

// 32767 is the largest number a signed 16-bit count can hold, and the list of pictures stops
// there. The folder has one file more than that once both kinds are on.
TEST(SettingsForm, AFullListOf32767NamesIsShownAtTheLoadAndAfterAKindToggle)
{
    // 32767 JPEG files and one GIF, with the GIF kind off at first.
    Dialog d;
    d.values.ImageFolder = u"C:\\Full";
    d.values.ImageKinds = { 1, 0, 1, 1 };
    std::vector<Text> jpegs;
    char name[32];
    for (int i = 0; i < 32767; ++i) {
        // The numbers are padded to five digits, so the order of the names is also the order of
        // the numbers and jpegs can be compared with the list as it stands.
        std::snprintf(name, sizeof name, "p%05d.jpg", i);
        // Builds the wide text from a pair of pointers, character by character; this works because
        // the name is plain ASCII.
        jpegs.emplace_back(name, name + std::strlen(name));
        d.files.AddFile(u"C:\\Full\\" + jpegs.back());
    }
    d.files.AddFile(u"C:\\Full\\q.gif");
    d.Load();
    EXPECT_EQ(d.Form().Images().Count(), 32767u);
    EXPECT_EQ(d.window.list, jpegs);
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"32767");

    // GIF on: the GIF comes before the JPEG files in the pass, so the last
    // JPEG no longer fits.
    d.Click(KindBox(1));
    // p32766.jpg drops out, which leaves 32766 JPEG files and the GIF, 32767 in all. The GIF is
    // taken first in the pass but is shown last, because the list stands in the order of the names
    // and q comes after p.
    std::vector<Text> expected(jpegs.begin(), jpegs.end() - 1);
    expected.push_back(u"q.gif");
    EXPECT_EQ(d.Form().Images().Count(), 32767u);
    EXPECT_EQ(d.window.list, expected);
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"32767");

    // And off again: the full list of JPEG files once more.
    d.Click(KindBox(1));
    // The JPEG that did not fit is back, so a toggle builds the list anew from the folder and does
    // not just remove entries from the one it has.
    EXPECT_EQ(d.window.list, jpegs);
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"32767");
}

TEST(SettingsForm, TheHandPointerShowsOverTheControlsThatAct)
{
    Dialog d;
    d.Load();
    // Loading sets the pointer once, to the default; no waiting pointer is left behind.
    EXPECT_EQ(d.window.pointers, (std::vector<MousePointer> { MousePointer::Default }));
    // Client points worked out from the design: MainPanel's inner area starts
    // at (2, 2), SettingsPanel's at (16, 16).
    struct Case {
        PixelPoint point;
        PointerShape shape;
        const char* what;
    };
    // Each point is first turned into the control under it, and that control decides the shape.
    // Points in the gaps stand next to points on the controls, so an area that is too wide is
    // noticed as well as one that is missing.
    const Case cases[] = {
        { { 370, 350 }, PointerShape::Hand, "OK's caption" },
        { { 330, 350 }, PointerShape::Hand, "the OK button beside its caption" },
        { { 500, 350 }, PointerShape::Hand, "the cancel button" },
        { { 423, 350 }, PointerShape::Arrow, "between the two buttons" },
        { { 100, 348 }, PointerShape::Arrow, "the credit line" },
        { { 100, 368 }, PointerShape::Link, "the web address" },
        { { 226, 238 }, PointerShape::Hand, "the third kind box" },
        { { 234, 238 }, PointerShape::Arrow, "between the kind box and its label" },
        { { 250, 258 }, PointerShape::Hand, "the fourth kind label" },
        { { 250, 100 }, PointerShape::Arrow, "the preview box" },
        { { 414, 100 }, PointerShape::Hand, "the full-screen size box" },
        { { 370, 100 }, PointerShape::Hand, "the original-size label" },
        { { 400, 30 }, PointerShape::Arrow, "the interval's heading" },
        { { 100, 238 }, PointerShape::Hand, "the sample label" },
        { { 30, 290 }, PointerShape::Hand, "the folder button" },
        { { 100, 286 }, PointerShape::Hand, "the folder button's caption" },
        { { 290, 286 }, PointerShape::Hand, "the clear button's caption" },
        { { 1, 200 }, PointerShape::Arrow, "the dialog's edge" },
    };
    const ControlSurface& surface = d.window.surface;
    for (const Case& c : cases)
        EXPECT_EQ(surface.ShapeOver(surface.HitTest(c.point)), c.shape) << c.what;
    // The list, the scroll bar and the check box are windows of their own.
    for (DialogControl child : { C::PictureList, C::IntervalBar, C::SampleCheck })
        EXPECT_EQ(surface.ShapeOver(child), PointerShape::Hand) << LayoutOf(child).Name;
}

TEST(SettingsForm, ZoomsOutOfAndBackIntoThePointAtLoading)
{
    Dialog d;
    // The point is read while the form loads and kept for closing.
    d.window.cursor = PixelPoint { 100, 200 };
    d.Load();
    ASSERT_EQ(d.window.animations.size(), 1u);
    // A rectangle with no width or height stands for the point: left and right are both 100, top
    // and bottom both 200.
    EXPECT_EQ(d.window.animations[0].first, (PixelRect { 100, 200, 100, 200 }));
    EXPECT_EQ(d.window.animations[0].second, (PixelRect { 240, 176, 785, 592 }));
    EXPECT_EQ(d.Form().CursorPoint().X, 100);
    EXPECT_EQ(d.Form().CursorPoint().Y, 200);

    // The closing zoom has to use the point kept from loading, not the pointer's place at that
    // moment, so the pointer is moved far away first.
    d.window.cursor = PixelPoint { 900, 10 }; // the pointer moves on
    d.Form().Unload();
    // The second call must do nothing: no third animation and no second unload in the log.
    d.Form().Unload(); // the window goes once
    ASSERT_EQ(d.window.animations.size(), 2u);
    EXPECT_EQ(d.window.animations[1].first, (PixelRect { 240, 176, 785, 592 }));
    EXPECT_EQ(d.window.animations[1].second, (PixelRect { 100, 200, 100, 200 }));
    EXPECT_TRUE(d.window.unloaded);
    EXPECT_EQ(std::count(d.window.log.begin(), d.window.log.end(), "unload"), 1);
    EXPECT_EQ(d.window.endCalls, 0) << "after the close box the start-up ends the program";
}

TEST(SettingsForm, PointerOutsideSixteenBitsLeavesZero)
{
    Dialog wide;
    // 40000 is above 32767 and does not fit in the 16 bits of a coordinate. Each coordinate is
    // judged by itself, so X becomes 0 while Y keeps its 300.
    wide.window.cursor = PixelPoint { 40000, 300 };
    wide.Load();
    EXPECT_EQ(wide.Form().CursorPoint().X, 0);
    EXPECT_EQ(wide.Form().CursorPoint().Y, 300);

    Dialog unreadable;
    unreadable.window.cursor = std::nullopt;
    unreadable.Load();
    EXPECT_EQ(unreadable.Form().CursorPoint().X, 0);
    EXPECT_EQ(unreadable.Form().CursorPoint().Y, 0);
    // Without a readable pointer the zoom still takes place and starts from the screen's corner.
    EXPECT_EQ(unreadable.window.animations.at(0).first, (PixelRect { 0, 0, 0, 0 }));
}

TEST(SettingsForm, ImageButtonShowsPressedFaceThenNormalFacePumpAndAction)
{
    Dialog d;
    d.Load();
    // Drops what loading has drawn, so the comparison below holds the calls of the press and the
    // release alone.
    d.window.log.clear();
    d.Press(C::OkCaption); // the caption counts as the button
    EXPECT_EQ(d.window.faces.at(C::OkButton), ButtonFace::Pressed);
    EXPECT_FALSE(d.window.unloaded);

    // Starts as Pressed, the opposite of what is expected, so the check also fails if the queued
    // event never runs.
    ButtonFace faceDuringPump = ButtonFace::Pressed;
    // The fake window runs queued events inside its pump. This one therefore sees the face between
    // the release and the button's action.
    d.window.pendingEvents.push_back([&] { faceDuringPump = d.window.faces.at(C::OkButton); });
    d.ReleasePress();
    EXPECT_EQ(faceDuringPump, ButtonFace::Normal) << "the pump paints the normal face before the action";
    // The order matters: the normal face and the pump come before the action, because the action
    // closes the window, and the window is unloaded before the program is told to end.
    EXPECT_EQ(d.window.log,
        (std::vector<std::string> {
            "focus OkButton", "OkButton pressed", "OkButton normal", "pump", "unload", "end" }));
    EXPECT_EQ(d.window.animations.size(), 2u) << "closing zooms back into the point";
}

TEST(SettingsForm, EveryButtonAndCaptionPressesItsOwnButton)
{
    // The first of a pair is the control that is pressed, the second the button whose face must
    // change. A caption has no face of its own.
    const std::pair<DialogControl, DialogControl> pairs[] = { { C::OkButton, C::OkButton },
        { C::OkCaption, C::OkButton }, { C::CancelButton, C::CancelButton }, { C::CancelCaption, C::CancelButton },
        { C::FolderButton, C::FolderButton }, { C::FolderCaption, C::FolderButton }, { C::ClearButton, C::ClearButton },
        { C::ClearCaption, C::ClearButton } };
    for (const auto& [control, button] : pairs) {
        SCOPED_TRACE(LayoutOf(control).Name);
        Dialog d;
        d.Load();
        d.Press(control);
        // Exactly one face was set, so pressing a caption or a button does not touch any other
        // button.
        EXPECT_EQ(d.window.faces.size(), 1u);
        EXPECT_EQ(d.window.faces.at(button), ButtonFace::Pressed);
        d.ReleasePress();
        EXPECT_EQ(d.window.faces.at(button), ButtonFace::Normal);
        EXPECT_EQ(d.window.pumps, 1);
        // The folder and clear buttons do their work and leave the dialog open; OK and cancel
        // unload it and end the program.
        const bool closes = button == C::OkButton || button == C::CancelButton;
        EXPECT_EQ(d.window.unloaded, closes);
        EXPECT_EQ(d.window.endCalls, closes ? 1 : 0);
    }
    // Other controls have no pressed face.
    Dialog d;
    d.Load();
    d.Press(C::Address);
    d.ReleasePress();
    EXPECT_TRUE(d.window.faces.empty());
    EXPECT_EQ(d.window.pumps, 0);
}

TEST(SettingsForm, CancelFromInsideThePumpClosesOnce)
{
    // A release of the cancel button handled inside the pump of the OK
    // button's release: the dialog is gone, and OK does not act on it again.
    Dialog d;
    d.Load();
    d.Press(C::OkButton);
    // The event runs during OK's pump, so a complete press and release of cancel, with its own
    // pump and closing, lies inside OK's release. When control returns there, the dialog is
    // already closed.
    d.window.pendingEvents.push_back([&] {
        d.Press(C::CancelButton);
        d.ReleasePress();
    });
    d.ReleasePress();
    // If OK went on with its action after the pump, the log would have a second unload and the
    // program would be ended twice.
    EXPECT_EQ(std::count(d.window.log.begin(), d.window.log.end(), "unload"), 1);
    EXPECT_EQ(d.window.endCalls, 1);
}

TEST(SettingsLayout, EveryControlHasItsPlaceAndCaptionsLieOnTheirButtons)
{
    // Count stands after the last control, so it is the number of controls. The layout table also
    // uses it to mark a control that has no container.
    EXPECT_EQ(SettingsLayout().size(), static_cast<std::size_t>(DialogControl::Count));
    const auto position = [](DialogControl c) {
        // The table is held in one local object, so that the search and the subtraction below work
        // on the same sequence.
        const auto layout = SettingsLayout();
        return std::find_if(layout.begin(), layout.end(), [c](const ControlLayout& l) { return l.Id == c; })
            - layout.begin();
    };
    for (const ControlLayout& control : SettingsLayout()) {
        EXPECT_EQ(LayoutOf(control.Id).Name, control.Name);
        if (control.Container != DialogControl::Count) {
            // A container has to come before what lies in it.
            EXPECT_LT(position(control.Container), position(control.Id)) << control.Name;
        }
        if (control.Container == C::SettingsPanel && control.Id != C::PanelPhoto) {
            EXPECT_GT(position(control.Id), position(C::PanelPhoto)) << "the photograph lies beneath " << control.Name;
        }
    }
    // What comes later in the table lies on top. A caption placed before its button would be
    // hidden beneath it.
    for (DialogControl label : { C::OkCaption, C::CancelCaption, C::FolderCaption, C::ClearCaption })
        EXPECT_GT(position(label), position(ImageButtonOf(label)));
    // A few fixed values from the table. The list's width of 169 is the number the horizontal
    // extent is worked out from in the scrolling test above.
    EXPECT_EQ(LayoutOf(C::SizeLabelFitted).Caption, Text(u"全画面"));
    EXPECT_EQ(LayoutOf(C::PreviewBox).Left, 192);
    EXPECT_EQ(LayoutOf(C::PictureList).Width, 169);
}

}
}
