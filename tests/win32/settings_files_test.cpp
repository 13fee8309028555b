// The settings file and the picture scan on real files: the listing and
// attribute rules with what the platform's own attribute calls produce,
// code page 932 whatever the system's code page is, and the replacement of
// the settings file in one step; why a write failed, and the per-user file
// that a save turns to when the user may write neither the program's folder
// nor the file beside the program (the folder made immutable on the Linux
// side, as the end-to-end tests do).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/win32/program_settings.h"
#include "e2e/settings_files_driver.h"
#include "platform/win32/known_folders.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_shell_services.h"
#include "platform/win32/win32_text_codec.h"
#include "saver/ball.h"
#include "settings/folder_scan.h"
#include "settings/pattern_listing.h"
#include "settings/picture_paths.h"
#include "settings/profile.h"
#include "settings/settings_file.h"
#include "support/ball_colours.h"
#include "support/cp932_checks.h"
#include "support/settings_file_builder.h"

namespace vantrel::win32 {
namespace {

using Names = std::vector<Text>;

// The cast relies on wchar_t being 16 bits wide, as it is on Windows, so both types hold the same
// code units. The pointer stays good only while text lives: a temporary such as
// Wide(folder.File(name)) lasts to the end of the full expression, which covers a call but not a
// stored pointer.
const wchar_t* Wide(const Text& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// A fresh folder under %TEMP%, removed with what it holds at the end.
class TempFolder {
public:
    TempFolder()
    {
        // The counter keeps several folders of one process apart, and the process id keeps test
        // processes running at the same time apart, so no test sees the files of another.
        static int counter = 0;
        wchar_t temp[MAX_PATH] {};
        GetTempPathW(MAX_PATH, temp);
        m_path = reinterpret_cast<const char16_t*>(temp);
        // GetTempPathW ends its path with a backslash. It is dropped because the name below brings
        // its own: "C:\Temp\" with process 812 gives "C:\Temp\vantrel-settings-812-1" for the
        // first folder.
        if (!m_path.empty() && m_path.back() == u'\\')
            m_path.pop_back();
        wchar_t name[64];
        wsprintfW(name, L"\\vantrel-settings-%lu-%d", GetCurrentProcessId(), ++counter);
        m_path += reinterpret_cast<const char16_t*>(name);
        CreateDirectoryW(Wide(m_path), nullptr);
    }
    ~TempFolder() { Remove(m_path); }
    // A copy would remove the same folder a second time, perhaps while the other object is still
    // in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const Text& Path() const { return m_path; }
    // Joins the strings without looking at the disk, so name may also be missing or reach down a
    // level, as "missing\\a.jpg" does.
    Text File(const Text& name) const { return m_path + u"\\" + name; }

    // Creates a file with content and then gives it the attributes.
    void Add(const Text& name, std::string_view content = "x", DWORD attributes = FILE_ATTRIBUTE_ARCHIVE) const
    {
        // CREATE_ALWAYS empties a file that is already there. A failed ASSERT in this helper
        // leaves only Add: the failure is recorded, but the calling test goes on.
        const HANDLE file = CreateFileW(Wide(File(name)), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
        // The handle shares the file with nobody, so it must be closed before the code under test
        // opens the file.
        CloseHandle(file);
        // Sets the whole attribute value in place of what creation gave, so FILE_ATTRIBUTE_NORMAL
        // asks for the archive bit to go as well.
        ASSERT_TRUE(SetFileAttributesW(Wide(File(name)), attributes));
    }

    std::string Bytes(const Text& name) const
    {
        std::string content;
        Win32FileSystem files;
        // The marker tells a file that could not be read from an empty one, which gives "". A
        // missing file gives the marker too, so a comparison fails with a readable text.
        return files.ReadWholeFile(File(name), content) == FileRead::Read ? content : "<unread>";
    }

    // Every name in the folder but "." and "..".
    Names Entries() const
    {
        Names names;
        WIN32_FIND_DATAW data;
        // The pattern matches hidden and system entries as well, so a temporary file left behind
        // shows up whatever its attributes are.
        const HANDLE find = FindFirstFileW(Wide(m_path + u"\\*"), &data);
        if (find == INVALID_HANDLE_VALUE)
            return names;
        // FindFirstFileW has already filled data with the first entry, so the body runs before the
        // next one is asked for.
        do {
            const Text name = reinterpret_cast<const char16_t*>(data.cFileName);
            if (name != u"." && name != u"..")
                names.push_back(name);
        } while (FindNextFileW(find, &data));
        FindClose(find);
        // The order in which a folder lists its entries depends on the file system; sorting by
        // code unit lets the tests compare with a fixed list. Capitals come before small letters.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    // Works depth first, because RemoveDirectoryW takes only an empty folder: the entries go
    // first, subfolders by recursion, and then the folder itself.
    static void Remove(const Text& folder)
    {
        WIN32_FIND_DATAW data;
        const HANDLE find = FindFirstFileW(Wide(folder + u"\\*"), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const Text name = reinterpret_cast<const char16_t*>(data.cFileName);
                // Without this the recursion would enter the same folder again through "." and
                // climb to the parent through "..", deleting files outside the test's folder.
                if (name == u"." || name == u"..")
                    continue;
                const Text path = folder + u"\\" + name;
                // DeleteFileW refuses a read-only file, and several tests leave one. The folder
                // check below uses the attributes found by the search, which this call does not
                // change.
                SetFileAttributesW(Wide(path), FILE_ATTRIBUTE_NORMAL);
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    Remove(path);
                else
                    DeleteFileW(Wide(path));
            } while (FindNextFileW(find, &data));
            // An open search handle keeps the folder in use, so it is closed before the folder is
            // removed.
            FindClose(find);
        }
        RemoveDirectoryW(Wide(folder));
    }

    Text m_path;
};

// Settings for a scan of folder with the kinds given.
Settings ScanOf(const Text& folder, std::array<std::int16_t, 4> kinds)
{
    Settings settings;
    settings.ImageFolder = folder;
    // Each element switches one kind of picture on with 1 or off with 0. The third alone finds
    // a.jpg in the test of drive roots; the first and third together find .bmp and .jpg but no
    // .gif in the test that loads saved settings.
    settings.ImageKinds = kinds;
    return settings;
}

// The values are sums of the platform's attribute bits: 1 read-only, 2 hidden, 16 folder, 32
// archive. So 33 is read-only with archive and 34 hidden with archive. A file with no attributes
// reads as FILE_ATTRIBUTE_NORMAL, 128, from the platform but is expected as 0 here.
std::int16_t ValueOf(const Text& path) { return AttributeValue(GetFileAttributesW(Wide(path))); }

TEST(Win32CodePage932, EveryKeyNameRoundTripsWhateverTheSystemCodePage)
{
    test::ExpectKeyNamesRoundTrip(Win32TextCodec {});
}

TEST(Win32CodePage932, ConvertsLikeTheNativeBuild)
{
    const Win32TextCodec codec;
    test::ExpectEncodeCases(codec);
    test::ExpectDecodeCases(codec);
    test::ExpectLeadBytes(codec);
}

TEST(Win32Scan, ListingAndAttributeRulesOnRealFiles)
{
    TempFolder folder;
    folder.Add(u"sea.jpg", "x", FILE_ATTRIBUTE_ARCHIVE);
    folder.Add(u"Moon.bmp", "x", FILE_ATTRIBUTE_NORMAL);
    folder.Add(u"cat.gif", "x", FILE_ATTRIBUTE_READONLY);
    folder.Add(u"dog.gif", "x", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    folder.Add(u"hidden.wmf", "x", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    folder.Add(u"写真😀.jpg", "x", FILE_ATTRIBUTE_ARCHIVE);
    folder.Add(u"notes.txt");
    ASSERT_TRUE(CreateDirectoryW(Wide(folder.File(u"sub.jpg")), nullptr));

    // What this platform makes of the attribute calls (Wine 8 and 10 keep
    // the archive bit on every file).
    const std::int16_t moon = ValueOf(folder.File(u"Moon.bmp"));
    // The value is read back rather than assumed, since it decides further down whether cat.gif
    // belongs in the expected list.
    const std::int16_t cat = ValueOf(folder.File(u"cat.gif"));
    ASSERT_TRUE(moon == 0 || moon == 32) << moon;
    ASSERT_TRUE(cat == 1 || cat == 33) << cat;
    ASSERT_EQ(ValueOf(folder.File(u"dog.gif")), 33);
    ASSERT_EQ(ValueOf(folder.File(u"hidden.wmf")), 34);

    Win32FileSystem files;
    // All four kinds are on, so what is left out falls to the other rules: notes.txt by its
    // extension, sub.jpg as a folder, and hidden.wmf and dog.gif by their attribute values 34 and
    // 33.
    const ImageList list = BuildImageList(files, ScanOf(folder.Path(), { 1, 1, 1, 1 }));
    Names expected = { folder.File(u"Moon.bmp"), folder.File(u"sea.jpg"), folder.File(u"写真😀.jpg") };
    // Read-only alone, 1, leaves a picture in the list, while read-only with archive, 33, takes it
    // out. Where the platform keeps the archive bit, cat.gif therefore drops out just as dog.gif
    // does.
    if (cat == 1)
        expected.push_back(folder.File(u"cat.gif"));
    // Only the expected names are sorted, so the comparison also checks that BuildImageList
    // returns its paths in this order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(list.Paths(), expected);

    // Hidden entries and folders only when asked for, "." and ".." with the folders.
    auto names = [&](std::int16_t attribute) {
        Names out;
        PatternListing listing(files, folder.File(u"*.*"), attribute);
        // An empty name marks the end of the listing; a real entry has at least one character.
        for (Text name = listing.NextName(); !name.empty(); name = listing.NextName())
            out.push_back(name);
        std::sort(out.begin(), out.end());
        return out;
    };
    // With 0, read-only and archive files are still listed. dog.gif shows that the rule which
    // keeps it out of the picture list belongs to BuildImageList and not to the listing.
    const Names plain = names(0);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), u"hidden.wmf"), 0);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), u"sub.jpg"), 0);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), u"dog.gif"), 1);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), u"cat.gif"), 1);
    // 2 is the hidden bit. It adds hidden files to the plain ones.
    const Names hiddenToo = names(2);
    EXPECT_EQ(std::count(hiddenToo.begin(), hiddenToo.end(), u"hidden.wmf"), 1);
    // 16 is the folder bit. It does not bring in hidden files, as the last check shows.
    const Names foldersToo = names(16);
    for (const char16_t* name : { u".", u"..", u"sub.jpg" })
        EXPECT_EQ(std::count(foldersToo.begin(), foldersToo.end(), Text(name)), 1)
            << ::testing::PrintToString(Text(name));
    EXPECT_EQ(std::count(foldersToo.begin(), foldersToo.end(), u"hidden.wmf"), 0);
}

TEST(Win32Scan, ManyAttributesAtOnceAreEachFilesOwn)
{
    // Enough paths to be looked at side by side, with files of three
    // attribute values, a folder and paths that are not there in between.
    TempFolder folder;
    const DWORD kinds[3] = { FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN };
    std::vector<Text> paths;
    for (int i = 0; i < 700; ++i) {
        wchar_t name[32];
        wsprintfW(name, L"f%03d.jpg", i);
        const Text file = reinterpret_cast<const char16_t*>(name);
        // Every seventh path, for i = 3, 10, up to 696, is never created. That makes 100 of the
        // 700, the count checked at the end.
        if (i % 7 == 3) {
            paths.push_back(folder.File(u"missing-" + file));
            continue;
        }
        if (i == 500)
            ASSERT_TRUE(CreateDirectoryW(Wide(folder.File(file)), nullptr));
        else
            folder.Add(file, "x", kinds[i % 3]);
        paths.push_back(folder.File(file));
    }
    Win32FileSystem files;
    // The answers must come back in the order of the paths, one for each, with an empty optional
    // for a path that has no attributes.
    const std::vector<std::optional<std::uint32_t>> together = files.AttributesOf(paths);
    ASSERT_EQ(together.size(), paths.size());
    int missing = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // A single call for each path is the yardstick. Neighbouring files have different
        // attributes, so an answer stored at the wrong index shows up as a mismatch.
        const DWORD own = GetFileAttributesW(Wide(paths[i]));
        if (own == INVALID_FILE_ATTRIBUTES) {
            EXPECT_FALSE(together[i]) << ::testing::PrintToString(paths[i]);
            ++missing;
        } else {
            EXPECT_EQ(together[i], std::optional<std::uint32_t>(own)) << ::testing::PrintToString(paths[i]);
        }
    }
    // Guards the loop itself: if no path were missing, the branch for empty answers would never
    // have been tried.
    EXPECT_EQ(missing, 100);
    EXPECT_TRUE(files.AttributesOf({}).empty());
}

TEST(Win32Scan, FolderExists)
{
    TempFolder folder;
    folder.Add(u"a.jpg");
    ASSERT_TRUE(CreateDirectoryW(Wide(folder.File(u"empty")), nullptr));
    Win32FileSystem files;
    EXPECT_TRUE(FolderExists(files, folder.Path()));
    // A backslash and spaces after the folder's name do not keep it from being found.
    EXPECT_TRUE(FolderExists(files, folder.Path() + u"\\  "));
    EXPECT_TRUE(FolderExists(files, folder.File(u"empty")));
    EXPECT_FALSE(FolderExists(files, folder.File(u"a.jpg")));
    EXPECT_FALSE(FolderExists(files, folder.File(u"missing")));

    const DWORD drives = GetLogicalDrives();
    // Looks for a free drive letter from Z down: bit 0 of the mask is A and bit 25 is Z. With Z in
    // use and Y free the loop stops at 24, which gives "Y:\Pictures". It goes no lower than C,
    // number 2.
    int unused = 25;
    while (unused > 2 && (drives & (1u << unused)))
        --unused;
    const Text noDrive = Text(1, static_cast<char16_t>(u'A' + unused)) + u":\\Pictures";
    EXPECT_FALSE(FolderExists(files, noDrive)) << ::testing::PrintToString(noDrive);
}

TEST(Win32Scan, DriveRootPatternsWithTwoBackslashesWork)
{
    TempFolder folder;
    folder.Add(u"a.jpg");
    Win32FileSystem files;
    // A drive root such as "C:\" already ends in a backslash. The folder is given one here too, so
    // that joining the file name adds a second.
    const ImageList list = BuildImageList(files, ScanOf(folder.Path() + u"\\", { 0, 0, 1, 0 }));
    ASSERT_EQ(list.Count(), 1u);
    // Both backslashes stay in the listed path; they are not folded into one. The next check shows
    // that the platform still finds the file under it.
    EXPECT_EQ(list[0], folder.Path() + u"\\\\a.jpg");
    EXPECT_NE(GetFileAttributesW(Wide(list[0])), INVALID_FILE_ATTRIBUTES);
}

TEST(Win32Scan, AFailedAttributeQueryCarriesThePlatformsOwnError)
{
    // A path over 260 characters or a denied access cannot be had under
    // Wine 8, which reads such paths and lets root read everything; a missing
    // file, a missing folder and a name with a wildcard fail with errors of
    // their own; a file taken for a folder reads as a missing folder.
    TempFolder folder;
    folder.Add(u"a.jpg");
    Win32FileSystem files;
    // Shows first that a query for an existing file succeeds, so the failures below come from the
    // paths and not from the call.
    ASSERT_TRUE(files.Attributes(folder.File(u"a.jpg")).Attributes);
    struct Case {
        Text path;
        DWORD error;
    };
    const Case cases[] = {
        { folder.File(u"missing.jpg"), ERROR_FILE_NOT_FOUND },
        { folder.File(u"missing\\a.jpg"), ERROR_PATH_NOT_FOUND },
        { folder.File(u"a?.jpg"), ERROR_INVALID_NAME },
        { folder.File(u"a.jpg\\b.jpg"), ERROR_PATH_NOT_FOUND },
    };
    Win32ShellServices shell { u"Vantrel" };
    // Keyed by error code because two of the four cases share ERROR_PATH_NOT_FOUND. A plain list
    // would hold that description twice and fail the check for distinct texts.
    std::map<std::uint32_t, Text> descriptions;
    for (const Case& c : cases) {
        const AttributeQuery query = files.Attributes(c.path);
        EXPECT_FALSE(query.Attributes) << ::testing::PrintToString(c.path);
        EXPECT_EQ(query.Error.Value, c.error) << ::testing::PrintToString(c.path);
        descriptions[query.Error.Value] = shell.ErrorDescription(query.Error);
        EXPECT_FALSE(descriptions[query.Error.Value].empty()) << c.error;
    }
    std::vector<Text> texts;
    for (const auto& [code, text] : descriptions)
        texts.push_back(text);
    std::sort(texts.begin(), texts.end());
    // std::unique compares only neighbours, hence the sort. It returns the end when it has found
    // no two equal texts.
    EXPECT_EQ(std::unique(texts.begin(), texts.end()), texts.end()) << "each error reads in words of its own";
}

TEST(Win32SettingsFile, ReplacedInOneStepWithNothingLeftBeside)
{
    TempFolder folder;
    Win32FileSystem files;
    const Text ini = folder.File(u"Vantrel.ini");
    // No file is there yet, so this also covers creating one. The two writes after it cover
    // growing the file and emptying it; empty content leaves an empty file, not a missing one.
    EXPECT_EQ(files.ReplaceWholeFile(ini, "first\r\n"), FileWrite::Written);
    EXPECT_EQ(folder.Bytes(u"Vantrel.ini"), "first\r\n");
    const std::string big(300000, 'z');
    EXPECT_EQ(files.ReplaceWholeFile(ini, big), FileWrite::Written);
    EXPECT_EQ(folder.Bytes(u"Vantrel.ini"), big);
    EXPECT_EQ(files.ReplaceWholeFile(ini, ""), FileWrite::Written);
    EXPECT_EQ(folder.Bytes(u"Vantrel.ini"), "");
    EXPECT_EQ(folder.Entries(), (Names { u"Vantrel.ini" }));
}

TEST(Win32SettingsFile, ASaveKeepsTheFilesAttributes)
{
    TempFolder folder;
    Win32FileSystem files;
    const Win32TextCodec codec;
    // No per-user folder is given, so a failed save could not pass by going elsewhere.
    const SettingsPlatform platform { files, codec, folder.Path() };
    const Text ini = SettingsFilePath(platform);
    for (const DWORD attributes : { DWORD { FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE },
             DWORD { FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE } }) {
        folder.Add(u"Vantrel.ini", "[Section]\r\nkeep=1\r\n", attributes);
        // A precondition: if the platform changed the attributes here, the comparison after the
        // save would say nothing about the save.
        ASSERT_EQ(GetFileAttributesW(Wide(ini)), attributes) << "the attributes could not be given";

        ASSERT_TRUE(WriteSettings(platform,
            { .ImageKinds = { 1, 1, 1, 1 },
                .ImageFolder = u"C:\\写真",
                .SizeMode = 1,
                .IntervalSeconds = 30,
                .UseSample = 1 }));
        // A file newly made to replace the old one would begin with attributes of its own, so the
        // old ones have to be carried over.
        EXPECT_EQ(GetFileAttributesW(Wide(ini)), attributes);
        // The line that was there stays first in its section, and the new keys follow it as code
        // page 932 bytes.
        EXPECT_TRUE(folder.Bytes(u"Vantrel.ini")
                .starts_with(
                    test::SettingsFileBuilder().Section().Line("keep=1").Bytes() + "\x89\xE6\x91\x9C")); // 画像
        EXPECT_EQ(folder.Entries(), (Names { u"Vantrel.ini" }));
    }
}

TEST(Win32SettingsFile, AFileWithNoRoomForANewOneBesideItIsWrittenInPlace)
{
    // A name so long that no longer name fits beside it: no new file can be
    // made next to this one, whoever runs the test, while the file itself
    // can be written, as a writable file in a folder the user may not write
    // to.
    TempFolder folder;
    // The name has 250 characters. With ".1-0.tmp" it would have 258, over the 255 that a single
    // name may have.
    const Text name = Text(246, u'n') + u".ini";
    folder.Add(name, "[Section]\r\nkeep=1\r\n", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    const HANDLE longer
        = CreateFileW(Wide(folder.File(name + u".1-0.tmp")), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_EQ(longer, INVALID_HANDLE_VALUE) << "a new file beside it could still be made";

    Win32FileSystem files;
    const Win32TextCodec codec;
    // The value is written just as given, with its leading space, so "keep=1" becomes "keep= 2".
    // The second key is not in the file yet and is added to the section.
    const ProfileEntry entries[] = { { u"keep", u" 2" }, { u"画像のｲﾝﾀｰﾊﾞﾙ", u" 45" } };
    ASSERT_TRUE(WriteIniValues({ files, codec }, u"Section", entries, folder.File(name)));
    EXPECT_EQ(folder.Bytes(name),
        test::SettingsFileBuilder().Section().Line("keep= 2").Number(test::SettingsKey::IntervalSeconds, 45).Bytes());
    EXPECT_EQ(GetFileAttributesW(Wide(folder.File(name))), DWORD { FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE });
    EXPECT_EQ(folder.Entries(), (Names { name }));

    // Shorter content leaves nothing of the longer one behind.
    ASSERT_EQ(files.ReplaceWholeFile(folder.File(name), "[Section]\r\n"), FileWrite::Written);
    EXPECT_EQ(folder.Bytes(name), "[Section]\r\n");

    // With no file there, nothing can be written at all.
    const Text missing = Text(246, u'm') + u".ini";
    // The answer is Failed and not Denied: the name's length stops the new file, not a lack of
    // rights.
    EXPECT_EQ(files.ReplaceWholeFile(folder.File(missing), "[Section]\r\n"), FileWrite::Failed);
    EXPECT_EQ(folder.Entries(), (Names { name }));
}

TEST(Win32SettingsFile, AFileThatCannotBeReplacedStaysAsItWas)
{
    TempFolder folder;
    Win32FileSystem files;
    const Win32TextCodec codec;
    const SettingsPlatform platform { files, codec, folder.Path() };
    const Settings values {
        .ImageKinds = { 1, 1, 1, 1 }, .ImageFolder = u"C:\\写真", .SizeMode = 1, .IntervalSeconds = 30, .UseSample = 1
    };

    // A read-only settings file.
    folder.Add(u"Vantrel.ini", "[Section]\r\nkeep=1\r\n", FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(WriteSettings(platform, values));
    // The write of a single value reports failure as 0.
    EXPECT_EQ(WriteIniValue(platform.Profile(), u"Section", u"keep", u" 2", SettingsFilePath(platform)), 0);
    EXPECT_EQ(folder.Bytes(u"Vantrel.ini"), "[Section]\r\nkeep=1\r\n");
    // An attempt that fails must not leave a temporary file either.
    EXPECT_EQ(folder.Entries(), (Names { u"Vantrel.ini" }));

    // A folder where the file should be.
    TempFolder other;
    // The folder takes the settings file's name, so there is a path but no file to read or
    // replace.
    ASSERT_TRUE(CreateDirectoryW(Wide(other.File(u"Vantrel.ini")), nullptr));
    EXPECT_FALSE(WriteSettings({ files, codec, other.Path() }, values));
    EXPECT_EQ(other.Entries(), (Names { u"Vantrel.ini" }));

    // A program folder that does not exist.
    EXPECT_FALSE(WriteSettings({ files, codec, other.File(u"gone") }, values));
}

TEST(Win32SettingsFile, SavedSettingsLoadBack)
{
    TempFolder program;
    TempFolder pictures;
    // The files are added out of order so that the sorted order of the loaded list is put to the
    // test.
    pictures.Add(u"b.jpg");
    pictures.Add(u"a.bmp");
    pictures.Add(u"c.gif");
    Win32FileSystem files;
    const Win32TextCodec codec;
    const SettingsPlatform platform { files, codec, program.Path() };
    // The section name is in small letters and the size mode has an old value. The save must find
    // the section whatever its case and change that line where it stands, not append a second
    // section or key.
    program.Add(u"Vantrel.ini",
        test::SettingsFileBuilder().Line("; mine").Section("section").Value(test::SettingsKey::SizeMode, "9").Bytes());

    ASSERT_TRUE(WriteSettings(platform,
        { .ImageKinds = { 1, 0, 1, 0 },
            .ImageFolder = pictures.Path(),
            .SizeMode = 0,
            .IntervalSeconds = 45,
            .UseSample = 0 }));
    const std::string bytes = program.Bytes(u"Vantrel.ini");
    EXPECT_TRUE(bytes.starts_with(
        test::SettingsFileBuilder().Line("; mine").Section("section").Number(test::SettingsKey::SizeMode, 0).Bytes()));
    // Keys the file did not have are added with a space after the equals sign, and loading has to
    // read 45 from " 45".
    EXPECT_NE(bytes.find(test::KeyBytes(test::SettingsKey::IntervalSeconds) + "= 45\r\n"), std::string::npos);

    const LoadedSettings loaded = LoadSettings(platform);
    EXPECT_EQ(loaded.Values.ImageFolder, pictures.Path());
    EXPECT_EQ(loaded.Values.ImageKinds, (std::array<std::int16_t, 4> { 1, 0, 1, 0 }));
    EXPECT_EQ(loaded.Values.SizeMode, 0);
    EXPECT_EQ(loaded.Values.IntervalSeconds, 45);
    EXPECT_EQ(loaded.Values.UseSample, 0);
    // c.gif is missing because its kind is off.
    EXPECT_EQ(loaded.Images.Paths(), (Names { pictures.File(u"a.bmp"), pictures.File(u"b.jpg") }));
    // The ball's colours are no longer the load's but the saver's own table.
    EXPECT_EQ(BallPalette[1].Blue, test::ExpectedBallColours[1].Blue);
}

TEST(Win32SettingsFile, ReadingDistinguishesMissingFromUnreadable)
{
    TempFolder folder;
    Win32FileSystem files;
    std::string content;
    EXPECT_EQ(files.ReadWholeFile(folder.File(u"none.ini"), content), FileRead::Missing);
    // A missing folder on the way counts as a missing file as well.
    EXPECT_EQ(files.ReadWholeFile(folder.File(u"no\\such.ini"), content), FileRead::Missing);
    ASSERT_TRUE(CreateDirectoryW(Wide(folder.File(u"dir.ini")), nullptr));
    // Something is there but cannot be read as a file, and that must not pass for a missing
    // settings file.
    EXPECT_EQ(files.ReadWholeFile(folder.File(u"dir.ini"), content), FileRead::Failed);
}

TEST(Win32SettingsFile, ProgramFolderHoldsTheProgram)
{
    wchar_t module[MAX_PATH] {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    const Text path = reinterpret_cast<const char16_t*>(module);
    const Text folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    // The cut keeps the backslash: for "C:\t\a.exe" it yields "\a.exe", so the folder must be
    // "C:\t" with no backslash at its end.
    EXPECT_EQ(folder + path.substr(path.find_last_of(u'\\')), path);
}

TEST(Win32SettingsFile, AWriteTellsLackOfRightsFromOtherFailures)
{
    TempFolder folder;
    Win32FileSystem files;

    // A read-only file in a folder that takes new files: kept as it is, with
    // the system's reason, and no lack of rights that a save would turn
    // elsewhere for.
    folder.Add(u"read-only.ini", "[Section]\r\n", FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(files.ReplaceWholeFile(folder.File(u"read-only.ini"), "new\r\n"), FileWrite::Failed);
    // Read straight after the write, since any later system call, such as those in Bytes, may
    // replace the thread's last error.
    EXPECT_EQ(GetLastError(), DWORD { ERROR_ACCESS_DENIED });
    EXPECT_EQ(folder.Bytes(u"read-only.ini"), "[Section]\r\n");

    // A folder where the file should be, and a folder that is not there.
    ASSERT_TRUE(CreateDirectoryW(Wide(folder.File(u"dir.ini")), nullptr));
    EXPECT_EQ(files.ReplaceWholeFile(folder.File(u"dir.ini"), "new\r\n"), FileWrite::Failed);
    EXPECT_EQ(GetLastError(), DWORD { ERROR_ACCESS_DENIED });
    EXPECT_EQ(files.ReplaceWholeFile(folder.File(u"gone\\Vantrel.ini"), "new\r\n"), FileWrite::Failed);
    // Also shows that none of the three attempts left a temporary file or made the missing folder.
    EXPECT_EQ(folder.Entries(), (Names { u"dir.ini", u"read-only.ini" }));

    // A file another program holds open without sharing it: no lack of
    // rights, so the save stays with this file and can be tried again. (In
    // its own folder: Wine 8's ReplaceFileW leaves a file of its own beside
    // it.)
    TempFolder other;
    other.Add(u"held.ini", "[Section]\r\n");
    // A share mode of 0 refuses every other open of the file until the handle is closed.
    const HANDLE held = CreateFileW(Wide(other.File(u"held.ini")), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(files.ReplaceWholeFile(other.File(u"held.ini"), "new\r\n"), FileWrite::Failed);
    EXPECT_EQ(GetLastError(), DWORD { ERROR_SHARING_VIOLATION });
    // Closed only after the error has been checked, and before Bytes, which could not open the
    // file while it is held.
    CloseHandle(held);
    EXPECT_EQ(other.Bytes(u"held.ini"), "[Section]\r\n");
}

TEST(Win32SettingsFile, AFolderThatTakesNoNewFileIsALackOfRightsWhereTheFileCannotBeWrittenEither)
{
    TempFolder folder;
    folder.Add(u"read-only.ini", "[Section]\r\n", FILE_ATTRIBUTE_READONLY);
    folder.Add(u"writable.ini", "[Section]\r\n");
    // Both files must exist by now, as the folder takes none afterwards. Being declared after
    // folder, this object is destroyed first, before the folder's clean-up runs.
    const e2e::ImmutablePath immutable(Wide(folder.Path()));
    if (!immutable.Set())
        GTEST_SKIP() << "chattr +i did not make the folder refuse new files here";
    Win32FileSystem files;
    // Denied needs both ways to be closed: no new file can be made in the folder, and the file
    // itself cannot be opened for writing. The missing file below has nothing to open in place, so
    // it is denied too.
    EXPECT_EQ(files.ReplaceWholeFile(folder.File(u"read-only.ini"), "new\r\n"), FileWrite::Denied);
    EXPECT_EQ(GetLastError(), DWORD { ERROR_ACCESS_DENIED });
    EXPECT_EQ(files.ReplaceWholeFile(folder.File(u"missing.ini"), "new\r\n"), FileWrite::Denied);
    EXPECT_EQ(GetLastError(), DWORD { ERROR_ACCESS_DENIED });
    // A file that may be written is written where it is.
    EXPECT_EQ(files.ReplaceWholeFile(folder.File(u"writable.ini"), "new\r\n"), FileWrite::Written);
    EXPECT_EQ(folder.Bytes(u"read-only.ini"), "[Section]\r\n");
    EXPECT_EQ(folder.Bytes(u"writable.ini"), "new\r\n");
    EXPECT_EQ(folder.Entries(), (Names { u"read-only.ini", u"writable.ini" }));
}

TEST(Win32SettingsFile, CreateFolderMakesOneFolderInAnExistingOne)
{
    TempFolder folder;
    Win32FileSystem files;
    EXPECT_TRUE(files.CreateFolder(folder.File(u"Vantrel")));
    EXPECT_EQ(GetFileAttributesW(Wide(folder.File(u"Vantrel"))) & FILE_ATTRIBUTE_DIRECTORY,
        DWORD { FILE_ATTRIBUTE_DIRECTORY });
    // A repeated call succeeds, so a caller need not check for the folder first.
    EXPECT_TRUE(files.CreateFolder(folder.File(u"Vantrel"))) << "a folder already there";
    folder.Add(u"file");
    EXPECT_FALSE(files.CreateFolder(folder.File(u"file"))) << "a file where the folder should be";
    EXPECT_FALSE(files.CreateFolder(folder.File(u"gone\\Vantrel"))) << "no parent folder";
    EXPECT_EQ(folder.Entries(), (Names { u"Vantrel", u"file" }));
}

TEST(Win32SettingsFile, TheUsersDataFolderIsTheRoamingApplicationDataFolder)
{
    const Text folder = RoamingAppDataFolder();
    ASSERT_FALSE(folder.empty());
    // Callers add "\\Vantrel\\Vantrel.ini" themselves, so a backslash at the end would be doubled.
    EXPECT_NE(folder.back(), u'\\');
    const DWORD attributes = GetFileAttributesW(Wide(folder));
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
    // The environment of a user's process names the same folder.
    wchar_t environment[MAX_PATH] {};
    ASSERT_NE(GetEnvironmentVariableW(L"APPDATA", environment, MAX_PATH), 0u);
    // Compared without regard to case, because the two sources may spell the same folder
    // differently; -1 means that the strings end at their null.
    EXPECT_EQ(CompareStringOrdinal(Wide(folder), -1, environment, -1, TRUE), CSTR_EQUAL);

    // The program's platform for the settings names both folders.
    Win32FileSystem files;
    const Win32TextCodec codec;
    const SettingsPlatform platform = ProgramSettingsPlatform(files, codec);
    EXPECT_EQ(platform.ProgramFolder, ProgramFolder());
    EXPECT_EQ(UserSettingsPath(platform), folder + u"\\Vantrel\\Vantrel.ini");
}

// What the save tests of the per-user fallback write.
const Settings SavedValues {
    .ImageKinds = { 1, 0, 1, 0 }, .ImageFolder = u"C:\\写真", .SizeMode = 0, .IntervalSeconds = 45, .UseSample = 0
};

TEST(Win32SettingsFile, ASaveTheProgramFolderRefusesGoesToThePerUserFile)
{
    // The per-user folder's name lies outside code page 932.
    TempFolder program;
    TempFolder data;
    const Text userData = data.File(u"사용자 \U0001F600");
    // The user's data folder itself has to exist, since CreateFolder makes one level only. The
    // folder Vantrel inside it is left for the save to make.
    ASSERT_TRUE(CreateDirectoryW(Wide(userData), nullptr));
    Win32FileSystem files;
    const Win32TextCodec codec;
    const SettingsPlatform platform { files, codec, program.Path(), userData };
    const Text user = userData + u"\\Vantrel\\Vantrel.ini";

    // A UTF-16 file that the user may not write, with a line of its own, in
    // a folder that takes no new file.
    const std::string beside = std::string("\xFF\xFE[\0S\0e\0c\0t\0i\0o\0n\0]\0\r\0\n\0k\0=\0001\0\r\0\n\0", 34);
    program.Add(u"Vantrel.ini", beside, FILE_ATTRIBUTE_READONLY);
    const e2e::ImmutablePath immutable(Wide(program.Path()));
    if (!immutable.Set())
        GTEST_SKIP() << "chattr +i did not make the program's folder refuse new files here";
    // Before the save there is no per-user file, so the path is the one beside the program. After
    // the save the same call on the same platform gives the per-user file, and loading follows it.
    EXPECT_EQ(SettingsFilePath(platform), program.File(u"Vantrel.ini"));
    const SettingsSave save = WriteSettings(platform, SavedValues);
    ASSERT_TRUE(save.Saved);
    EXPECT_EQ(save.File, user);
    EXPECT_EQ(program.Bytes(u"Vantrel.ini"), beside);
    EXPECT_EQ(program.Entries(), (Names { u"Vantrel.ini" }));

    std::string written;
    ASSERT_EQ(files.ReadWholeFile(user, written), FileRead::Read);
    EXPECT_TRUE(written.starts_with(beside)) << "the file beside the program's lines, in UTF-16";
    EXPECT_EQ(SettingsFilePath(platform), user);
    const LoadedSettings loaded = LoadSettings(platform);
    EXPECT_EQ(loaded.Values.IntervalSeconds, 45);
    EXPECT_EQ(loaded.Values.ImageKinds, (std::array<std::int16_t, 4> { 1, 0, 1, 0 }));
    // The user's own line came along with the copied text and can be read from the per-user file.
    EXPECT_EQ(ReadIniValue(platform.Profile(), u"Section", u"k", user), u"1");
}

TEST(Win32SettingsFile, AReadOnlyFileInAFolderThatTakesNewFilesIsKeptAndNoPerUserFileIsMade)
{
    TempFolder program;
    TempFolder data;
    Win32FileSystem files;
    const Win32TextCodec codec;
    const SettingsPlatform platform { files, codec, program.Path(), data.Path() };
    program.Add(u"Vantrel.ini", "[Section]\r\nk=1\r\n", FILE_ATTRIBUTE_READONLY);
    // The folder takes new files, so the read-only file makes the write Failed and not Denied.
    // Only Denied turns a save to the per-user file, although a folder for it is given here.
    const SettingsSave save = WriteSettings(platform, SavedValues);
    EXPECT_FALSE(save.Saved);
    // The save must leave the write's error as the last one, or the message would give another
    // reason.
    EXPECT_EQ(GetLastError(), DWORD { ERROR_ACCESS_DENIED }) << "the reason the message gives";
    EXPECT_EQ(save.File, program.File(u"Vantrel.ini"));
    // Empty because no per-user file was tried.
    EXPECT_EQ(save.UserFile, u"");
    EXPECT_EQ(program.Bytes(u"Vantrel.ini"), "[Section]\r\nk=1\r\n");
    EXPECT_EQ(program.Entries(), (Names { u"Vantrel.ini" }));
    EXPECT_EQ(data.Entries(), Names {}) << "no per-user folder";
}

TEST(Win32SettingsFile, AFileWhereThePerUserFolderGoesIsNamed)
{
    TempFolder program;
    TempFolder data;
    Win32FileSystem files;
    const Win32TextCodec codec;
    const SettingsPlatform platform { files, codec, program.Path(), data.Path() };
    // A file has the name that the per-user folder needs, so that folder cannot be made.
    data.Add(u"Vantrel", "a file");
    const e2e::ImmutablePath immutable(Wide(program.Path()));
    if (!immutable.Set())
        GTEST_SKIP() << "chattr +i did not make the program's folder refuse new files here";
    // The program's folder is empty and takes no file, so the first write is denied and the save
    // turns to the per-user file, where it fails too.
    const SettingsSave save = WriteSettings(platform, SavedValues);
    EXPECT_FALSE(save.Saved);
    // The result names the path that was tried and, separately, the file in its way, so that a
    // message can point to it.
    EXPECT_EQ(save.UserFile, data.File(u"Vantrel\\Vantrel.ini"));
    EXPECT_EQ(save.FileInPlaceOfUserFolder, data.File(u"Vantrel"));
    EXPECT_EQ(data.Bytes(u"Vantrel"), "a file");
}

}
}
