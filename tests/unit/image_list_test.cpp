// The image list and the folder scan: path routines, the attribute filter,
// the passes, the order and the cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/folder_scan.h"
#include "settings/folder_snapshot.h"
#include "settings/pattern_listing.h"
#include "settings/picture_paths.h"
#include "support/memory_file_system.h"

namespace vantrel {
namespace {

using Paths = std::vector<Text>;

// The settings of a scan of folder with every kind on.
Settings AllKindsOn(const Text& folder)
{
    Settings settings;
    settings.ImageKinds = { 1, 1, 1, 1 };
    settings.ImageFolder = folder;
    return settings;
}

ImageList ListOf(const Paths& paths)
{
    ImageList list;
    for (const Text& path : paths)
        list.Add(path);
    return list;
}

TEST(ParentPath, DropsTheLastNameAndABackslashFoundLast)
{
    struct Case {
        const char16_t* path;
        const char16_t* parent;
    };
    const Case cases[] = {
        { u"C:\\Pics\\*.bmp", u"C:\\Pics" },
        { u"C:\\*.bmp", u"C:" },
        { u"C:*.bmp", u"C:" },
        { u"\\*.bmp", u"" },
        { u"*.bmp", u"" },
        { u"C:\\Pics\\", u"C:\\Pics" },
        { u"", u"" },
        { u"C:\\\\*.bmp", u"C:\\" },
        { u"C:\\a:b\\c", u"C:\\a:b" },
        { u"C:\\a\\b:c", u"C:\\a\\b:" },
        { u"\\\\server\\share\\x.jpg", u"\\\\server\\share" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParentPath(c.path), Text(c.parent)) << ::testing::PrintToString(Text(c.path));
}

TEST(AddBackslash, EndsThePathInOneBackslash)
{
    struct Case {
        const char16_t* path;
        const char16_t* result;
    };
    const Case cases[] = {
        { u"C:\\Pics", u"C:\\Pics\\" },
        { u"C:\\Pics\\", u"C:\\Pics\\" },
        { u"C:\\Pics  ", u"C:\\Pics\\" },
        { u"", u"\\" },
        { u"   ", u"\\" },
        { u"C:\\Pics\\ ", u"C:\\Pics\\" },
        { u"C:\\Pics\t", u"C:\\Pics\t\\" }, // only U+0020 counts as a trailing space
        { u"C:", u"C:\\" },
        { u" C:\\a", u" C:\\a\\" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddBackslash(c.path), Text(c.result)) << ::testing::PrintToString(Text(c.path));
}

TEST(AttributeValue, KeepsOnlyTheFiveBits)
{
    EXPECT_EQ(AttributeValue(0x00), 0);
    EXPECT_EQ(AttributeValue(0x80), 0);      // "normal"
    EXPECT_EQ(AttributeValue(0x2020), 32);   // not content indexed + archive
    EXPECT_EQ(AttributeValue(0x400821), 33); // pinned, compressed, read-only, archive
    EXPECT_EQ(AttributeValue(0x37), 0x37);
    EXPECT_EQ(AttributeValue(0xFFFFFFFF), 0x37);
    EXPECT_EQ(AttributeValue(0x08), 0); // volume label
}

TEST(PatternListing, HiddenSystemAndFoldersOnlyWhenAskedFor)
{
    MemoryFileSystem files;
    files.AddFile(u"C:\\P\\plain", 0);
    files.AddFile(u"C:\\P\\ro", FileAttribute::ReadOnly | FileAttribute::Archive);
    files.AddFile(u"C:\\P\\hid", FileAttribute::Hidden);
    files.AddFile(u"C:\\P\\sys", FileAttribute::System);
    files.AddFile(u"C:\\P\\hidsys", FileAttribute::Hidden | FileAttribute::System);
    files.AddFile(u"C:\\P\\sub", FileAttribute::Directory);
    files.AddFile(u"C:\\P\\hidsub", FileAttribute::Directory | FileAttribute::Hidden);

    // Reads a listing to its end, which NextName reports with an empty name.
    auto names = [&](std::int16_t attribute) {
        Paths out;
        PatternListing listing(files, u"C:\\P\\*.*", attribute);
        for (Text name = listing.NextName(); !name.empty(); name = listing.NextName())
            out.push_back(name);
        return out;
    };
    EXPECT_EQ(names(0), (Paths { u"plain", u"ro" }));
    // Read-only (1) and archive (32) admit nothing further, because files with these bits are
    // listed even when 0 is asked for.
    EXPECT_EQ(names(1), (Paths { u"plain", u"ro" }));
    EXPECT_EQ(names(32), (Paths { u"plain", u"ro" }));
    EXPECT_EQ(names(2), (Paths { u"plain", u"ro", u"hid" }));
    EXPECT_EQ(names(4), (Paths { u"plain", u"ro", u"sys" }));
    // An entry needs the permission for each of its special bits: hidsys is missing under 2 and
    // under 4 and comes with 2 + 4 = 6. In the same way hidsub needs 16 + 2 = 18.
    EXPECT_EQ(names(6), (Paths { u"plain", u"ro", u"hid", u"sys", u"hidsys" }));
    EXPECT_EQ(names(16), (Paths { u".", u"..", u"plain", u"ro", u"sub" }));
    EXPECT_EQ(names(18), (Paths { u".", u"..", u"plain", u"ro", u"hid", u"sub", u"hidsub" }));

    PatternListing missing(files, u"C:\\Nowhere\\*.*", 16);
    // A folder that does not exist reads as an empty listing, and asking again after the end gives
    // an empty name once more.
    EXPECT_EQ(missing.NextName(), u"");
    EXPECT_EQ(missing.NextName(), u"");
}

TEST(FolderExists, ListsTheFolderWithFoldersAdmitted)
{
    MemoryFileSystem files;
    files.AddFile(u"C:\\Pics\\sea.jpg");
    files.AddFolder(u"C:\\Empty");
    files.AddFile(u"D:\\hidden.txt", FileAttribute::Hidden); // a root with no visible entry
    files.AddFile(u"E:\\sub", FileAttribute::Directory);     // a root with only a folder

    EXPECT_TRUE(FolderExists(files, u"C:\\Pics"));
    EXPECT_TRUE(FolderExists(files, u"C:\\Pics\\"));
    EXPECT_TRUE(FolderExists(files, u"C:\\Pics  "));
    EXPECT_TRUE(FolderExists(files, u"C:\\Empty")); // its own "." is enough
    EXPECT_TRUE(FolderExists(files, u"E:\\"));
    EXPECT_FALSE(FolderExists(files, u"D:\\"));
    EXPECT_FALSE(FolderExists(files, u"C:\\Pics\\sea.jpg"));
    EXPECT_FALSE(FolderExists(files, u"C:\\Missing"));
    EXPECT_FALSE(FolderExists(files, u"Q:\\Pics"));
    EXPECT_EQ(files.listedPatterns.front(), u"C:\\Pics\\*.*");
}

TEST(BuildImageList, TheAttributeFilterFolder)
{
    MemoryFileSystem files;
    files.AddFile(u"C:\\Pics\\sea.jpg", FileAttribute::Archive);
    files.AddFile(u"C:\\Pics\\Moon.bmp", 0);
    files.AddFile(u"C:\\Pics\\cat.gif", FileAttribute::ReadOnly);
    files.AddFile(u"C:\\Pics\\dog.gif", FileAttribute::ReadOnly | FileAttribute::Archive);
    files.AddFile(u"C:\\Pics\\hidden.wmf", FileAttribute::Hidden);
    files.AddFile(u"C:\\Pics\\system.wmf", FileAttribute::System | FileAttribute::Archive);
    files.AddFile(u"C:\\Pics\\indexed.jpg", 0x2000 | FileAttribute::Archive); // further bits do not count
    files.AddFile(u"C:\\Pics\\normal.jpg", 0x80);
    files.AddFile(u"C:\\Pics\\folder.jpg", FileAttribute::Directory);
    files.AddFile(u"C:\\Pics\\notes.txt", 0);

    const ImageList list = BuildImageList(files, AllKindsOn(u"C:\\Pics"));
    EXPECT_EQ(list.Paths(),
        (Paths { u"C:\\Pics\\Moon.bmp", u"C:\\Pics\\cat.gif", u"C:\\Pics\\indexed.jpg", u"C:\\Pics\\normal.jpg",
            u"C:\\Pics\\sea.jpg" }));
    // One look at the folder serves all three passes: each pattern listed
    // once, each listed file queried once.
    EXPECT_EQ(files.listedPatterns,
        (Paths { u"C:\\Pics\\*.bmp", u"C:\\Pics\\*.gif", u"C:\\Pics\\*.jpg", u"C:\\Pics\\*.wmf" }));
    EXPECT_EQ(files.attributeQueries.size(), 6u); // the hidden, system and folder entries are never listed
    for (const auto& [path, count] : files.attributeQueries)
        EXPECT_EQ(count, 1) << ::testing::PrintToString(path);
}

TEST(BuildImageList, KindOnlyWhenItsFlagIsExactlyOne)
{
    MemoryFileSystem files;
    for (const char16_t* name : { u"a.bmp", u"b.gif", u"c.jpg", u"d.wmf" })
        files.AddFile(Text(u"C:\\P\\") + name);
    struct Case {
        std::array<std::int16_t, 4> kinds;
        Paths listed;
    };
    const Case cases[] = {
        { { 1, 1, 1, 1 }, { u"C:\\P\\a.bmp", u"C:\\P\\b.gif", u"C:\\P\\c.jpg", u"C:\\P\\d.wmf" } },
        { { 2, -1, 1, 0 }, { u"C:\\P\\c.jpg" } },
        { { 0, 0, 0, 1 }, { u"C:\\P\\d.wmf" } },
        { { 0, 0, 0, 0 }, {} },
        { { -1, 2, 32767, -32768 }, {} },
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.ImageKinds = c.kinds;
        settings.ImageFolder = u"C:\\P";
        EXPECT_EQ(BuildImageList(files, settings).Paths(), c.listed);
    }
}

TEST(BuildImageList, EmptyPathScansTheCurrentDriveRoot)
{
    MemoryFileSystem files;
    files.AddFile(u"\\sea.jpg");
    files.AddFile(u"C:\\other.jpg");
    EXPECT_TRUE(FolderExists(files, u""));
    const ImageList list = BuildImageList(files, AllKindsOn(u""));
    EXPECT_EQ(list.Paths(), (Paths { u"\\sea.jpg" }));
    EXPECT_EQ(files.listedPatterns.front(), u"\\*.*");
    EXPECT_EQ(files.listedPatterns[1], u"\\*.bmp");
}

TEST(BuildImageList, DriveRootGivesTwoBackslashes)
{
    MemoryFileSystem files;
    files.AddFile(u"C:\\sea.jpg");
    files.AddFile(u"C:\\Pics\\deeper.jpg");
    const ImageList list = BuildImageList(files, AllKindsOn(u"C:\\"));
    EXPECT_EQ(list.Paths(), (Paths { u"C:\\\\sea.jpg" })); // no descent into sub-folders
}

TEST(BuildImageList, AFileAddedAgainInAnotherCaseIsOneFile)
{
    // As in a folder of the target platform: the second add changes the
    // file, keeping its first name; the listing holds it once.
    MemoryFileSystem files;
    files.AddFile(u"C:\\P\\a.jpg");
    files.AddFile(u"C:\\P\\A.jpg", FileAttribute::ReadOnly);
    files.AddFile(u"c:\\p\\b.JPG");
    const ImageList list = BuildImageList(files, AllKindsOn(u"C:\\P"));
    EXPECT_EQ(list.Paths(), (Paths { u"C:\\P\\a.jpg", u"C:\\P\\b.JPG" }));
    EXPECT_EQ(files.Attributes(u"C:\\P\\a.jpg").Attributes, FileAttribute::ReadOnly);
}

TEST(SortImageList, CodeUnitOrder)
{
    // The expected order is written out by hand from the code units: upper
    // case before lower case, digits one at a time, a beginning of a text
    // before the text, and a surrogate pair (D83D DE00) before U+FF71, where
    // code point order would have it after.
    ImageList list = ListOf({ u"img2.jpg", u"ｱ.jpg", u"apple.jpg", u"img10.jpg", u"Zebra.jpg", u"img1.jpg", u"画.jpg",
        u"é.jpg", u"_x.jpg", u"😀.jpg", u"IMG2.jpg", u"\\x.jpg", u"img1" });
    SortImageList(list);
    EXPECT_EQ(list.Paths(),
        (Paths { u"IMG2.jpg", u"Zebra.jpg", u"\\x.jpg", u"_x.jpg", u"apple.jpg", u"img1", u"img1.jpg", u"img10.jpg",
            u"img2.jpg", u"é.jpg", u"画.jpg", u"😀.jpg", u"ｱ.jpg" }));
}

TEST(BuildImageList, NoSortForNoneOrOneMatch)
{
    MemoryFileSystem files;
    files.AddFile(u"C:\\P\\only.jpg");
    Settings settings = AllKindsOn(u"C:\\P");
    const ImageList list = BuildImageList(files, settings);
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list[0], u"C:\\P\\only.jpg");
    EXPECT_EQ(list.Paths(), (Paths { u"C:\\P\\only.jpg" })); // exactly the one entry

    settings.ImageKinds = { 0, 0, 0, 0 };
    const ImageList none = BuildImageList(files, settings);
    EXPECT_EQ(none.Count(), 0u);
    EXPECT_TRUE(none.Empty());
}

TEST(CollectFiles, StopsAtTheFirstFailedQueryKeepingWhatItAdded)
{
    MemoryFileSystem files;
    files.AddFile(u"C:\\P\\a.jpg");
    files.AddFile(u"C:\\P\\b.jpg");
    files.AddFile(u"C:\\P\\c.jpg");
    files.AddFile(u"C:\\P\\d.gif");
    files.Vanish(u"C:\\P\\b.jpg");
    const ImageList list = BuildImageList(files, AllKindsOn(u"C:\\P"));
    // c.jpg comes after the vanished file in its listing; the next pattern goes on.
    EXPECT_EQ(list.Paths(), (Paths { u"C:\\P\\a.jpg", u"C:\\P\\d.gif" }));
}

TEST(FolderSnapshot, AsksAboutTheListedFilesTogetherAndAFailedOneAgainEachTime)
{
    MemoryFileSystem files;
    files.AddFile(u"C:\\P\\a.jpg", 0);
    files.AddFile(u"C:\\P\\b.JPG", FileAttribute::Archive);
    files.AddFile(u"C:\\P\\gone.jpg", 0);
    files.AddFile(u"C:\\P\\secret.jpg", FileAttribute::Hidden);
    files.AddFile(u"C:\\P\\system.jpg", FileAttribute::System);
    files.AddFile(u"C:\\P\\x.bmp", 0);
    files.AddFolder(u"C:\\P\\sub.jpg");
    files.Vanish(u"C:\\P\\gone.jpg");
    const ImageList list = BuildImageList(files, AllKindsOn(u"C:\\P"));
    // One batch for each listing that lists anything: the files a scan's
    // listing admits, as the scan names them.
    EXPECT_EQ(files.attributeBatches,
        (std::vector<Paths> { { u"C:\\P\\x.bmp" }, { u"C:\\P\\a.jpg", u"C:\\P\\b.JPG", u"C:\\P\\gone.jpg" } }));
    EXPECT_EQ(files.attributeQueries.at(u"C:\\P\\a.jpg"), 1) << "answered from the batch ever after";
    // The vanished file: in the batch, then by each of the three passes,
    // which each end the pattern there (after a.jpg in pass 0 and b.JPG in
    // pass 32).
    EXPECT_EQ(files.attributeQueries.at(u"C:\\P\\gone.jpg"), 4);
    EXPECT_EQ(list.Paths(), (Paths { u"C:\\P\\a.jpg", u"C:\\P\\b.JPG", u"C:\\P\\x.bmp" }));
}

TEST(CollectFiles, ThePrefixComesFromThePattern)
{
    MemoryFileSystem files;
    files.AddFile(u"C:\\P\\a.jpg");
    ImageList list;
    CollectFiles(list, files, u"C:\\P\\*.JPG", 32);
    CollectFiles(list, files, u"C:\\P\\*.jpg", 0); // wrong attribute value
    EXPECT_EQ(list.Paths(), (Paths { u"C:\\P\\a.jpg" }));
}

// Fills folders with enough files to reach the limit of the list, 32767, the largest value of a
// signed 16-bit count.
class FullList : public ::testing::Test {
protected:
    void Fill(const Text& folder, const char16_t* extension, int count, std::uint32_t attributes)
    {
        // Numbers start at 100000 so that they all have six digits and sort as text in the order
        // of their values: f100000, f100001 and so on. With names of different lengths, f10 would
        // come before f9.
        for (int i = 0; i < count; ++i) {
            Text name = folder + u"\\f";
            for (char c : std::to_string(100000 + i))
                name.push_back(static_cast<char16_t>(c));
            files.AddFile(name + extension, attributes);
        }
    }
    MemoryFileSystem files;
};

TEST_F(FullList, StopsAt32767)
{
    Fill(u"C:\\P", u".bmp", 32767, 0);
    Fill(u"C:\\P", u".gif", 5, 0);
    const ImageList list = BuildImageList(files, AllKindsOn(u"C:\\P"));
    EXPECT_EQ(list.Count(), 32767u);
    EXPECT_EQ(list[0], u"C:\\P\\f100000.bmp");
    EXPECT_EQ(list[32766], u"C:\\P\\f132766.bmp");
    EXPECT_TRUE(list.Full());
}

TEST(ImageList, TakesNoPathOnceFull)
{
    ImageList list;
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(list.Full());
    for (int i = 0; i < 32766; ++i)
        ASSERT_TRUE(list.Add(u"a"));
    EXPECT_FALSE(list.Full()) << "one place left";
    EXPECT_TRUE(list.Add(u"last"));
    EXPECT_TRUE(list.Full());
    const ImageList full = list;
    EXPECT_FALSE(list.Add(u"beyond"));
    EXPECT_EQ(list.Count(), 32767u);
    EXPECT_EQ(list[32766], u"last");
    EXPECT_EQ(list, full) << "the list as it was";
}

TEST_F(FullList, TheLastPlaceGoesToTheFirstMatchOfALaterPass)
{
    // 32766 plain files fill pass one; in pass two (archive only) the first .jpg takes the last
    // place and the next one ends that pattern. The full list is sorted as usual.
    Fill(u"C:\\P", u".bmp", 32766, 0);
    Fill(u"C:\\P", u".jpg", 3, FileAttribute::Archive);
    Fill(u"C:\\P", u".wmf", 3, FileAttribute::ReadOnly);
    const ImageList list = BuildImageList(files, AllKindsOn(u"C:\\P"));
    ASSERT_EQ(list.Count(), 32767u);
    const Paths listed = list.Paths();
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    auto holds = [&](const Text& path) { return std::binary_search(listed.begin(), listed.end(), path); };
    EXPECT_TRUE(holds(u"C:\\P\\f100000.jpg"));
    EXPECT_FALSE(holds(u"C:\\P\\f100001.jpg"));
    EXPECT_FALSE(holds(u"C:\\P\\f100000.wmf"));
    EXPECT_TRUE(holds(u"C:\\P\\f132765.bmp"));
}

}
}
