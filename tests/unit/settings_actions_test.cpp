// The settings dialog's actions on a scripted window: the folder pick and
// its scan with the event pump, the kind toggle, the preview, Clear, the web
// page, confirmation and cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/numeric.h"
#include "dialog/dialog_text.h"
#include "dialog/settings_form.h"
#include "dialog/settings_layout.h"
#include "settings/image_list.h"

#include "support/fake_settings_host.h"
#include "support/iconv_text_codec.h"
#include "support/memory_file_system.h"
#include "unit/settings_dialog_fixture.h"

namespace vantrel {
namespace {

using C = DialogControl;
using test::Dialog;
using test::FakePictureBox;
using test::FakeSettingsHost;
using test::SettingsFile;

// The file a first save writes, for the values given.
Text NewSettingsFile(const Text& folder, const Text& interval = u" 30", const Text& sample = u" 1")
{
    // Numbers are written with a leading space and the folder without one, so callers pass the
    // space themselves, as in u" 45". The order is the one in which a save adds keys to a file
    // that lacks them. The kinds and the size mode are fixed at 1 and 0, so the text fits dialogs
    // that leave those values alone.
    return u"[Section]\r\n画像のﾌｫﾙﾀﾞ=" + folder
        + u"\r\n画像種類_0= 1\r\n画像種類_1= 1\r\n画像種類_2= 1\r\n画像種類_3= 1\r\n画像のｻｲｽﾞ= 0\r\n"
          u"画像のｲﾝﾀｰﾊﾞﾙ="
        + interval + u"\r\nｻﾝﾌﾟﾙ画像有無=" + sample + u"\r\n";
}

// Three BMP and two JPEG files whose attribute value is 0 or 32, and files
// no pass admits.
void AddHolidayFolder(MemoryFileSystem& files)
{
    files.AddFile(u"D:\\Holiday\\sea.jpg", FileAttribute::Archive);
    files.AddFile(u"D:\\Holiday\\Moon.bmp", 0);
    files.AddFile(u"D:\\Holiday\\bay.bmp", FileAttribute::Archive);
    files.AddFile(u"D:\\Holiday\\Zebra.jpg", 0);
    files.AddFile(u"D:\\Holiday\\cliff.bmp", FileAttribute::Archive);
    // Read-only and archive together make 1 + 32 = 33. A pass compares the whole attribute value
    // with 0, 32 or 1 and does not test a single bit, so this file falls through all three passes,
    // as does the hidden one below with its 2.
    files.AddFile(u"D:\\Holiday\\dog.bmp", FileAttribute::ReadOnly | FileAttribute::Archive);
    files.AddFile(u"D:\\Holiday\\secret.jpg", FileAttribute::Hidden);
    files.AddFile(u"D:\\Holiday\\notes.txt", 0);
}

TEST(SettingsActions, PickShowsTheCountClimbingThenListsTheNamesOnce)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Old";
    d.files.AddFile(u"C:\\Old\\old.jpg");
    d.Load();
    AddHolidayFolder(d.files);

    std::vector<Text> counts;
    std::vector<std::size_t> listSizes;
    // Each pump takes the next queued handler. The release of the folder button pumps once before
    // the scan begins, so an empty handler has to stand first or the five recorded counts would
    // all move by one.
    d.window.pendingEvents.push_back([] { }); // the button release's own pump
    for (int i = 0; i < 5; ++i)
        d.window.pendingEvents.push_back([&] {
            counts.push_back(d.window.Caption(C::PictureCount));
            listSizes.push_back(d.window.list.size());
        });
    d.window.pointers.clear();
    d.Pick(u"D:\\Holiday");

    EXPECT_EQ(d.shell.browserInstructions,
        (std::vector<Text> { u"ﾌｫﾙﾀﾞをｸﾘｯｸして選択状態にしてから ＯＫ を押してください" }));
    EXPECT_EQ(counts, (std::vector<Text> { u"1", u"2", u"3", u"4", u"5" }));
    EXPECT_EQ(listSizes, (std::vector<std::size_t>(5, 1))) << "the old list stays until the scan has ended";
    // One pump for the release and one for each of the five admitted files. dog.bmp, secret.jpg
    // and notes.txt neither count nor pump.
    EXPECT_EQ(d.window.pumps, 6);
    // Pass 0 finds the files without attributes, pass 32 the archive ones;
    // each pass goes through the kinds in order.
    EXPECT_EQ(d.Form().ScanList().Paths(),
        (std::vector<Text> { u"D:\\Holiday\\Moon.bmp", u"D:\\Holiday\\Zebra.jpg", u"D:\\Holiday\\bay.bmp",
            u"D:\\Holiday\\cliff.bmp", u"D:\\Holiday\\sea.jpg" }));
    EXPECT_EQ(d.ScanCount(), 5);
    EXPECT_EQ(d.window.list, (std::vector<Text> { u"Moon.bmp", u"Zebra.jpg", u"bay.bmp", u"cliff.bmp", u"sea.jpg" }));
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"5");
    EXPECT_EQ(d.window.Caption(C::FolderPath), u"D:\\Holiday");
    EXPECT_EQ(d.window.pointers, (std::vector<MousePointer> { MousePointer::Hourglass, MousePointer::Default }));
    // The pick changes neither the form's folder nor its image list.
    EXPECT_EQ(d.Form().Values().ImageFolder, u"C:\\Old");
    // Until a kind toggle or OK copies it into the values, the picked folder lives in the
    // FolderPath caption alone. The scan likewise gathers into ScanList and leaves Images, filled
    // at load, as it was.
    ASSERT_EQ(d.Form().Images().Count(), 1u);
    EXPECT_EQ(d.Form().Images()[0], u"C:\\Old\\old.jpg");
}

TEST(SettingsActions, PickOfAFolderWithoutPicturesShowsZero)
{
    Dialog d;
    d.Load();
    d.files.AddFile(u"D:\\Text\\readme.txt");
    d.Pick(u"D:\\Text");
    EXPECT_TRUE(d.window.list.empty());
    // A scan that ends writes its count even when nothing was found. A kind toggle with no result
    // leaves the caption empty instead, so the two handlers must not be made to share this step
    // without care.
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"0");
}

TEST(SettingsActions, PickOfADriveRootGivesTwoBackslashesInARow)
{
    Dialog d;
    d.Load();
    d.files.AddFile(u"E:\\sea.jpg");
    // Dropped so that front() below is the first pattern of the pick and not one that loading the
    // dialog listed.
    d.files.listedPatterns.clear();
    d.Pick(u"E:\\");
    EXPECT_EQ(d.files.listedPatterns.front(), u"E:\\\\*.bmp");
    EXPECT_EQ(d.Form().ScanList()[0], u"E:\\\\sea.jpg");
    EXPECT_EQ(d.window.list, (std::vector<Text> { u"sea.jpg" }));

    // The picture is registered under the path exactly as the scan built it, doubled backslash
    // included, because the preview loads by that same text. The list still shows the bare name.
    d.window.pictures[u"E:\\\\sea.jpg"] = { 400, 300 };
    d.Select(u"sea.jpg");
    EXPECT_EQ(d.window.Caption(C::PreviewSize), u"Size ： 400 * 300");
}

TEST(SettingsActions, KindToggleListsTheShownFolderAnew)
{
    Dialog d;
    d.Load();
    AddHolidayFolder(d.files);
    d.Pick(u"D:\\Holiday");

    // A toggle does three things: it flips the kind, takes the folder from the caption into the
    // form's values, and lists that folder again. Without the second step the listing would still
    // use the folder the dialog was loaded with, since the pick did not change it.
    d.Click(KindBox(2)); // JPEG off
    EXPECT_EQ(d.Form().Values().ImageKinds[2], 0);
    EXPECT_EQ(d.Form().Toggle(KindBox(2)), ToggleState::Off);
    EXPECT_EQ(d.Form().Values().ImageFolder, u"D:\\Holiday");
    // The toggle lists in the same pass order as a pick: Moon.bmp has the attribute value 0 and
    // comes first, then bay.bmp and cliff.bmp with 32. dog.bmp with 33 stays out here too.
    EXPECT_EQ(d.window.list, (std::vector<Text> { u"Moon.bmp", u"bay.bmp", u"cliff.bmp" }));
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"3");

    d.Click(KindLabel(0)); // BMP off, through its label
    EXPECT_EQ(d.Form().Values().ImageKinds[0], 0);
    EXPECT_TRUE(d.window.list.empty());
    // GIF and WMF are still on, but the folder holds neither. An existing folder with no match
    // empties the list and the caption, unlike a missing folder, which leaves both alone.
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"");

    d.Click(KindBox(2)); // JPEG on
    EXPECT_EQ(d.Form().Values().ImageKinds[2], 1);
    EXPECT_EQ(d.Form().Toggle(KindBox(2)), ToggleState::On);
    EXPECT_EQ(d.window.list, (std::vector<Text> { u"Zebra.jpg", u"sea.jpg" }));
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"2");
}

TEST(SettingsActions, KindToggleOfAMissingFolderKeepsTheListAndAKindOfTwoSwitchesOff)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Pics";
    d.values.ImageKinds = { 1, 1, 2, 1 };
    d.files.AddFile(u"C:\\Pics\\a.bmp");
    d.Load();
    d.Click(KindBox(2));
    EXPECT_EQ(d.Form().Values().ImageKinds[2], 0) << "any value but 0 switches off";

    // Writing the caption directly stands for a folder that was shown and has since disappeared;
    // no pick could put a missing path there in this test.
    d.window.SetCaption(C::FolderPath, u"C:\\Gone");
    d.Click(KindBox(1));
    EXPECT_EQ(d.Form().Values().ImageKinds[1], 0);
    // The form takes the shown path into its values although the folder does not exist, and the
    // kind is flipped as usual. The new listing alone is dropped, so the user still sees the last
    // list that could be read.
    EXPECT_EQ(d.Form().Values().ImageFolder, u"C:\\Gone");
    EXPECT_EQ(d.window.list, (std::vector<Text> { u"a.bmp" }));
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"1");
}

TEST(SettingsActions, PreviewSizesTextsAndPlace)
{
    struct Case {
        std::int32_t w, h;
        const char16_t* text;
        std::int32_t pw, ph;
    };
    const Case cases[] = {
        { 400, 300, u"Size ： 400 * 300", 100, 75 },
        { 300, 400, u"Size ： 300 * 400", 75, 100 },
        { 640, 640, u"Size ： 640 * 640", 100, 100 },
        { 1000, 325, u"Size ： 1000 * 325", 100, 32 }, // 32.5 to the even neighbour
        { 1024, 768, u"Size ： 1024 * 768", 100, 75 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Dialog d;
        d.values.ImageFolder = u"C:\\Pics";
        d.files.AddFile(u"C:\\Pics\\pic.jpg");
        d.window.pictures[u"C:\\Pics\\pic.jpg"] = { c.w, c.h };
        d.Load();
        // Loading the dialog already wrote to the log and changed the pointer. Both are emptied so
        // that the exact comparisons below see the selection's calls alone.
        d.window.log.clear();
        d.window.pointers.clear();
        d.Select(u"pic.jpg");
        EXPECT_EQ(d.window.Caption(C::PreviewSize), c.text);
        // The longer side becomes 100 and the other keeps the proportion: 400 x 300 gives 100 x
        // 75, and 1000 x 325 gives 100 x 32.5, rounded to 32 because a half goes to the even
        // neighbour.
        const std::string pw = std::to_string(c.pw);
        const std::string ph = std::to_string(c.ph);
        const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
        // The image is the inner area of the extent; the stretch covers the
        // extent from the image's corner.
        const std::string inner = std::to_string(c.pw - 4) + "x" + std::to_string(c.ph - 4);
        // The order matters. The box is hidden first and shown last, so the resize, stretch and
        // move between are not seen, and the stretch mode is set before the stretch it governs.
        // The border takes 2 pixels on each side: for 400 x 300 the image is 96 x 71 while the box
        // is placed at 100 x 75.
        EXPECT_EQ(d.LogOf("PreviewBox"),
            (std::vector<std::string> { "hide", "resize " + inner, "stretch mode colour-on-colour",
                "stretch PreviewSource " + size + " to 0,0 " + pw + "x" + ph, "move 192,28 " + pw + "x" + ph, "paint",
                "edge raised 0,0," + std::to_string(c.pw - 4) + "," + std::to_string(c.ph - 4), "show" }));
        EXPECT_EQ(d.LogOf("PreviewSource"), (std::vector<std::string> { "load C:\\Pics\\pic.jpg" }));
        // The source box keeps the picture at its full size; the scaling happens in the stretch to
        // PreviewBox, and the size text comes from these unscaled measures.
        EXPECT_EQ(d.window.Box(C::PreviewSource).Width(), c.w);
        EXPECT_EQ(d.window.Box(C::PreviewSource).Height(), c.h);
        EXPECT_EQ(d.window.pointers, (std::vector<MousePointer> { MousePointer::Hourglass, MousePointer::Default }));
    }
}

TEST(SettingsActions, APreviewWhoseImageCannotBeMadeIsPlacedAndShownAllTheSame)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Pics";
    d.files.AddFile(u"C:\\Pics\\pic.jpg");
    d.window.pictures[u"C:\\Pics\\pic.jpg"] = { 640, 480 };
    d.Load();
    d.window.log.clear();
    // The resize of the preview's image is made to fail, as it might for want of memory. The steps
    // after it do not check its result and must all run, or the box would stay hidden and the
    // pointer would remain an hourglass.
    d.window.Box(C::PreviewBox).Failing.insert("resize");
    d.Select(u"pic.jpg");
    EXPECT_EQ(d.window.Caption(C::PreviewSize), u"Size ： 640 * 480");
    // The stretch and the bevel fall on no image; the place and the showing
    // are done.
    EXPECT_EQ(d.LogOf("PreviewBox"),
        (std::vector<std::string> { "hide", "resize 96x71 failed", "stretch mode colour-on-colour",
            "stretch PreviewSource 640x480 to 0,0 100x75", "move 192,28 100x75", "paint", "edge raised 0,0,0,0",
            "show" }));
    EXPECT_EQ(d.window.pointers.back(), MousePointer::Default);
}

TEST(SettingsActions, PreviewOfAThinStripKeepsItsOuterSizeWithNoInnerAreaLeft)
{
    // 1000 x 30 previews as 100 x 3 (and 30 x 1000 as 3 x 100): the border
    // leaves no inner area, and the box keeps the extent all the same.
    struct Case {
        std::int32_t w, h, pw, ph;
        const char16_t* text;
    };
    for (const Case c : { Case { 1000, 30, 100, 3, u"Size ： 1000 * 30" },
             Case { 30, 1000, 3, 100, u"Size ： 30 * 1000" }, Case { 1000, 40, 100, 4, u"Size ： 1000 * 40" } }) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Dialog d;
        d.values.ImageFolder = u"C:\\Pics";
        d.files.AddFile(u"C:\\Pics\\strip.bmp");
        d.window.pictures[u"C:\\Pics\\strip.bmp"] = { c.w, c.h };
        d.Load();
        d.Select(u"strip.bmp");
        // The outer size comes from the extent alone, so it does not depend on whether any inner
        // area is left.
        EXPECT_EQ(d.window.outerSizes[C::PreviewBox], std::make_pair(c.pw, c.ph));
        // The inner size is bounded at zero: 1000 x 30 gives a height of 3 - 4 = -1, taken as 0,
        // while 1000 x 40 gives 4 - 4 = 0 exactly. Without the bound the image would be resized to
        // a negative height.
        EXPECT_EQ(d.window.Box(C::PreviewBox).Width(), std::max(c.pw - 4, 0));
        EXPECT_EQ(d.window.Box(C::PreviewBox).Height(), std::max(c.ph - 4, 0));
        EXPECT_EQ(d.window.Caption(C::PreviewSize), c.text);
        EXPECT_TRUE(d.window.visible[C::PreviewBox]);
    }
}

TEST(SettingsActions, PreviewExtentAndSizeTextInSinglePrecision)
{
    // The expected value is rounded to single precision too. 100 / 3 has no exact form, and
    // comparing the float with the double would fail on the digits the float cannot hold.
    EXPECT_EQ(PreviewExtentOf(3, 1).Height, Single(100.0 / 3));
    EXPECT_EQ(PreviewExtentOf(1, 3).Width, Single(100.0 / 3));
    EXPECT_EQ(PreviewExtentOf(7, 7).Width, 100.0f);
    EXPECT_EQ(PreviewExtentOf(7, 7).Height, 100.0f);
    EXPECT_EQ(SingleText(640), u"640");
    EXPECT_EQ(SingleText(32.5f), u"32.5");
    // Text of a single has at most seven significant digits. 33.33333 uses all seven, 1234567
    // still fits as it is, and the eight digits of 12345678 force rounding and an exponent.
    EXPECT_EQ(SingleText(Single(100.0 / 3)), u"33.33333");
    EXPECT_EQ(SingleText(1234567), u"1234567");
    EXPECT_EQ(SingleText(12345678), u"1.234568E+07");
    // U+FF1A is the full-width colon that the other expected texts here contain literally. Spelled
    // as an escape, it keeps an ordinary colon from passing unnoticed.
    EXPECT_EQ(PreviewSizeText(29, 25), u"Size \uFF1A 29 * 25");
}

TEST(SettingsActions, PreviewWithoutSelectionDoesNothing)
{
    Dialog d;
    d.Load();
    d.window.log.clear();
    // The handler is called directly because Select would choose a name first. With nothing chosen
    // it has to return before its first step, so the box is not even hidden.
    d.Form().OnPictureChosen();
    EXPECT_TRUE(d.window.log.empty());
}

TEST(SettingsActions, PreviewOfAFileThatCannotBeLoadedShowsTheEmptyBox)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Pics";
    d.files.AddFile(u"C:\\Pics\\good.jpg");
    d.files.AddFile(u"C:\\Pics\\broken.jpg");
    d.window.pictures[u"C:\\Pics\\good.jpg"] = { 400, 300 };
    d.Load();
    d.Select(u"good.jpg");
    d.window.log.clear();
    d.window.pointers.clear();
    d.Select(u"broken.jpg");
    // The size text of good.jpg has to go, or it would stand beside a box that no longer shows
    // that picture.
    EXPECT_EQ(d.window.Caption(C::PreviewSize), u"");
    // With no picture there is no proportion to keep, so the box takes the full 100 x 100 extent,
    // 96 x 96 inside the border, filled with black. The hiding, placing, bevel and showing are the
    // same as for a loaded picture.
    EXPECT_EQ(d.LogOf("PreviewBox"),
        (std::vector<std::string> { "hide", "resize 96x96", "backcolour 0,0,0", "clear", "move 192,28 100x100", "paint",
            "edge raised 0,0,96,96", "show" }));
    EXPECT_EQ(d.window.Box(C::PreviewBox).BackColour(), (Rgb { 0, 0, 0 }));
    EXPECT_EQ(d.window.pointers, (std::vector<MousePointer> { MousePointer::Hourglass, MousePointer::Default }));
}

TEST(SettingsActions, APreviewWaitsForItsDecodeWhileTheDialogGoesOnAndANewerChoiceTakesItsPlace)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Pics";
    d.files.AddFile(u"C:\\Pics\\big.jpg");
    d.files.AddFile(u"C:\\Pics\\small.bmp");
    d.window.pictures[u"C:\\Pics\\big.jpg"] = { 12000, 9000 };
    d.window.pictures[u"C:\\Pics\\small.bmp"] = { 400, 300 };
    d.Load();
    FakePictureBox& source = d.window.Box(C::PreviewSource);

    // Chosen while it decodes: the box is hidden and the wait starts; the
    // action returns at once, the pointer the hourglass.
    source.Decoding[u"C:\\Pics\\big.jpg"] = 2;
    // Decoding holds back big.jpg: with the value 2 it is still unfinished at the choice and at
    // the first tick of the wait, and ready at the second.
    d.window.log.clear();
    d.window.pointers.clear();
    d.Select(u"big.jpg");
    EXPECT_TRUE(d.window.previewWaiting);
    EXPECT_FALSE(d.window.visible[C::PreviewBox]);
    EXPECT_EQ(d.window.Caption(C::PreviewSize), u"");
    EXPECT_EQ(d.window.pointers, std::vector<MousePointer> { MousePointer::Hourglass });
    // Each tick of the wait asks again; the decode done, the preview shows.
    d.Form().OnPreviewWait();
    EXPECT_TRUE(d.window.previewWaiting);
    d.Form().OnPreviewWait();
    EXPECT_FALSE(d.window.previewWaiting);
    EXPECT_EQ(d.window.Caption(C::PreviewSize), u"Size ： 12000 * 9000");
    EXPECT_TRUE(d.window.visible[C::PreviewBox]);
    EXPECT_EQ(d.window.pointers, (std::vector<MousePointer> { MousePointer::Hourglass, MousePointer::Default }));
    // One start and one stop across two ticks: a tick that finds the decode unfinished leaves the
    // running wait alone and does not start another.
    EXPECT_EQ(std::count(d.window.log.begin(), d.window.log.end(), "preview wait start"), 1);
    EXPECT_EQ(std::count(d.window.log.begin(), d.window.log.end(), "preview wait stop"), 1);

    // A newer choice during the decode takes its place: the older picture
    // never shows.
    source.Decoding[u"C:\\Pics\\big.jpg"] = -1;
    // With -1 the decode does not finish during this test, so the wait can end here only by a
    // newer choice or by the dialog's closing.
    d.Select(u"big.jpg");
    EXPECT_TRUE(d.window.previewWaiting);
    d.Select(u"small.bmp");
    EXPECT_FALSE(d.window.previewWaiting);
    EXPECT_EQ(d.window.Caption(C::PreviewSize), u"Size ： 400 * 300");
    // A tick that arrives after the wait was stopped must do nothing. If it asked about the older
    // picture again, big.jpg could replace the newer choice.
    d.Form().OnPreviewWait();
    EXPECT_EQ(d.window.Caption(C::PreviewSize), u"Size ： 400 * 300");

    // Cancel during a decode ends the program without waiting for it.
    d.Select(u"big.jpg");
    d.Release(C::CancelButton);
    EXPECT_TRUE(d.window.unloaded);
    EXPECT_EQ(d.window.endCalls, 1);
}

TEST(SettingsActions, ClearEmptiesListCountAndPathButLeavesThePreview)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Pics";
    d.files.AddFile(u"C:\\Pics\\pic.jpg");
    d.window.pictures[u"C:\\Pics\\pic.jpg"] = { 640, 480 };
    d.Load();
    d.Select(u"pic.jpg");
    d.window.log.clear();
    // Clear works on the window alone: it empties the list, the count and the path. The values and
    // the image list the form loaded are left for OK to settle.
    d.Release(C::ClearCaption);
    EXPECT_TRUE(d.window.list.empty());
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"");
    EXPECT_EQ(d.window.Caption(C::FolderPath), u"");
    EXPECT_EQ(d.window.Caption(C::PreviewSize), u"Size ： 640 * 480");
    EXPECT_TRUE(d.LogOf("PreviewBox").empty());
    EXPECT_EQ(d.Form().Values().ImageFolder, u"C:\\Pics") << "the form's settings stay";
    EXPECT_EQ(d.Form().Images().Count(), 1u) << "and its image list";

    // Confirming now stores the empty folder.
    d.Release(C::OkButton);
    // OK reads the folder from the caption, not from the form's values, which still held C:\Pics a
    // moment ago. The key is kept and written with nothing after its equals sign.
    EXPECT_EQ(d.SettingsText(), NewSettingsFile(u""));
    EXPECT_EQ(d.Form().Values().ImageFolder, u"");
    EXPECT_TRUE(d.window.unloaded);
    EXPECT_EQ(d.window.endCalls, 1);
}

TEST(SettingsActions, ConfirmWritesTheEightKeysWithTheMovedInterval)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Pics";
    d.files.AddFile(u"C:\\Pics\\pic.jpg");
    d.Load();
    // Each line step adds 5 to the interval, so three take it from the default 30 to 45.
    for (int i = 0; i < 3; ++i)
        d.Form().OnIntervalScrolled(ScrollStep::LineUp);
    d.Click(C::SampleLabel);
    d.Release(C::OkButton);
    EXPECT_EQ(d.SettingsText(), NewSettingsFile(u"C:\\Pics", u" 45", u" 0"));
    EXPECT_EQ(d.window.animations.size(), 2u) << "the closing zoom";
    EXPECT_EQ(d.window.endCalls, 1);
}

TEST(SettingsActions, TheSampleCheckIsWrittenBackAsTheNumberItWasReadAs)
{
    struct Case {
        std::int16_t stored;
        const char16_t* written;         // after OK alone
        const char16_t* afterLabelClick; // after a click on its label, then OK
    };
    const Case cases[] = {
        { 0, u" 0", u" 1" },
        { 1, u" 1", u" 0" },
        { 2, u" 2", u" 2" }, // greyed stays greyed
        { 5, u" 1", u" 0" }, // not held: the box stays checked
        { -1, u" 1", u" 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // OK unloads the dialog, so each stored value needs two fresh ones: the first is confirmed
        // untouched, the second after a click on the check box's label. The written number shows
        // what the box held, which differs from the stored one for 5 and -1.
        for (const bool click : { false, true }) {
            Dialog d;
            d.values.ImageFolder = u"C:\\Pics";
            d.values.UseSample = c.stored;
            d.Load();
            if (click)
                d.Click(C::SampleLabel);
            d.Release(C::OkButton);
            EXPECT_EQ(d.SettingsText(), NewSettingsFile(u"C:\\Pics", u" 30", click ? c.afterLabelClick : c.written));
        }
    }
}

TEST(SettingsActions, ConfirmKeepsOtherTextAndWritesWhatTheControlsHold)
{
    Dialog d;
    // The text mixes what a save must keep with what it must replace: a comment, another section
    // and an unknown key, then three known keys in an order of their own. Five of the eight keys
    // are absent.
    const Text before = u"; mine\r\n[Other]\r\nx=1\r\n[Section]\r\nextra=keep\r\nｻﾝﾌﾟﾙ画像有無=5\r\n"
                        u"画像のｲﾝﾀｰﾊﾞﾙ=75\r\n画像種類_1=2\r\n";
    // The file's text and the form's values are set separately. The size mode 7 stands in the
    // values and not in the file, so the 7 in the saved text shows that it came from the form.
    d.files.AddFile(SettingsFile, FileAttribute::Archive, d.codec.ToCodePage932(before));
    d.values.ImageKinds = { 1, 2, 1, 1 };
    d.values.SizeMode = 7;
    d.values.IntervalSeconds = 75;
    d.values.UseSample = 5;
    d.Load();
    // Keys already present are rewritten where they stand, which keeps the user's order. The five
    // absent ones follow at the end of the section in the order a new file has them: the folder,
    // kinds 0, 2 and 3, and the size.
    d.Release(C::OkButton);
    // The refused 75 leaves the scroll bar at 5; the check box holds 1.
    EXPECT_EQ(d.SettingsText(),
        u"; mine\r\n[Other]\r\nx=1\r\n[Section]\r\nextra=keep\r\nｻﾝﾌﾟﾙ画像有無= 1\r\n画像のｲﾝﾀｰﾊﾞﾙ= 5\r\n"
        u"画像種類_1= 2\r\n画像のﾌｫﾙﾀﾞ=\r\n画像種類_0= 1\r\n画像種類_2= 1\r\n画像種類_3= 1\r\n画像のｻｲｽﾞ= 7\r\n");
}

TEST(SettingsActions, CancelAndTheCloseBoxWriteNothing)
{
    for (const bool closeBox : { false, true }) {
        Dialog d;
        d.Load();
        // Three changes come first, a kind, the interval and a Clear, so that there is something a
        // mistaken save would write.
        d.Click(KindBox(0));
        d.Form().OnIntervalScrolled(ScrollStep::LineUp);
        d.Release(C::ClearButton);
        if (closeBox)
            d.Form().Unload();
        else
            d.Release(C::CancelCaption);
        // The count of replacements catches a write of any file, and the missing content shows
        // that closing does not create the settings file either.
        EXPECT_EQ(d.files.replaceCount, 0);
        EXPECT_FALSE(d.files.Content(SettingsFile));
        EXPECT_TRUE(d.window.unloaded);
    }
}

TEST(SettingsActions, WebAddressOpensOnceAndTheDialogStays)
{
    Dialog d;
    d.Load();
    d.window.pointers.clear();
    d.Click(C::Address);
    EXPECT_EQ(d.shell.openedAddresses, (std::vector<Text> { WebAddress }));
    EXPECT_EQ(d.window.pointers, (std::vector<MousePointer> { MousePointer::Hourglass, MousePointer::Default }));
    EXPECT_FALSE(d.window.unloaded);
}

// A folder whose scan has several passes and kinds, for the tests that act
// inside the scan.
void AddMixedFolder(MemoryFileSystem& files)
{
    // The number in each name is its attribute value and the letter gives the name order, so an
    // expected list can be read off directly: pass 0 takes the names ending in 0, pass 32 those in
    // 32, pass 1 those in 1. Within a pass the kinds go BMP, GIF, JPEG, WMF.
    files.AddFile(u"D:\\Mixed\\a0.bmp", 0);
    files.AddFile(u"D:\\Mixed\\b32.bmp", FileAttribute::Archive);
    files.AddFile(u"D:\\Mixed\\c0.bmp", 0);
    files.AddFile(u"D:\\Mixed\\d1.bmp", FileAttribute::ReadOnly);
    files.AddFile(u"D:\\Mixed\\e0.jpg", 0);
    files.AddFile(u"D:\\Mixed\\f32.jpg", FileAttribute::Archive);
    files.AddFile(u"D:\\Mixed\\g1.jpg", FileAttribute::ReadOnly);
    files.AddFile(u"D:\\Mixed\\h0.gif", 0);
}

TEST(SettingsActions, HandlersRunInsideTheScanAndItResumesWhereItWas)
{
    // The same folder is scanned with no handler interfering. Its order is the measure for the
    // disturbed scan below, which may differ from it by z.wmf alone.
    Dialog reference;
    AddMixedFolder(reference.files);
    reference.Load();
    reference.Pick(u"D:\\Mixed");
    ASSERT_EQ(reference.ScanCount(), 8);

    Dialog d;
    AddMixedFolder(d.files);
    d.files.AddFile(u"D:\\Mixed\\z.wmf", 0);
    d.window.pictures[u"D:\\Mixed\\h0.gif"] = { 400, 300 };
    d.values.ImageKinds = { 1, 1, 1, 0 };
    d.Load();
    // Pump 1 is the release's own; the scan's pumps follow, one per file.
    d.AtPump(3, [&] {
        // In pass 0, between the BMP files: the WMF kind goes on, which
        // lists the folder shown (the picked one) with a scan of its own.
        d.Click(KindBox(3));
    });
    // h0.gif can be chosen before the pick has filled the list because the toggle at the pump
    // before listed the folder by itself. The preview thus runs to its end inside the outer scan.
    d.AtPump(4, [&] { d.Select(u"h0.gif"); });
    d.AtPump(5, [&] { d.Release(C::ClearButton); }); // its own pump is the next one
    d.Pick(u"D:\\Mixed");

    EXPECT_EQ(d.Form().Images().Count(), 9u) << "the toggle listed the shown folder";
    EXPECT_EQ(d.window.Caption(C::PreviewSize), u"Size ： 400 * 300");
    // The WMF kind switched on inside pass 0 takes part from there on, and
    // every other file comes in the same pass, kind and order as without
    // the handlers.
    EXPECT_EQ(
        std::vector<Text>(d.Form().ScanList().Paths().begin(), d.Form().ScanList().Paths().begin() + d.ScanCount()),
        (std::vector<Text> { u"D:\\Mixed\\a0.bmp", u"D:\\Mixed\\c0.bmp", u"D:\\Mixed\\h0.gif", u"D:\\Mixed\\e0.jpg",
            u"D:\\Mixed\\z.wmf", u"D:\\Mixed\\b32.bmp", u"D:\\Mixed\\f32.jpg", u"D:\\Mixed\\d1.bmp",
            u"D:\\Mixed\\g1.jpg" }));
    EXPECT_EQ(reference.Form().ScanList().Paths(),
        (std::vector<Text> { u"D:\\Mixed\\a0.bmp", u"D:\\Mixed\\c0.bmp", u"D:\\Mixed\\h0.gif", u"D:\\Mixed\\e0.jpg",
            u"D:\\Mixed\\b32.bmp", u"D:\\Mixed\\f32.jpg", u"D:\\Mixed\\d1.bmp", u"D:\\Mixed\\g1.jpg" }));
    // Clear ran inside the scan; the list is filled once at its end.
    EXPECT_EQ(d.window.Caption(C::FolderPath), u"");
    // The end of the scan fills the list and the count again after the Clear, but does not restore
    // the path. That was shown when the pick began, so the Clear remains visible there.
    EXPECT_EQ(d.window.list.size(), 9u);
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"9");
}

TEST(SettingsActions, OkInsideTheScanSavesAndEndsIt)
{
    Dialog d;
    AddMixedFolder(d.files);
    d.Load();
    d.AtPump(3, [&] { d.Release(C::OkCaption); });
    d.Pick(u"D:\\Mixed");
    // The folder is saved although its scan was still running, since OK takes it from the caption,
    // which the pick sets before the first file is looked at.
    EXPECT_EQ(d.SettingsText(), NewSettingsFile(u"D:\\Mixed"));
    EXPECT_EQ(d.window.endCalls, 1);
    // After OK returns, control is back inside the scan, whose dialog is gone. It has to notice
    // this and leave without unloading again and without touching the window.
    EXPECT_EQ(std::count(d.window.log.begin(), d.window.log.end(), "unload"), 1);
    EXPECT_EQ(d.ScanCount(), 2) << "the scan stopped with the dialog";
    EXPECT_EQ(d.window.pumps, 4) << "the release's, two files', OK's own";
    EXPECT_TRUE(d.window.list.empty()) << "the list is not filled after the dialog is gone";

    Dialog c;
    AddMixedFolder(c.files);
    c.Load();
    // Pump 2 is the scan's first, after one file, so the count below stops at 1. Cancel takes the
    // same way out as OK but writes nothing.
    c.AtPump(2, [&] { c.Release(C::CancelButton); });
    c.Pick(u"D:\\Mixed");
    EXPECT_EQ(c.files.replaceCount, 0);
    EXPECT_EQ(c.window.endCalls, 1);
    EXPECT_EQ(c.ScanCount(), 1);
}

TEST(SettingsActions, ScanPastTheLargestCountShowsOneMessageAndEndsThePick)
{
    Dialog d;
    d.Load();
    char name[32];
    // BMP files come first in a pass, so these alone fill the count to 32767, the largest value a
    // 16-bit signed count holds. The first GIF file is then the one that no longer fits.
    for (int i = 0; i < MaxImageCount; ++i) {
        std::snprintf(name, sizeof name, "p%05d.bmp", i);
        d.files.AddFile(u"F:\\Many\\" + Text(name, name + std::strlen(name)));
    }
    d.files.AddFile(u"F:\\Many\\q1.gif");
    d.files.AddFile(u"F:\\Many\\q2.gif");
    d.files.AddFile(u"F:\\Many\\q3.jpg");
    d.Pick(u"F:\\Many");
    // Three files are too many, yet there is one message: the overflow ends the whole pick, not
    // just the pattern it happened in. Otherwise the later patterns and passes would each report
    // it again.
    EXPECT_EQ(d.shell.messages, (std::vector<Text> { u"Overflow" }));
    EXPECT_EQ(d.ScanCount(), MaxImageCount);
    // What was gathered up to the limit is still listed and counted, and the pointer is put back,
    // so the dialog stays usable after the message.
    EXPECT_EQ(d.window.ListCount(), MaxImageCount);
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"32767");
    EXPECT_EQ(d.window.pointers.back(), MousePointer::Default);
}

TEST(SettingsActions, FailedAttributeQueryEndsThatPatternWithTheDescription)
{
    Dialog d;
    d.Load();
    d.files.AddFile(u"D:\\Gone\\a.bmp", 0);
    d.files.AddFile(u"D:\\Gone\\b.bmp", 0);
    d.files.AddFile(u"D:\\Gone\\c.bmp", 0);
    d.files.AddFile(u"D:\\Gone\\x.jpg", 0);
    // The file still comes up in the listing, but asking for its attributes fails, as when another
    // program deletes it between the two steps.
    d.files.Vanish(u"D:\\Gone\\b.bmp");
    d.Pick(u"D:\\Gone");
    // Each of the three passes lists the BMP files again and fails at b.
    EXPECT_EQ(d.shell.messages, (std::vector<Text>(3, u"File not found")));
    // c.bmp exists but is missing here, because the failure at b.bmp gives up the rest of that
    // pattern. The next pattern still runs and finds x.jpg. a.bmp was admitted in pass 0 before
    // the failure and does not match the later passes.
    EXPECT_EQ(d.Form().ScanList().Paths(), (std::vector<Text> { u"D:\\Gone\\a.bmp", u"D:\\Gone\\x.jpg" }));
    EXPECT_EQ(d.window.list, (std::vector<Text> { u"a.bmp", u"x.jpg" }));
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"2");
}

TEST(SettingsActions, FailedAttributeQueryShowsThePlatformsWordsForItsOwnError)
{
    // The message is the description of the code the query failed with,
    // whatever that code is.
    struct Case {
        PlatformErrorCode error;
        const char16_t* message;
    };
    const Case cases[] = {
        { { 5 }, u"Access denied" },
        { { 206 }, u"The file name is too long" },
        { { 1920 }, u"Error 1920" },
    };
    for (const Case& c : cases) {
        Dialog d;
        // With JPEG as the one kind switched on, each pass has a single pattern to fail, so three
        // passes give exactly three messages.
        d.values.ImageKinds = { 0, 0, 1, 0 };
        d.Load();
        d.files.AddFile(u"D:\\P\\a.jpg", 0);
        d.files.AddFile(u"D:\\P\\b.jpg", 0);
        d.files.Vanish(u"D:\\P\\b.jpg", c.error);
        d.Pick(u"D:\\P");
        EXPECT_EQ(d.shell.messages, (std::vector<Text>(3, c.message))) << c.error.Value;
        EXPECT_EQ(d.window.list, (std::vector<Text> { u"a.jpg" })) << c.error.Value;
    }
}

TEST(SettingsActions, CancelledBrowserLeavesPathListAndCount)
{
    Dialog d;
    d.values.ImageFolder = u"C:\\Pics";
    d.files.AddFile(u"C:\\Pics\\pic.jpg");
    // An empty folder joined with \*.jpg would name the root of the current drive. This file lies
    // there so that a cancelled browser, taken by mistake for an empty choice, would show up in
    // the list.
    d.files.AddFile(u"\\root.jpg");
    d.Load();
    d.files.listedPatterns.clear();
    d.window.pointers.clear();
    d.Pick(std::nullopt);
    EXPECT_EQ(d.shell.browserInstructions.size(), 1u);
    EXPECT_EQ(d.window.Caption(C::FolderPath), u"C:\\Pics");
    EXPECT_EQ(d.window.list, (std::vector<Text> { u"pic.jpg" }));
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"1");
    EXPECT_TRUE(d.files.listedPatterns.empty()) << "the current drive's root is not scanned";
    EXPECT_EQ(d.window.pointers, (std::vector<MousePointer> { MousePointer::Hourglass, MousePointer::Default }));
}

// A folder of 40 archive JPEG files, which only the second pass finds, with
// a clock that moves on by 1 ms at each reading and counts shown at once.
struct FastScan {
    FastScan()
    {
        char name[32];
        for (int i = 0; i < 40; ++i) {
            std::snprintf(name, sizeof name, "D:\\Fast\\f%02d.jpg", i);
            d.files.AddFile(Text(name, name + std::strlen(name)), FileAttribute::Archive);
        }
        d.Load();
        d.window.countShownMs = 0;
        // Each reading returns the next whole number, so time here is the number of readings and
        // the pumps fall at places that can be counted. The clock is set after Load, which keeps
        // the load's own readings out. It holds this, so the struct must stay where it was built.
        d.window.clock = [this] { return ++readings; };
    }
    Dialog d;
    int readings = 0;
};

TEST(SettingsActions, AFastScanPumpsEveryTwelveMillisecondsBetweenFilesAndInPassesThatFindNothing)
{
    FastScan scan;
    Dialog& d = scan.d;
    // At each pump: the clock reading that made it due, the count and the
    // count shown.
    std::vector<int> readings;
    std::vector<std::int16_t> counts;
    std::vector<Text> shown;
    const auto look = [&] {
        readings.push_back(scan.readings);
        counts.push_back(d.ScanCount());
        shown.push_back(d.window.Caption(C::PictureCount));
    };
    d.window.pendingEvents.push_back([] { }); // the button release's own pump
    // Far more handlers than the scan can use, so that every pump is recorded and an extra one
    // would show.
    for (int i = 0; i < 100; ++i)
        d.window.pendingEvents.push_back(look);
    d.Pick(u"D:\\Fast");

    // The clock is read at the start, before each of the 12 patterns, after
    // each of the 40 entries of the JPEG pattern's one listing, after each of
    // the 3 x 40 listed names, and after every pump; a pump comes at the 12th
    // reading after the last. Reading 1 starts the scan; pass 0 (which admits
    // none of the archive files) reads 2 to 92, the listing among them, pass
    // 32 reads 93 to 139, pass 1 reads 140 to 187.
    ASSERT_EQ(readings.size(), 14u);
    EXPECT_EQ(d.window.pumps, 15);
    EXPECT_EQ(scan.readings, 1 + 12 + 40 + 3 * 40 + 14);
    // The due readings lie 13 apart, not 12: the pump at 13 is followed by a reading of its own,
    // 14, from which the next 12 are measured, and 14 + 12 = 26.
    EXPECT_EQ(readings, (std::vector<int> { 13, 26, 39, 52, 65, 78, 91, 104, 117, 130, 143, 156, 169, 182 }));
    // Three pumps in the listing, four more in pass 0, which finds nothing,
    // the last before its WMF pattern; three between two files of pass 32;
    // four in pass 1.
    EXPECT_EQ(counts, (std::vector<std::int16_t> { 0, 0, 0, 0, 0, 0, 0, 9, 21, 33, 40, 40, 40, 40 }));
    // The handlers see the count as it is.
    EXPECT_EQ(shown,
        (std::vector<Text> { u"", u"", u"", u"", u"", u"", u"", u"9", u"21", u"33", u"40", u"40", u"40", u"40" }));
    EXPECT_EQ(d.window.list.size(), 40u);
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"40");
}

TEST(SettingsActions, CancelBetweenTwoFilesOfAFastScanEndsItThere)
{
    FastScan scan;
    Dialog& d = scan.d;
    // Starts at -1 so that the test fails at the first check if the pump is never reached and the
    // handler does not run.
    std::int16_t countAtCancel = -1;
    // The release's pump, three pumps in the listing and four more in the
    // first pass, then the second's.
    d.AtPump(9, [&] {
        // By the counts of the test above, nine files have been admitted at this pump. The checks
        // below ask merely for a place between the first file and the last, so a small change in
        // the readings does not break them.
        countAtCancel = d.ScanCount();
        d.Release(C::CancelButton);
    });
    d.Pick(u"D:\\Fast");
    EXPECT_GT(countAtCancel, 0);
    EXPECT_LT(countAtCancel, 40);
    EXPECT_EQ(d.ScanCount(), countAtCancel) << "no file after the cancel";
    EXPECT_EQ(d.window.endCalls, 1);
    EXPECT_EQ(d.files.replaceCount, 0);
    EXPECT_TRUE(d.window.list.empty());
}

// A folder of 20000 archive JPEG files whose listing takes 0.1 ms an entry
// and whose attributes 0.001 ms a path: a listing of 2 s, a part of the
// attribute queries (16384 paths) 16.4 ms.
struct SlowListing {
    SlowListing()
    {
        char name[32];
        for (int i = 0; i < 20000; ++i) {
            std::snprintf(name, sizeof name, "D:\\Many\\m%05d.jpg", i);
            d.files.AddFile(Text(name, name + std::strlen(name)), FileAttribute::Archive);
        }
        d.Load();
        d.window.countShownMs = 0;
        // Unlike FastScan's, this clock does not move when it is read. Time passes just where the
        // fake file system does work, in the two callbacks below, so a pause between pumps can be
        // put down to that work.
        d.window.clock = [this] { return nowMs; };
        d.files.onEntryListed = [this] {
            nowMs += 0.1;
            ++listed;
        };
        // One batch is a single call that cannot be interrupted, so its whole time passes at once:
        // 16384 paths take 16.4 ms, longer than the 12 ms pump interval. This is the longest step
        // a click may have to wait for.
        d.files.onAttributesAsked = [this](std::size_t paths) { nowMs += 0.001 * static_cast<double>(paths); };
    }
    Dialog d;
    double nowMs = 0;
    int listed = 0;
};

TEST(SettingsActions, APickKeepsHandlingClicksWhileItListsALargeFolder)
{
    SlowListing scan;
    Dialog& d = scan.d;
    std::vector<double> pumpsAt;
    for (int i = 0; i < 5000; ++i)
        d.window.pendingEvents.push_back([&] { pumpsAt.push_back(scan.nowMs); });
    d.Pick(u"D:\\Many");
    ASSERT_EQ(d.window.list.size(), 20000u);
    // The listing alone lasts 20000 x 0.1 = 2000 ms, and 2000 / 12 is about 166 pumps. The bound
    // lies slightly lower, since a pump comes at the first entry past the interval.
    ASSERT_GT(pumpsAt.size(), 160u);
    // The files are looked at in two parts.
    ASSERT_EQ(d.files.attributeBatches.size(), 2u);
    EXPECT_EQ(d.files.attributeBatches[0].size(), 16384u);
    EXPECT_EQ(d.files.attributeBatches[1].size(), 20000u - 16384u);
    // From the button release's own pump on, no more than the pump interval
    // and one step (an entry, a name, a part of the queries) between pumps.
    double longest = 0;
    for (std::size_t i = 1; i < pumpsAt.size(); ++i)
        longest = std::max(longest, pumpsAt[i] - pumpsAt[i - 1]);
    EXPECT_LE(longest, 12 + 16.4 + 0.1) << "ms between two pumps";
    // The loop above compares pumps with each other and would miss a long silence after the last
    // one, so the tail of the scan is measured separately.
    EXPECT_LE(scan.nowMs - pumpsAt.back(), 12 + 16.4 + 0.1) << "ms from the last pump to the end";
}

TEST(SettingsActions, CancelWhileAPickListsALargeFolderEndsTheListingThere)
{
    SlowListing scan;
    Dialog& d = scan.d;
    int listedAtCancel = -1;
    // The release's own pump, then 20 in the listing.
    d.AtPump(22, [&] {
        listedAtCancel = scan.listed;
        d.Release(C::CancelButton);
    });
    d.Pick(u"D:\\Many");
    EXPECT_EQ(d.window.endCalls, 1);
    EXPECT_GT(listedAtCancel, 0);
    EXPECT_LT(listedAtCancel, 20000) << "handled before the listing was over";
    // The cancel has to stop the listing itself. If the scan checked after the listing had ended,
    // the remaining entries would still be read and the dialog would take up to two seconds to
    // close.
    EXPECT_EQ(scan.listed, listedAtCancel) << "no entry listed after the cancel";
    EXPECT_TRUE(d.files.attributeBatches.empty()) << "nothing asked after the cancel";
    EXPECT_EQ(d.ScanCount(), 0);
    EXPECT_TRUE(d.window.list.empty());
}

TEST(SettingsActions, AScanShorterThanThePumpIntervalDoesNotPump)
{
    Dialog d;
    AddMixedFolder(d.files);
    d.Load();
    d.window.countShownMs = 0; // and the clock stands still
    d.Pick(u"D:\\Mixed");
    EXPECT_EQ(d.window.pumps, 1) << "the button release's own";
    // Showing the result does not depend on pumping: the list and the count are written when the
    // scan ends, even though the running count was never drawn.
    EXPECT_EQ(d.ScanCount(), 8);
    EXPECT_EQ(d.window.list.size(), 8u);
    EXPECT_EQ(d.window.Caption(C::PictureCount), u"8");
}

TEST(SettingsActions, FolderReleaseDuringAScanIsIgnored)
{
    Dialog d;
    AddMixedFolder(d.files);
    d.files.AddFile(u"E:\\Other\\other.bmp", 0);
    d.Load();
    d.AtPump(2, [&] {
        // The browser is given another folder to return. If the second release opened it,
        // other.bmp would appear in the list and the path would change.
        d.shell.browserResult = u"E:\\Other";
        d.Release(C::FolderCaption);
    });
    d.Pick(u"D:\\Mixed");
    EXPECT_EQ(d.shell.browserInstructions.size(), 1u);
    // An ignored release still has to draw the button as up again, or it would look pressed for
    // the rest of the scan.
    EXPECT_EQ(d.window.faces.at(C::FolderButton), ButtonFace::Normal);
    EXPECT_EQ(d.window.Caption(C::FolderPath), u"D:\\Mixed");
    EXPECT_EQ(d.ScanCount(), 8);
    EXPECT_EQ(std::count(d.window.list.begin(), d.window.list.end(), u"other.bmp"), 0);
    EXPECT_FALSE(d.Form().Access(C::FolderButton).State.Unavailable);

    // After the scan the button picks again.
    d.Pick(u"E:\\Other");
    EXPECT_EQ(d.window.list, (std::vector<Text> { u"other.bmp" }));
}

TEST(SettingsActions, FailedSaveNamesTheFileKeepsItAndTheDialog)
{
    Dialog d;
    const std::string old = d.codec.ToCodePage932(u"[Section]\r\n画像のﾌｫﾙﾀﾞ=C:\\Old\r\n");
    d.files.AddFile(SettingsFile, FileAttribute::Archive, old);
    d.Load();
    d.files.failReplace = true;
    d.Release(C::OkButton);
    ASSERT_EQ(d.shell.messages.size(), 1u);
    EXPECT_EQ(d.shell.messages[0],
        u"設定を保存できませんでした。\n\nC:\\Program\\Vantrel.ini\n\nAccess is denied.\n\n設定ﾌｧｲﾙは元のままです。");
    EXPECT_NE(d.shell.messages[0].find(SettingsFile), Text::npos);
    EXPECT_NE(d.shell.messages[0].find(u"Access is denied."), Text::npos);
    EXPECT_EQ(d.files.Content(SettingsFile), old);
    EXPECT_FALSE(d.window.unloaded);
    EXPECT_EQ(d.window.endCalls, 0);

    // Trying again once the file can be written saves and closes.
    d.files.failReplace = false;
    d.Release(C::OkButton);
    EXPECT_EQ(d.shell.messages.size(), 1u);
    EXPECT_TRUE(d.window.unloaded);
    EXPECT_EQ(d.window.endCalls, 1);

    // A file that cannot be read is not written over either.
    Dialog r;
    // A save merges its keys into the text already in the file. If that text cannot be read,
    // writing would lose the user's other lines, so the save is refused as a failed write is.
    r.files.AddFile(SettingsFile, FileAttribute::Archive, old);
    r.Load();
    r.files.failRead = true;
    r.shell.lastFailure = u"";
    r.Release(C::OkButton);
    ASSERT_EQ(r.shell.messages.size(), 1u);
    EXPECT_EQ(r.shell.messages[0],
        u"設定を保存できませんでした。\n\nC:\\Program\\Vantrel.ini\n\nﾌｧｲﾙに書き込めません。\n\n設定ﾌｧｲﾙは元のままです。")
        << "with no words from the platform, the message's own";
    EXPECT_FALSE(r.window.unloaded);
}

TEST(SettingsActions, OkWhereTheUserMayNotWriteBesideTheProgramSavesForTheUser)
{
    const Text userFile = u"C:\\Users\\u\\AppData\\Roaming\\Vantrel\\Vantrel.ini";
    for (const bool perUserWrites : { true, false }) {
        SCOPED_TRACE(perUserWrites ? "per-user file written" : "per-user file refused too");
        Dialog d;
        d.settings.UserDataFolder = u"C:\\Users\\u\\AppData\\Roaming";
        d.files.AddFolder(d.settings.UserDataFolder);
        if (!perUserWrites)
            d.files.DenyWrites(d.settings.UserDataFolder);
        const std::string old = d.codec.ToCodePage932(u"[Section]\r\n画像のﾌｫﾙﾀﾞ=C:\\Old\r\nmine=1\r\n");
        d.files.AddFile(SettingsFile, FileAttribute::Archive | FileAttribute::ReadOnly, old);
        d.files.DenyWrites(SettingsFile);
        // The program's folder is denied as well as the file. This is what sends the save to the
        // per-user file: with the file alone denied, the save stops with a message, as the next
        // test shows.
        d.files.DenyWrites(u"C:\\Program");
        d.Load();
        d.shell.lastFailure = u"Access is denied.";
        d.Release(C::OkButton);
        EXPECT_EQ(d.files.Content(SettingsFile), old);
        if (perUserWrites) {
            EXPECT_TRUE(d.shell.messages.empty());
            EXPECT_EQ(d.window.endCalls, 1);
            // The new per-user file starts from the text beside the program: mine=1 is carried
            // over and the folder key is rewritten in its place. C:\Old is gone because this
            // dialog shows an empty folder, and OK writes what the dialog shows.
            const std::optional<std::string> saved = d.files.Content(userFile);
            ASSERT_TRUE(saved);
            EXPECT_EQ(d.codec.FromCodePage932(*saved),
                u"[Section]\r\n画像のﾌｫﾙﾀﾞ=\r\nmine=1\r\n画像種類_0= 1\r\n画像種類_1= 1\r\n画像種類_2= 1\r\n"
                u"画像種類_3= 1\r\n画像のｻｲｽﾞ= 0\r\n画像のｲﾝﾀｰﾊﾞﾙ= 30\r\nｻﾝﾌﾟﾙ画像有無= 1\r\n");
        } else {
            ASSERT_EQ(d.shell.messages.size(), 1u);
            // When both places refuse, the message names both files, so the user can see
            // everything that was tried.
            EXPECT_EQ(d.shell.messages[0],
                u"設定を保存できませんでした。\n\n" + Text(SettingsFile) + u"\n" + userFile
                    + u"\n\nAccess is denied.\n\n設定ﾌｧｲﾙは元のままです。");
            EXPECT_FALSE(d.files.Content(userFile));
            EXPECT_FALSE(d.window.unloaded);
            EXPECT_EQ(d.window.endCalls, 0);
        }
    }
}

TEST(SettingsActions, OkOnAReadOnlyFileInAWritableFolderShowsWhyAndMakesNoPerUserFile)
{
    // A file made read-only where the user may write is kept as it is: the
    // save fails with the message, as it would without a per-user file.
    Dialog d;
    d.settings.UserDataFolder = u"C:\\Users\\u\\AppData\\Roaming";
    d.files.AddFolder(d.settings.UserDataFolder);
    const std::string old = d.codec.ToCodePage932(u"[Section]\r\n画像のﾌｫﾙﾀﾞ=C:\\Old\r\n");
    d.files.AddFile(SettingsFile, FileAttribute::Archive | FileAttribute::ReadOnly, old);
    d.files.DenyWrites(SettingsFile);
    d.Load();
    d.shell.lastFailure = u"Access is denied.";
    d.Release(C::OkButton);
    ASSERT_EQ(d.shell.messages.size(), 1u);
    EXPECT_EQ(d.shell.messages[0],
        u"設定を保存できませんでした。\n\nC:\\Program\\Vantrel.ini\n\nAccess is denied.\n\n設定ﾌｧｲﾙは元のままです。");
    EXPECT_EQ(d.files.Content(SettingsFile), old);
    // The per-user folder would be created before its file, so its absence shows that the second
    // place was not even attempted.
    EXPECT_FALSE(d.files.Attributes(d.settings.UserDataFolder + u"\\Vantrel").Attributes) << "no per-user folder";
    EXPECT_FALSE(d.window.unloaded);
    EXPECT_EQ(d.window.endCalls, 0);
}

TEST(SettingsActions, AFileWhereThePerUserFolderGoesIsNamedAsTheReason)
{
    Dialog d;
    d.settings.UserDataFolder = u"C:\\Users\\u\\AppData\\Roaming";
    const Text userFolder = d.settings.UserDataFolder + u"\\Vantrel";
    // A file already bears the name the per-user folder needs, so the folder cannot be created and
    // nothing can be saved under it.
    d.files.AddFile(userFolder, FileAttribute::Archive, "a file");
    d.files.DenyWrites(u"C:\\Program");
    d.Load();
    // The platform's words are set to a sentence that would be true but unhelpful. The form must
    // use its own text, which names the path in the way, and the search below makes sure that this
    // one does not appear as well.
    d.shell.lastFailure = u"File already exists.";
    d.Release(C::OkButton);
    ASSERT_EQ(d.shell.messages.size(), 1u);
    EXPECT_EQ(d.shell.messages[0],
        u"設定を保存できませんでした。\n\n" + Text(SettingsFile) + u"\n" + userFolder + u"\\Vantrel.ini\n\n"
            + u"ﾕｰｻﾞｰごとの設定ﾌｫﾙﾀﾞを作れません。同じ名前のﾌｧｲﾙがあります。\n" + userFolder
            + u"\n\n設定ﾌｧｲﾙは元のままです。");
    EXPECT_EQ(d.shell.messages[0].find(u"File already exists."), Text::npos) << "not the system's answer";
    EXPECT_EQ(d.files.Content(userFolder), "a file");
    EXPECT_FALSE(d.files.Content(SettingsFile));
    EXPECT_FALSE(d.window.unloaded);
}

TEST(SettingsActions, FolderTheFileCannotHoldIsRefusedAtConfirmation)
{
    struct Case {
        const char16_t* name;
        Text folder;
        bool utf8File;
        bool refused;
    };
    const Text kanji126(126, u'画');
    const Case cases[] = {
        { u"character outside code page 932", u"D:\\Ærø", false, true },
        { u"a character outside the basic plane", u"D:\\\U0001F600", false, true },
        { u"the same in a UTF-8 file", u"D:\\Ærø", true, false },
        { u"255 bytes", u"D:\\" + kanji126, false, false },
        { u"256 bytes", u"D:\\x" + kanji126, false, true },
        { u"256 bytes in a UTF-8 file", u"D:\\x" + kanji126, true, true },
        { u"half-width katakana, one byte each", u"D:\\" + Text(252, u'ｶ'), false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
        Dialog d;
        // The three bytes at the front are the UTF-8 byte order mark. It decides the encoding the
        // save uses, and with it whether a character outside code page 932 can be stored.
        const std::string old = c.utf8File ? "\xEF\xBB\xBF[Section]\r\n" : "[Section]\r\n";
        d.files.AddFile(SettingsFile, FileAttribute::Archive, old);
        d.Load();
        d.window.SetCaption(C::FolderPath, c.folder);
        d.Release(C::OkButton);
        EXPECT_EQ(d.window.unloaded, !c.refused);
        EXPECT_EQ(d.shell.messages.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(d.files.Content(SettingsFile), old);
        }
    }

    Dialog d;
    d.Load();
    d.window.SetCaption(C::FolderPath, u"D:\\Ærø");
    d.Release(C::OkButton);
    ASSERT_EQ(d.shell.messages.size(), 1u);
    // The message names the first character that cannot be written, here Æ, although ø later in
    // the same path cannot be written either.
    EXPECT_EQ(d.shell.messages[0],
        u"このﾌｫﾙﾀﾞは設定ﾌｧｲﾙに保存できません。\n\nD:\\Ærø\n\nﾌｫﾙﾀﾞ名の「Æ」は設定ﾌｧｲﾙに書けない文字です。\n"
        u"別のﾌｫﾙﾀﾞを選んでください。");
    EXPECT_EQ(d.files.replaceCount, 0) << "a new file is code page 932 too";
    // The refusal left the dialog open, so the same one takes another folder and is confirmed
    // again, this time with a path that is too long.
    d.window.SetCaption(C::FolderPath, u"D:\\x" + kanji126);
    d.Release(C::OkButton);
    EXPECT_EQ(d.shell.messages.back(),
        u"このﾌｫﾙﾀﾞは設定ﾌｧｲﾙに保存できません。\n\nD:\\x" + kanji126
            + u"\n\nﾌｫﾙﾀﾞのﾊﾟｽが長すぎます（255ﾊﾞｲﾄまで）。\n別のﾌｫﾙﾀﾞを選んでください。");
    EXPECT_FALSE(d.window.unloaded);
}

}
}
