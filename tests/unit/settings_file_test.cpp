// The settings file's keys: the start-up read with its defaults and the
// dialog's group write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "support/iconv_text_codec.h"
#include "support/memory_file_system.h"
#include "support/profile_cases.h"
#include "support/settings_file_builder.h"

namespace vantrel {
namespace {

// The folder handed to the platform as the program's own. It has no trailing backslash; the
// settings file's path is this text, a backslash and the file name.
const Text Program = u"C:\\Saver";
const Text Ini = u"C:\\Saver\\Vantrel.ini";

// The file's bytes for "[Section]" and the given key lines (UTF-16 here,
// converted the way the program writes them).
std::string IniBytes(const IconvTextCodec& codec, std::initializer_list<Text> lines)
{
    // The section header goes in by itself, so an empty list gives a file with a section and no
    // keys. Both it and the key lines end in CR LF, the form WriteSettings produces for a new
    // file, which lets WriterSequenceAndForm compare against these bytes.
    std::string bytes = "[Section]\r\n";
    for (const Text& line : lines)
        bytes += codec.ToCodePage932(line) + "\r\n";
    return bytes;
}

// GoogleTest builds a new fixture object for each test, so a test starts with an empty file system
// holding just the program folder. A test puts its files in place, calls Load and then looks at
// loaded. The class hides the settings struct of the same name, which is why the tests below spell
// out vantrel::Settings.
class Settings : public ::testing::Test {
protected:
    Settings() { files.AddFolder(Program); }

    // Replaces the whole result, so a loop that loads several times does not see values left over
    // from the case before.
    void Load() { loaded = LoadSettings(platform); }

    IconvTextCodec codec;
    MemoryFileSystem files;
    // Built from files and codec, so it has to be declared after them: members are initialised in
    // the order they are declared. It works on the fixture's own files object, which is how files
    // added later in a test reach LoadSettings.
    SettingsPlatform platform { files, codec, Program };
    LoadedSettings loaded;
};

TEST_F(Settings, FileBesideTheProgram)
{
    EXPECT_EQ(SettingsFilePath(platform), Ini);
    EXPECT_EQ(ImageKindKey(0), u"画像種類_0");
    EXPECT_EQ(ImageKindKey(3), u"画像種類_3");
}

TEST_F(Settings, MissingFileGivesTheDefaults)
{
    files.AddFile(u"\\root.jpg"); // the empty folder still lists the current drive's root
    Load();
    EXPECT_EQ(loaded.Values.ImageKinds, (std::array<std::int16_t, 4> { 1, 1, 1, 1 }));
    EXPECT_EQ(loaded.Values.ImageFolder, u"");
    EXPECT_EQ(loaded.Values.SizeMode, 1);
    EXPECT_EQ(loaded.Values.IntervalSeconds, 30);
    EXPECT_EQ(loaded.Values.UseSample, 1);
    // ASSERT rather than EXPECT, because the next line indexes the list; with an empty list the
    // test has to stop here.
    ASSERT_EQ(loaded.Images.Count(), 1u);
    EXPECT_EQ(loaded.Images[0], u"\\root.jpg");
    EXPECT_FALSE(files.Content(Ini)); // reading never writes
}

TEST_F(Settings, EmptyValuesAndEmptyFileGiveTheDefaults)
{
    // The first content is a file of no bytes at all. The second has the keys but nothing usable
    // after the equals sign: no text, two blanks, or an empty pair of quotes. Each of these counts
    // as empty and gives the default, unlike text that is no number, which gives 0.
    for (const std::string& content : { std::string(),
             IniBytes(codec, { u"画像種類_0=", u"画像のｻｲｽﾞ=  ", u"画像のｲﾝﾀｰﾊﾞﾙ=\"\"", u"ｻﾝﾌﾟﾙ画像有無=" }) }) {
        files.AddFile(Ini, FileAttribute::Archive, content);
        Load();
        EXPECT_EQ(loaded.Values.ImageKinds[0], 1);
        EXPECT_EQ(loaded.Values.SizeMode, 1);
        EXPECT_EQ(loaded.Values.IntervalSeconds, 30);
        EXPECT_EQ(loaded.Values.UseSample, 1);
    }
}

TEST_F(Settings, FilesAsThePlatformReadsThem)
{
    for (const test::ProfileReadCase& c : test::ProfileReadCases()) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty disk, so a picture folder added for an earlier case
        // cannot satisfy the folder check of a later one. The object is assigned in place, so
        // platform goes on using it.
        files = MemoryFileSystem {};
        files.AddFolder(Program);
        files.AddFile(Ini, FileAttribute::Archive, c.content);
        // Adding the picture is enough to make its folder exist; without it the load would empty
        // ImageFolder and the comparison below would fail.
        if (!c.folder.empty())
            files.AddFile(c.folder + u"\\a.jpg");
        Load();
        EXPECT_EQ(loaded.Values.ImageFolder, c.folder);
        if (c.folder.empty()) {
            // No picture was put at the root of the drive, so the count is 0 here even though an
            // empty folder setting can list that root.
            EXPECT_EQ(loaded.Images.Count(), 0u);
        } else {
            ASSERT_EQ(loaded.Images.Count(), 1u);
            EXPECT_EQ(loaded.Images[0], c.folder + u"\\a.jpg"); // the named folder is the one scanned
        }
        // An empty value gives the default; text around the number that is
        // kept makes it unreadable, which leaves the setting at 0.
        const std::int16_t interval = c.interval.empty() ? 30 : c.interval == u"30" ? 30 : c.interval == u"45" ? 45 : 0;
        EXPECT_EQ(loaded.Values.IntervalSeconds, interval) << ::testing::PrintToString(c.interval);
    }
}

TEST_F(Settings, AStrayCarriageReturnNoLongerSpoilsANumberOrAFolder)
{
    // What a file written by an editor that doubled the CR used to read as:
    // "30\r" (not a number, so 0) and a folder "C:\Pics\r" that does not
    // exist.
    files.AddFile(u"C:\\Pics\\sea.jpg");
    // The bytes are joined by hand because IniBytes ends its lines with a single CR LF. The
    // doubled CR stands after the section header too, so the section has to be found in spite of
    // it.
    files.AddFile(Ini, FileAttribute::Archive,
        "[Section]\r\r\n" + test::IntervalKey932 + "= 30\r\r\n" + test::FolderKey932 + "=C:\\Pics\r\r\n");
    Load();
    EXPECT_EQ(loaded.Values.IntervalSeconds, 30);
    EXPECT_EQ(loaded.Values.ImageFolder, u"C:\\Pics");
    ASSERT_EQ(loaded.Images.Count(), 1u);
    EXPECT_EQ(loaded.Images[0], u"C:\\Pics\\sea.jpg");
    // The first listing is the check that the folder exists. Its pattern shows that the CR was
    // gone before the path reached the file system, not just trimmed from the value afterwards.
    EXPECT_EQ(files.listedPatterns.front(), u"C:\\Pics\\*.*");
}

// Each case writes the same settings over a different starting file and compares every byte. A key
// already there is replaced on its own line, so in the first case 9 becomes 45 ahead of the
// folder. Missing keys follow in the writer's order, and text outside the keys stays as it was.
TEST_F(Settings, FilesWithAByteOrderMarkAreSavedInTheirOwnEncoding)
{
    const vantrel::Settings values {
        .ImageKinds = { 1, 0, 1, 0 }, .ImageFolder = u"C:\\写真", .SizeMode = 0, .IntervalSeconds = 45, .UseSample = 0
    };
    struct Case {
        const char* name;
        // A std::string and not a C string: UTF-16 text has zero bytes in it, and these must not
        // end the content.
        std::string before;
        std::string after;
    };
    const std::string utf8Mark = "\xEF\xBB\xBF";
    // The UTF-8 file ends its lines with CR alone. The comment and the section header keep that
    // ending, while the replaced line and the added ones get CR LF.
    const Case cases[] = {
        { "UTF-8", utf8Mark + "; mine \xE2\x98\x85\r[Section]\r" + test::IntervalKeyUtf8 + "=9\r",
            utf8Mark + "; mine \xE2\x98\x85\r[Section]\r" + test::IntervalKeyUtf8 + "= 45\r\n" + test::FolderKeyUtf8
                + "=C:\\\xE5\x86\x99\xE7\x9C\x9F\r\n"
                  "\xE7\x94\xBB\xE5\x83\x8F\xE7\xA8\xAE\xE9\xA1\x9E_0= 1\r\n"
                  "\xE7\x94\xBB\xE5\x83\x8F\xE7\xA8\xAE\xE9\xA1\x9E_1= 0\r\n"
                  "\xE7\x94\xBB\xE5\x83\x8F\xE7\xA8\xAE\xE9\xA1\x9E_2= 1\r\n"
                  "\xE7\x94\xBB\xE5\x83\x8F\xE7\xA8\xAE\xE9\xA1\x9E_3= 0\r\n"
                  "\xE7\x94\xBB\xE5\x83\x8F\xE3\x81\xAE\xEF\xBD\xBB\xEF\xBD\xB2\xEF\xBD\xBD\xEF\xBE\x9E= 0\r\n"
                  "\xEF\xBD\xBB\xEF\xBE\x9D\xEF\xBE\x8C\xEF\xBE\x9F\xEF\xBE\x99\xE7\x94\xBB\xE5\x83\x8F\xE6\x9C\x89\xE7\x84\xA1= 0\r\n" },
        { "UTF-16", test::Utf16File(u"; mine ★😀\r\n[Section]\r\n画像のｲﾝﾀｰﾊﾞﾙ=9\r\n"),
            test::Utf16File(
                u"; mine ★😀\r\n[Section]\r\n画像のｲﾝﾀｰﾊﾞﾙ= 45\r\n画像のﾌｫﾙﾀﾞ=C:\\写真\r\n画像種類_0= 1\r\n"
                u"画像種類_1= 0\r\n画像種類_2= 1\r\n画像種類_3= 0\r\n画像のｻｲｽﾞ= 0\r\nｻﾝﾌﾟﾙ画像有無= 0\r\n") },
        // Only the mark itself: the file is UTF-16 and stays so.
        { "UTF-16, empty", "\xFF\xFE",
            test::Utf16File(u"[Section]\r\n画像のﾌｫﾙﾀﾞ=C:\\写真\r\n画像種類_0= 1\r\n画像種類_1= 0\r\n画像種類_2= 1\r\n"
                            u"画像種類_3= 0\r\n画像のｻｲｽﾞ= 0\r\n画像のｲﾝﾀｰﾊﾞﾙ= 45\r\nｻﾝﾌﾟﾙ画像有無= 0\r\n") },
        { "UTF-16 big endian", test::Utf16BigEndianFile(u"; mine ★😀\r\n[Section]\r\n画像のｲﾝﾀｰﾊﾞﾙ=20\r\n"),
            test::Utf16BigEndianFile(
                u"; mine ★😀\r\n[Section]\r\n画像のｲﾝﾀｰﾊﾞﾙ= 45\r\n画像のﾌｫﾙﾀﾞ=C:\\写真\r\n"
                u"画像種類_0= 1\r\n画像種類_1= 0\r\n画像種類_2= 1\r\n画像種類_3= 0\r\n画像のｻｲｽﾞ= 0\r\n"
                u"ｻﾝﾌﾟﾙ画像有無= 0\r\n") },
        { "UTF-16 big endian, empty", "\xFE\xFF",
            test::Utf16BigEndianFile(u"[Section]\r\n画像のﾌｫﾙﾀﾞ=C:\\写真\r\n画像種類_0= 1\r\n画像種類_1= 0\r\n"
                                     u"画像種類_2= 1\r\n画像種類_3= 0\r\n画像のｻｲｽﾞ= 0\r\n画像のｲﾝﾀｰﾊﾞﾙ= 45\r\n"
                                     u"ｻﾝﾌﾟﾙ画像有無= 0\r\n") },
    };
    // Load empties a folder that does not exist, so without this line the values could not come
    // back complete.
    files.AddFolder(u"C:\\写真");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.AddFile(Ini, FileAttribute::Archive, c.before);
        EXPECT_TRUE(WriteSettings(platform, values));
        EXPECT_EQ(files.Content(Ini), c.after);
        // Loading from the bytes just written shows that reader and writer agree on each encoding.
        Load();
        EXPECT_EQ(loaded.Values.ImageFolder, u"C:\\写真");
        EXPECT_EQ(loaded.Values.ImageKinds, (std::array<std::int16_t, 4> { 1, 0, 1, 0 }));
        EXPECT_EQ(loaded.Values.SizeMode, 0);
        EXPECT_EQ(loaded.Values.IntervalSeconds, 45);
        EXPECT_EQ(loaded.Values.UseSample, 0);
    }
}

TEST_F(Settings, AFolderOutsideCodePage932SurvivesOnlyInAUnicodeFile)
{
    // A code page 932 file can hold no "é"; a UTF-8 or UTF-16 file (of either
    // byte order) keeps it.
    const Text folder = u"C:\\Café 😀";
    // The folder is really there, so an empty result below comes from the file's encoding and not
    // from a missing folder.
    files.AddFolder(folder);
    for (const std::string& start :
        { std::string("\xEF\xBB\xBF"), std::string("\xFF\xFE"), std::string("\xFE\xFF"), std::string() }) {
        // The last start is empty text: with no mark at its head the file is treated as code page
        // 932.
        files.AddFile(Ini, FileAttribute::Archive, start);
        EXPECT_TRUE(WriteSettings(platform,
            { .ImageKinds = { 1, 1, 1, 1 },
                .ImageFolder = folder,
                .SizeMode = 1,
                .IntervalSeconds = 30,
                .UseSample = 1 }));
        Load();
        // In the code page 932 file the name cannot come back whole. What is read no longer names
        // the folder that exists, so the setting ends up empty.
        EXPECT_EQ(loaded.Values.ImageFolder, start.empty() ? Text() : folder);
    }
}

TEST_F(Settings, NumbersAsTheyRead)
{
    struct Case {
        const char16_t* value;
        std::int16_t interval; // from a start of 0
    };
    // Fractions go down to the next lower whole number, so 7.5 gives 7 and -0.5 gives -1. 40000 is
    // above 32767, the most a 16-bit setting holds, and is refused rather than wrapped. "3O" ends
    // in a letter, and the digit before it is not kept.
    const Case cases[] = {
        { u" 30", 30 },
        { u"7.5", 7 },
        { u"-3", -3 },
        { u"-0.5", -1 },
        { u" 0", 0 },
        { u"2", 2 },
        { u"999", 999 },
        { u"40000", 0 },
        { u"garbled", 0 },
        { u"3O", 0 },
        { u"1e3", 1000 },
    };
    for (const Case& c : cases) {
        // The same text goes to four keys, which shows that they share one conversion. No key has
        // a range of its own at this stage: 999 is loaded as a size mode just as it is as an
        // interval.
        files.AddFile(Ini, FileAttribute::Archive,
            IniBytes(codec,
                { Text(u"画像のｲﾝﾀｰﾊﾞﾙ=") + c.value, Text(u"ｻﾝﾌﾟﾙ画像有無=") + c.value, Text(u"画像のｻｲｽﾞ=") + c.value,
                    Text(u"画像種類_2=") + c.value }));
        Load();
        EXPECT_EQ(loaded.Values.IntervalSeconds, c.interval) << ::testing::PrintToString(Text(c.value));
        EXPECT_EQ(loaded.Values.UseSample, c.interval);
        EXPECT_EQ(loaded.Values.SizeMode, c.interval);
        EXPECT_EQ(loaded.Values.ImageKinds[2], c.interval);
        // This kind has no key in the file, so it takes the default 1 whatever the others read.
        EXPECT_EQ(loaded.Values.ImageKinds[1], 1);
    }
}

// Two ways for a value not to read: "x" is no number, and 70000 does not fit in 16 bits.
TEST_F(Settings, AValueThatDoesNotReadKeepsTheSetting)
{
    // The setting keeps the 0 it starts from, not the default an empty or
    // missing value gives (30 and 1).
    files.AddFile(Ini, FileAttribute::Archive, IniBytes(codec, { u"画像のｲﾝﾀｰﾊﾞﾙ=x", u"画像のｻｲｽﾞ=70000" }));
    Load();
    EXPECT_EQ(loaded.Values.IntervalSeconds, 0);
    EXPECT_EQ(loaded.Values.SizeMode, 0);
    EXPECT_EQ(loaded.Values.UseSample, 1) << "a missing key gives its default all the same";
}

// One picture for each of three kinds, with a single one of them switched on. Index 2 is the JPEG
// kind, as SavedSettingsLoadBack shows, and its value here is 2; the JPEG file is still left out,
// so a kind counts as on for exactly 1 and not for any nonzero value.
TEST_F(Settings, TheScanSeesTheFilesKinds)
{
    files.AddFile(u"D:\\Pics\\b.bmp");
    files.AddFile(u"D:\\Pics\\g.gif");
    files.AddFile(u"D:\\Pics\\j.jpg");
    files.AddFile(Ini, FileAttribute::Archive,
        IniBytes(codec,
            { u"画像のﾌｫﾙﾀﾞ=D:\\Pics", u"画像種類_0= 0", u"画像種類_1= 1", u"画像種類_2= 2", u"画像種類_3= 1" }));
    Load();
    EXPECT_EQ(loaded.Values.ImageFolder, u"D:\\Pics");
    EXPECT_EQ(loaded.Values.ImageKinds, (std::array<std::int16_t, 4> { 0, 1, 2, 1 }));
    ASSERT_EQ(loaded.Images.Count(), 1u);
    EXPECT_EQ(loaded.Images[0], u"D:\\Pics\\g.gif");
}

TEST_F(Settings, AMissingFolderIsEmptiedForTheRun)
{
    // A picture that a scan with an empty folder setting would find, as in
    // MissingFileGivesTheDefaults. It makes the count of 0 below prove that no scan took place.
    files.AddFile(u"\\root.jpg");
    const std::string content = IniBytes(codec, { u"画像のﾌｫﾙﾀﾞ=D:\\Deleted" });
    files.AddFile(Ini, FileAttribute::Archive, content);
    Load();
    EXPECT_EQ(loaded.Values.ImageFolder, u"");
    EXPECT_EQ(loaded.Images.Count(), 0u); // no scan, not even of the root
    // The folder is emptied in memory alone. The file still names it, so a later start can use it
    // again once the folder is back.
    EXPECT_EQ(files.Content(Ini), content);
}

TEST_F(Settings, WithoutTheScanTheFolderIsCheckedButNotListed)
{
    files.AddFile(u"D:\\Pics\\a.jpg");
    files.AddFile(Ini, FileAttribute::Archive, IniBytes(codec, { u"画像のﾌｫﾙﾀﾞ=D:\\Pics", u"画像のｻｲｽﾞ= 0" }));
    // Skip leaves out the picture scan but not the check for the folder, which is itself a
    // listing.
    loaded = LoadSettings(platform, FolderScan::Skip);
    EXPECT_EQ(loaded.Values.ImageFolder, u"D:\\Pics");
    EXPECT_EQ(loaded.Images.Count(), 0u);
    // The record of patterns grows with each listing, so it has to be compared before the second
    // load below.
    EXPECT_EQ(files.listedPatterns, (std::vector<Text> { u"D:\\Pics\\*.*" })) << "the folder check alone";
    EXPECT_EQ(loaded.Values.SizeMode, 0) << "the keys after the folder are read all the same";

    files.AddFile(Ini, FileAttribute::Archive, IniBytes(codec, { u"画像のﾌｫﾙﾀﾞ=D:\\Deleted" }));
    loaded = LoadSettings(platform, FolderScan::Skip);
    EXPECT_EQ(loaded.Values.ImageFolder, u"") << "a missing folder is emptied";
}

// The limit counts bytes of code page 932, not characters. The folder written here takes 3 + 200 *
// 2 = 403 bytes, and the 255 that are kept end exactly after a whole character.
TEST_F(Settings, ALongFolderComesBackCutAt255Bytes)
{
    Text folder = u"D:\\";
    for (int i = 0; i < 200; ++i)
        folder += u"写";
    files.AddFile(Ini, FileAttribute::Archive, IniBytes(codec, { u"画像のﾌｫﾙﾀﾞ=" + folder }));
    const Text cut = u"D:\\" + Text(126, u'写'); // 3 + 126 * 2 = 255 bytes
    // The picture lies in the shortened folder, so the test also shows that the folder check and
    // the scan use the cut path.
    files.AddFile(cut + u"\\a.jpg");
    Load();
    EXPECT_EQ(loaded.Values.ImageFolder, cut);
    ASSERT_EQ(loaded.Images.Count(), 1u);
    EXPECT_EQ(loaded.Images[0], cut + u"\\a.jpg");
}

TEST_F(Settings, UnreadableFileLoadsTheDefaults)
{
    files.AddFile(Ini, FileAttribute::Archive, IniBytes(codec, { u"画像のｲﾝﾀｰﾊﾞﾙ= 5" }));
    // The file is there and holds 5, but reading it fails. The 30 below shows that this is handled
    // like a missing file and not like a value that does not read, which would give 0.
    files.failRead = true;
    Load();
    EXPECT_EQ(loaded.Values.IntervalSeconds, 30);
}

TEST_F(Settings, GarbageBytesLoadWithoutHarm)
{
    std::string garbage;
    // A fixed start value gives the same 4096 bytes on each run, so a failure can be repeated. The
    // arithmetic is unsigned and wraps by definition.
    std::uint32_t seed = 7;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1664525 + 1013904223;
        // Takes the top byte, because the low bits of such a generator repeat after a short
        // period.
        garbage.push_back(static_cast<char>(seed >> 24));
    }
    files.AddFile(Ini, FileAttribute::Archive, garbage);
    Load();
    // Nothing in these bytes reads as the interval key, so the default holds.
    EXPECT_EQ(loaded.Values.IntervalSeconds, 30);
}

// First the entries as a list, then the file made from them. A number has one place in front for
// its sign: a blank for zero and above, as in " 45", and the minus otherwise, as in "-1". The
// folder is written without such a blank.
TEST_F(Settings, WriterSequenceAndForm)
{
    const vantrel::Settings values {
        .ImageKinds = { 1, 0, 1, -1 }, .ImageFolder = u"C:\\写真", .SizeMode = 0, .IntervalSeconds = 45, .UseSample = 1
    };
    const std::vector<ProfileEntry> entries = SettingsWriterSequence(values);
    std::vector<Text> keys;
    std::vector<Text> texts;
    for (const ProfileEntry& entry : entries) {
        keys.push_back(entry.Key);
        texts.push_back(entry.Value);
    }
    EXPECT_EQ(keys,
        (std::vector<Text> { u"画像のﾌｫﾙﾀﾞ", u"画像種類_0", u"画像種類_1", u"画像種類_2", u"画像種類_3", u"画像のｻｲｽﾞ",
            u"画像のｲﾝﾀｰﾊﾞﾙ", u"ｻﾝﾌﾟﾙ画像有無" }));
    EXPECT_EQ(texts, (std::vector<Text> { u"C:\\写真", u" 1", u" 0", u" 1", u"-1", u" 0", u" 45", u" 1" }));

    // No settings file exists yet, so this save creates it, with the section header and no byte
    // order mark.
    EXPECT_TRUE(WriteSettings(platform, values));
    EXPECT_EQ(files.Content(Ini),
        IniBytes(codec,
            { u"画像のﾌｫﾙﾀﾞ=C:\\写真", u"画像種類_0= 1", u"画像種類_1= 0", u"画像種類_2= 1", u"画像種類_3=-1",
                u"画像のｻｲｽﾞ= 0", u"画像のｲﾝﾀｰﾊﾞﾙ= 45", u"ｻﾝﾌﾟﾙ画像有無= 1" }));
}

TEST_F(Settings, SavedSettingsLoadBack)
{
    files.AddFolder(u"C:\\写真");
    files.AddFile(u"C:\\写真\\a.jpg");
    // An existing file keeps its other text and its key order.
    files.AddFile(Ini, FileAttribute::Archive,
        test::SettingsFileBuilder().Line("; mine").Section("section").Value(test::SettingsKey::SizeMode, "9").Bytes());
    EXPECT_TRUE(WriteSettings(platform,
        { .ImageKinds = { 0, 0, 1, 0 },
            .ImageFolder = u"C:\\写真",
            .SizeMode = 0,
            .IntervalSeconds = -7,
            .UseSample = 0 }));
    // The size is replaced where it stood, under a header written in lower case, so the section
    // name is matched without regard to case. Only the start is compared; the keys that were
    // missing come after it, although the writer's order puts some of them before the size.
    EXPECT_TRUE(files.Content(Ini)->starts_with(
        test::SettingsFileBuilder().Line("; mine").Section("section").Number(test::SettingsKey::SizeMode, 0).Bytes()));
    Load();
    EXPECT_EQ(loaded.Values.ImageFolder, u"C:\\写真");
    EXPECT_EQ(loaded.Values.ImageKinds, (std::array<std::int16_t, 4> { 0, 0, 1, 0 }));
    EXPECT_EQ(loaded.Values.SizeMode, 0);
    // A negative number has its minus where others have a blank, and it reads back unchanged.
    EXPECT_EQ(loaded.Values.IntervalSeconds, -7);
    EXPECT_EQ(loaded.Values.UseSample, 0);
    ASSERT_EQ(loaded.Images.Count(), 1u);
    EXPECT_EQ(loaded.Images[0], u"C:\\写真\\a.jpg");
}

TEST_F(Settings, AFailedSaveLeavesTheFileAndReportsIt)
{
    const std::string content = IniBytes(codec, { u"画像のｲﾝﾀｰﾊﾞﾙ= 5" });
    files.AddFile(Ini, FileAttribute::Archive, content);
    // Makes the step that puts the new content in place of the old file fail. WriteSettings has to
    // report this with false, and the old interval of 5 must still be there, with no part of the
    // new values.
    files.failReplace = true;
    EXPECT_FALSE(WriteSettings(platform,
        { .ImageKinds = { 1, 1, 1, 1 }, .ImageFolder = u"", .SizeMode = 1, .IntervalSeconds = 30, .UseSample = 1 }));
    EXPECT_EQ(files.Content(Ini), content);
}

}
}
