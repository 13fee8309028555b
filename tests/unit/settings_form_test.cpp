/*
 * Drives the settings dialog through its event handlers and checks what it leaves in the module
 * and what it asks of a scripted window. Most tests build a Dialog, set the module, the files or
 * the pointer, call Load, and then send clicks, presses or scroll steps; what is set up has to
 * come before Load, which reads it. The window keeps drawing, button faces, pumps and closing in
 * one log, so the order of calls is checked along with their content. A size choice reaches the
 * module at once, whereas the interval waits in the scroll bar. The last test checks the layout
 * table, on which drawing order and hit testing rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/settings_form.h"
#include "dialog/settings_layout.h"

#include "fake_settings_host.h"
#include "settings_dialog_fixture.h"
#include "iconv_text_codec.h"
#include "memory_file_system.h"

namespace vantrel {
namespace {

using C = DialogControl;
using test::Dialog;
using test::FakeSettingsHost;

TEST(SettingsForm, TileTextureCoversPicCColumnByColumn)
{
    // The form is not loaded here, so the log holds the tiling alone.
    Dialog d;
    d.form.TileTexture(d.window.Picture(C::Pic_C));
    std::vector<std::string> expected;
    // The last row starts at 399 = 19 * 21, which makes 20 rows, and two columns of them make the
    // 40 copies. The column loop is the outer one because the order is compared too.
    for (int x : { 0, 540 })
        for (int y = 0; y <= 399; y += 21)
            expected.push_back("blit copy Pic_Mbl 0,0 540x21 at " + std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(expected.size(), 40u);
    EXPECT_EQ(d.LogOf("Pic_C"), expected);
}

TEST(SettingsForm, LoadGivesTheClientAreaOfPicCCentredOnTheScreen)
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
        // The screen is given in twips, followed by the twips per pixel in each direction, so 1024
        // pixels become 15360.
        d.window.screen = { c.width * 15, c.height * 15, 15, 15 };
        d.Load();
        // The client size is asked for first, since centring needs the outer size that results
        // from it.
        EXPECT_EQ(d.window.log.front(), "window client 537x389");
        // The left edges show the rounding: (1024 - 545) / 2 = 239.5 gives 240, (800 - 545) / 2 =
        // 127.5 gives 128 and (1280 - 545) / 2 = 367.5 gives 368. The heights differ by even
        // numbers and need none.
        EXPECT_EQ(d.window.outer, c.outer) << c.width;
    }
}

TEST(SettingsForm, ListScrollsSidewaysOverItsWidthInTwipsPlus300)
{
    Dialog d;
    d.Load();
    EXPECT_EQ(d.window.horizontalExtent, 311); // 169 / 15 + 300 = 311.27
    // Only the width is divided; the 300 is added as it stands. The divisor 60 produces exact
    // halves: 302.5 goes down and 303.5 goes up, which tells rounding to even from rounding up.
    EXPECT_EQ(ListHorizontalExtent(169, 10), 317);  // 316.9
    EXPECT_EQ(ListHorizontalExtent(150, 60), 302);  // 302.5, half to even
    EXPECT_EQ(ListHorizontalExtent(210, 60), 304);  // 303.5
}

TEST(SettingsForm, LoadDrawsTheTextureThenThePreviewBevel)
{
    Dialog d;
    d.Load();
    const std::vector<std::string> picK = d.LogOf("Pic_K");
    ASSERT_EQ(picK, (std::vector<std::string> { "paint", "edge raised 0,0,96,96" })); // the inner area inside the border
    const auto texture = std::find(d.window.log.begin(), d.window.log.end(), "Pic_C blit copy Pic_Mbl 0,0 540x21 at 0,0");
    const auto bevel = std::find(d.window.log.begin(), d.window.log.end(), "Pic_K edge raised 0,0,96,96");
    // A missing texture call would give the end of the log and fail here. A missing bevel would
    // pass, but the check of Pic_K's lines above has already ruled that out.
    EXPECT_LT(texture, bevel);
}

TEST(SettingsForm, KindBoxesShowOnOnlyForExactlyOne)
{
    Dialog d;
    // The 2 is neither on nor off as a number; its box shows off, and the module still has to hold
    // the 2 afterwards.
    d.module.ImageKinds = { 1, 0, 1, 2 };
    d.Load();
    const ToggleState expected[] = { ToggleState::On, ToggleState::Off, ToggleState::On, ToggleState::Off };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.form.Toggle(PicKind(i)), expected[i]);
        const bool on = expected[i] == ToggleState::On;
        // Colour first, over the whole box, then the bevel over it.
        const std::vector<std::string> calls = { on ? "backcolour 255,255,0" : "backcolour 192,192,192", "cls",
            "paint", on ? "edge sunken 0,0,13,13" : "edge raised 0,0,13,13" };
        // The whole sequence is compared, so a box drawn twice during the load would fail as well.
        EXPECT_EQ(d.LogOf("Pic_kind(" + std::to_string(i) + ")"), calls);
    }
    EXPECT_EQ(d.module.ImageKinds, (std::array<std::int16_t, 4> { 1, 0, 1, 2 })) << "loading changes no kind";
}

TEST(SettingsForm, SizeBoxesFollowSizeMode)
{
    struct Case {
        std::int16_t sizeMode;
        ToggleState box0, box1;
    };
    // A mode of 7 belongs to neither box: both stay unset, nothing is drawn on them, and the
    // number stays in the module until a box is chosen.
    const Case cases[] = {
        { 0, ToggleState::On, ToggleState::Off },
        { 1, ToggleState::Off, ToggleState::On },
        { 7, ToggleState::Unset, ToggleState::Unset },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizeMode);
        Dialog d;
        d.module.SizeMode = c.sizeMode;
        d.Load();
        EXPECT_EQ(d.form.Toggle(C::Pic_Size0), c.box0);
        EXPECT_EQ(d.form.Toggle(C::Pic_Size1), c.box1);
        EXPECT_EQ(d.module.SizeMode, c.sizeMode) << "the value is kept";
        if (c.sizeMode == 7) {
            EXPECT_TRUE(d.LogOf("Pic_Size(0)").empty()) << "plain white";
            EXPECT_TRUE(d.LogOf("Pic_Size(1)").empty());
        }
    }
}

TEST(SettingsForm, SizeChoiceSequence)
{
    Dialog d;
    d.module.SizeMode = 0;
    d.Load();
    d.form.lbl_Size_Click(1); // "全画面"
    EXPECT_EQ(d.module.SizeMode, 1);
    EXPECT_EQ(d.form.Toggle(C::Pic_Size0), ToggleState::Off);
    EXPECT_EQ(d.form.Toggle(C::Pic_Size1), ToggleState::On);
    d.form.lbl_Size_Click(0); // "ｵﾘｼﾞﾅﾙ"
    EXPECT_EQ(d.module.SizeMode, 0);
    EXPECT_EQ(d.form.Toggle(C::Pic_Size0), ToggleState::On);
    EXPECT_EQ(d.form.Toggle(C::Pic_Size1), ToggleState::Off);
    // The box itself does the same as its label with the same index.
    d.form.Pic_Size_Click(1);
    EXPECT_EQ(d.module.SizeMode, 1);
    // The log also holds the drawing from the load and the earlier choices, so only the last line
    // tells the present look.
    EXPECT_EQ(d.LogOf("Pic_Size(1)").back(), "edge sunken 0,0,13,13");

    // From the white boxes of an unknown size the first choice sets both.
    Dialog w;
    w.module.SizeMode = 7;
    w.Load();
    w.form.Pic_Size_Click(0);
    EXPECT_EQ(w.module.SizeMode, 0);
    // One click has to settle both boxes, the one chosen and the other that was still unset.
    EXPECT_EQ(w.form.Toggle(C::Pic_Size0), ToggleState::On);
    EXPECT_EQ(w.form.Toggle(C::Pic_Size1), ToggleState::Off);
}

TEST(SettingsForm, IntervalShowsInTheScrollBarAndTheLabel)
{
    struct Case {
        std::int16_t stored;
        // The scroll bar holds the seconds negated, from -60 to -5, so that the upper arrow, which
        // lowers the value, raises the interval.
        std::int16_t value; // Intval after loading
        const char16_t* shown;
        const char16_t* afterUp;   // after one press on the upper arrow
        const char16_t* afterDown; // after one press on the lower arrow instead
    };
    // A step is 5 and stops at the ends: 7 goes up to 12, and down to 5 rather than 2. For 75 the
    // bar stays at -5 while the label shows the stored number; a press up then gives 10, and a
    // press down moves nothing, so the label keeps 75. The negation of -32768 does not fit in 16
    // bits, and it is handled like 75.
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
        up.module.IntervalSeconds = c.stored;
        up.Load();
        EXPECT_EQ(up.form.Intval().Value, c.value);
        EXPECT_EQ(up.window.intvalShown, c.value);
        EXPECT_EQ(up.window.Caption(C::lbl_intval), c.shown);
        up.form.Intval_Scroll(ScrollStep::LineUp);
        EXPECT_EQ(up.window.Caption(C::lbl_intval), c.afterUp);

        // A second dialog, because the press down has to start from the loaded state and not from
        // the result of the press up.
        Dialog down;
        down.module.IntervalSeconds = c.stored;
        down.Load();
        down.form.Intval_Scroll(ScrollStep::LineDown);
        EXPECT_EQ(down.window.Caption(C::lbl_intval), c.afterDown);
        // The window must be told the position the form holds, also when the step was cut short at
        // an end.
        EXPECT_EQ(down.window.intvalShown, down.form.Intval().Value);
    }
}

TEST(SettingsForm, IntervalArrowsStopAtBothEnds)
{
    Dialog d;
    d.module.IntervalSeconds = 50;
    d.Load();
    // Two presses take 50 to 60; the other three must change nothing.
    for (int i = 0; i < 5; ++i)
        d.form.Intval_Scroll(ScrollStep::LineUp);
    EXPECT_EQ(d.form.Intval().Value, -60);
    EXPECT_EQ(d.window.Caption(C::lbl_intval), u"60");
    // Eleven steps of 5 lead from 60 down to 5, so the rest of the twenty push against the lower
    // end.
    for (int i = 0; i < 20; ++i)
        d.form.Intval_Scroll(ScrollStep::PageDown);
    EXPECT_EQ(d.form.Intval().Value, -5);
    EXPECT_EQ(d.window.Caption(C::lbl_intval), u"5");
    // A page moves by the same 5 as an arrow.
    d.form.Intval_Scroll(ScrollStep::PageUp);
    EXPECT_EQ(d.window.Caption(C::lbl_intval), u"10");
    EXPECT_EQ(d.module.IntervalSeconds, 50) << "the interval lives in the scroll bar until a confirmation";
}

TEST(SettingsForm, SampleCheckBoxTakesZeroOneAndTwo)
{
    struct Case {
        std::int16_t stored, value;
    };
    // Anything outside 0 to 2 is not taken by the box, which then shows 1.
    const Case cases[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 5, 1 }, { -1, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Dialog d;
        d.module.UseSample = c.stored;
        d.Load();
        EXPECT_EQ(d.form.ChkSampleValue(), c.value);
        EXPECT_EQ(d.window.checkShown, c.value);
    }
}

TEST(SettingsForm, SampleLabelSwapsTheCheckBox)
{
    Dialog d;
    d.module.UseSample = 1;
    d.Load();
    d.form.lbl_Sample_Click();
    EXPECT_EQ(d.form.ChkSampleValue(), 0);
    EXPECT_EQ(d.window.checkShown, 0);
    d.form.lbl_Sample_Click();
    EXPECT_EQ(d.form.ChkSampleValue(), 1);
    // From 0 and 1 the box's own click swaps just as the label does; the two differ only from the
    // greyed state below.
    d.form.Chk_Sample_Click();
    EXPECT_EQ(d.form.ChkSampleValue(), 0);
    d.form.Chk_Sample_Click();
    EXPECT_EQ(d.form.ChkSampleValue(), 1);

    // Greyed: the label would make 3, which the box does not hold; the box
    // itself becomes checked.
    Dialog g;
    g.module.UseSample = 2;
    g.Load();
    g.form.lbl_Sample_Click();
    EXPECT_EQ(g.form.ChkSampleValue(), 2);
    EXPECT_EQ(g.window.checkShown, 2);
    g.form.Chk_Sample_Click();
    EXPECT_EQ(g.form.ChkSampleValue(), 1);
}

TEST(SettingsForm, ListShowsTheFolderPicturesWithTheirCount)
{
    Dialog d;
    d.module.ImageFolder = u"C:\\Pictures";
    // The second kind is the GIF, and it is off, so cat.gif stays out although it is a picture.
    d.module.ImageKinds = { 1, 0, 1, 0 };
    d.files.AddFile(u"C:\\Pictures\\sea.jpg");
    d.files.AddFile(u"C:\\Pictures\\Bay.bmp");
    d.files.AddFile(u"C:\\Pictures\\cat.gif");
    d.files.AddFile(u"C:\\Pictures\\notes.txt");
    d.Load();
    EXPECT_EQ(d.window.Caption(C::Folder_Path), u"C:\\Pictures");
    // The list shows bare names; the folder appears only in its own label.
    EXPECT_EQ(d.window.list, (std::vector<Text> { u"Bay.bmp", u"sea.jpg" }));
    EXPECT_EQ(d.window.Caption(C::lbl_Kei), u"2");
    EXPECT_EQ(d.module.ImageCount, 2);
    // Nothing is selected after a load, so there is no picture size to show.
    EXPECT_EQ(d.window.Caption(C::lbl_PreSize), u"");
}

TEST(SettingsForm, FolderWithoutPicturesShowsAnEmptyCount)
{
    Dialog d;
    d.module.ImageFolder = u"C:\\Empty";
    d.files.AddFile(u"C:\\Empty\\readme.txt");
    // A folder whose name ends like a picture's must not be counted as one.
    d.files.AddFolder(u"C:\\Empty\\inner.jpg");
    d.Load();
    EXPECT_TRUE(d.window.list.empty());
    EXPECT_EQ(d.window.Caption(C::lbl_Kei), u"") << "the empty text, not 0";
    EXPECT_EQ(d.window.Caption(C::Folder_Path), u"C:\\Empty");

    // A folder that is not there is not scanned; the list stays empty too.
    Dialog missing;
    missing.module.ImageFolder = u"C:\\Gone";
    // An old count that must neither show in the label nor be cleared by the load.
    missing.module.ImageCount = 3;
    missing.Load();
    EXPECT_TRUE(missing.window.list.empty());
    EXPECT_EQ(missing.window.Caption(C::lbl_Kei), u"");
    EXPECT_EQ(missing.module.ImageCount, 3) << "the image list is rebuilt only for a folder that exists";
}

TEST(SettingsForm, AFullListOf32767NamesIsShownAtTheLoadAndAfterAKindToggle)
{
    // 32767 JPEG files and one GIF, with the GIF kind off at first.
    Dialog d;
    d.module.ImageFolder = u"C:\\Full";
    d.module.ImageKinds = { 1, 0, 1, 1 };
    std::vector<Text> jpegs;
    char name[32];
    // 32767 is the largest signed 16-bit number and the most the list takes. Five digits with
    // leading zeros make the order of the names that of the numbers, so jpegs is the expected list
    // as it stands.
    for (int i = 0; i < 32767; ++i) {
        std::snprintf(name, sizeof name, "p%05d.jpg", i);
        // The characters are widened one by one, which is right because the names are plain ASCII.
        jpegs.emplace_back(name, name + std::strlen(name));
        d.files.AddFile(u"C:\\Full\\" + jpegs.back());
    }
    d.files.AddFile(u"C:\\Full\\q.gif");
    d.Load();
    EXPECT_EQ(d.module.ImageCount, 32767);
    EXPECT_EQ(d.window.list, jpegs);
    EXPECT_EQ(d.window.Caption(C::lbl_Kei), u"32767");

    // GIF on: the GIF comes before the JPEG files in the pass, so the last
    // JPEG no longer fits.
    d.form.Pic_kind_Click(1);
    // The last JPEG, p32766.jpg, gives up its place. The GIF is found first but shown last, since
    // the list is in name order and q comes after p.
    std::vector<Text> expected(jpegs.begin(), jpegs.end() - 1);
    expected.push_back(u"q.gif");
    EXPECT_EQ(d.module.ImageCount, 32767);
    EXPECT_EQ(d.window.list, expected);
    EXPECT_EQ(d.window.Caption(C::lbl_Kei), u"32767");

    // And off again: the full list of JPEG files once more.
    d.form.Pic_kind_Click(1);
    // Switching the kind scans the folder again, which brings back the JPEG that had been pushed
    // out.
    EXPECT_EQ(d.window.list, jpegs);
    EXPECT_EQ(d.window.Caption(C::lbl_Kei), u"32767");
}

TEST(SettingsForm, TheHandPointerShowsOverTheControlsThatAct)
{
    Dialog d;
    d.Load();
    EXPECT_EQ(d.window.pointers, (std::vector<MousePointer> { MousePointer::Default }));
    // Client points worked out from the design: Pic_C's inner area starts
    // at (2, 2), Pic_1's at (16, 16).
    struct Case {
        PixelPoint point;
        PointerShape shape;
        const char* what;
    };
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
    // HitTest finds the control under the point and ShapeOver gives the pointer for it. The gaps
    // are tested as well as the controls, so a box that reached too far would be noticed.
    const ControlSurface& surface = d.window.surface;
    for (const Case& c : cases)
        EXPECT_EQ(surface.ShapeOver(surface.HitTest(c.point)), c.shape) << c.what;
    // The list, the scroll bar and the check box are windows of their own.
    for (DialogControl child : { C::List_1, C::Intval, C::Chk_Sample })
        EXPECT_EQ(surface.ShapeOver(child), PointerShape::Hand) << LayoutOf(child).Name;
}

TEST(SettingsForm, ZoomsOutOfAndBackIntoThePointAtLoading)
{
    Dialog d;
    // The pointer is set before the load, which reads it once and stores it in the module.
    d.window.cursor = PixelPoint { 100, 200 };
    d.Load();
    ASSERT_EQ(d.window.animations.size(), 1u);
    // The opening zoom starts from a rectangle without size at the pointer and ends at the
    // window's outer rectangle.
    EXPECT_EQ(d.window.animations[0].first, (PixelRect { 100, 200, 100, 200 }));
    EXPECT_EQ(d.window.animations[0].second, (PixelRect { 240, 176, 785, 592 }));
    EXPECT_EQ(d.module.CursorX, 100);
    EXPECT_EQ(d.module.CursorY, 200);

    d.window.cursor = PixelPoint { 900, 10 }; // the pointer moves on
    d.form.Unload();
    // A second call must add neither an animation nor an unload line.
    d.form.Unload(); // the window goes once
    ASSERT_EQ(d.window.animations.size(), 2u);
    EXPECT_EQ(d.window.animations[1].first, (PixelRect { 240, 176, 785, 592 }));
    // The way back ends at the stored point, not at the place the pointer has moved to since.
    EXPECT_EQ(d.window.animations[1].second, (PixelRect { 100, 200, 100, 200 }));
    EXPECT_TRUE(d.window.unloaded);
    EXPECT_EQ(std::count(d.window.log.begin(), d.window.log.end(), "unload"), 1);
    EXPECT_EQ(d.window.endCalls, 0) << "after the close box the start-up ends the program";
}

TEST(SettingsForm, PointerOutsideSixteenBitsLeavesZero)
{
    Dialog wide;
    // 40000 is above 32767, so this coordinate becomes 0; the other fits and is kept, which shows
    // that each is judged by itself.
    wide.window.cursor = PixelPoint { 40000, 300 };
    wide.Load();
    EXPECT_EQ(wide.module.CursorX, 0);
    EXPECT_EQ(wide.module.CursorY, 300);

    Dialog unreadable;
    // The 7 stands for an older position, which must not survive when the pointer cannot be read.
    unreadable.module.CursorX = 7;
    unreadable.window.cursor = std::nullopt;
    unreadable.Load();
    EXPECT_EQ(unreadable.module.CursorX, 0);
    EXPECT_EQ(unreadable.module.CursorY, 0);
    EXPECT_EQ(unreadable.window.animations.at(0).first, (PixelRect { 0, 0, 0, 0 }));
}

TEST(SettingsForm, ImageButtonShowsPressedFaceThenNormalFacePumpAndAction)
{
    Dialog d;
    d.Load();
    // Clearing the load's drawing lets the whole log be compared below.
    d.window.log.clear();
    d.form.Button_MouseDown(C::lbl_ok); // the caption counts as the button
    EXPECT_EQ(d.window.faces.at(C::Image_ok), ButtonFace::Pressed);
    EXPECT_FALSE(d.window.unloaded);

    // It starts as pressed so that a pump that ran no event would fail the check.
    ButtonFace faceDuringPump = ButtonFace::Pressed;
    d.window.pendingEvents.push_back([&] { faceDuringPump = d.window.faces.at(C::Image_ok); });
    d.form.Button_MouseUp(C::lbl_ok);
    EXPECT_EQ(faceDuringPump, ButtonFace::Normal) << "the pump paints the normal face before the action";
    // The window has to be unloaded before the program is ended, and both come after the pump.
    EXPECT_EQ(d.window.log, (std::vector<std::string> { "Image_ok pressed", "Image_ok normal", "pump", "unload", "end" }));
    EXPECT_EQ(d.window.animations.size(), 2u) << "closing zooms back into the point";
}

TEST(SettingsForm, EveryButtonAndCaptionPressesItsOwnButton)
{
    const std::pair<DialogControl, DialogControl> pairs[] = { { C::Image_ok, C::Image_ok }, { C::lbl_ok, C::Image_ok },
        { C::Image_can, C::Image_can }, { C::lbl_can, C::Image_can }, { C::Folder, C::Folder },
        { C::lbl_folder, C::Folder }, { C::Cmd_Clear, C::Cmd_Clear }, { C::lbl_clear, C::Cmd_Clear } };
    for (const auto& [control, button] : pairs) {
        SCOPED_TRACE(LayoutOf(control).Name);
        Dialog d;
        d.Load();
        d.form.Button_MouseDown(control);
        // Only controls that were given a face appear here, so a size of 1 shows that a caption
        // passes the press on and gets no face of its own.
        EXPECT_EQ(d.window.faces.size(), 1u);
        EXPECT_EQ(d.window.faces.at(button), ButtonFace::Pressed);
        d.form.Button_MouseUp(control);
        EXPECT_EQ(d.window.faces.at(button), ButtonFace::Normal);
        EXPECT_EQ(d.window.pumps, 1);
        // Only OK and cancel close the dialog and end the program; the folder and clear buttons
        // leave it open.
        const bool closes = button == C::Image_ok || button == C::Image_can;
        EXPECT_EQ(d.window.unloaded, closes);
        EXPECT_EQ(d.window.endCalls, closes ? 1 : 0);
    }
    // Other controls have no pressed face.
    Dialog d;
    d.Load();
    d.form.Button_MouseDown(C::lbl_URL);
    d.form.Button_MouseUp(C::lbl_URL);
    EXPECT_TRUE(d.window.faces.empty());
    // Without a pressed face there is nothing to repaint, so the release does not pump either.
    EXPECT_EQ(d.window.pumps, 0);
}

TEST(SettingsForm, CancelFromInsideThePumpClosesOnce)
{
    // A release of the cancel button handled inside the pump of the OK
    // button's release: the dialog is gone, and OK does not act on it again.
    Dialog d;
    d.Load();
    d.form.Button_MouseDown(C::Image_ok);
    // The event runs while OK's release is still in its pump, so cancel unloads and ends first.
    // When control returns, OK must notice that the dialog is closed, or both counts below would
    // be 2.
    d.window.pendingEvents.push_back([&] {
        d.form.Button_MouseDown(C::Image_can);
        d.form.Button_MouseUp(C::Image_can);
    });
    d.form.Button_MouseUp(C::Image_ok);
    EXPECT_EQ(std::count(d.window.log.begin(), d.window.log.end(), "unload"), 1);
    EXPECT_EQ(d.window.endCalls, 1);
}

TEST(SettingsLayout, EveryControlHasItsPlaceAndCaptionsLieOnTheirButtons)
{
    // The enumerator Count is the number of controls here, and as a Container it stands for having
    // none.
    EXPECT_EQ(SettingsLayout().size(), static_cast<std::size_t>(DialogControl::Count));
    // The place in the table is the drawing order: a later entry lies over an earlier one.
    const auto position = [](DialogControl c) {
        const auto layout = SettingsLayout();
        return std::find_if(layout.begin(), layout.end(), [c](const ControlLayout& l) { return l.Id == c; })
            - layout.begin();
    };
    for (const ControlLayout& control : SettingsLayout()) {
        EXPECT_EQ(LayoutOf(control.Id).Name, control.Name);
        if (control.Container != DialogControl::Count) {
            // A container has to come before what it holds, or it would be drawn over its own
            // contents.
            EXPECT_LT(position(control.Container), position(control.Id)) << control.Name;
        }
        if (control.Container == C::Pic_1 && control.Id != C::Image1) {
            EXPECT_GT(position(control.Id), position(C::Image1)) << "the photograph lies beneath " << control.Name;
        }
    }
    // The caption must lie above its button, or the button's picture would cover the text.
    for (DialogControl label : { C::lbl_ok, C::lbl_can, C::lbl_folder, C::lbl_clear })
        EXPECT_GT(position(label), position(ImageButtonOf(label)));
    EXPECT_EQ(LayoutOf(C::lbl_Size1).Caption, Text(u"全画面"));
    EXPECT_EQ(LayoutOf(C::Pic_K).Left, 192);
    EXPECT_EQ(LayoutOf(C::List_1).Width, 169);
}

}
}
