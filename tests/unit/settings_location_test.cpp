// Which settings file is in use and which one a save writes: the file beside
// the program, or the per-user file when that is there or when the user may
// write neither the program's folder nor the file beside the program.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "settings/settings_file.h"
#include "settings/stored_folder.h"
#include "support/iconv_text_codec.h"
#include "support/memory_file_system.h"
#include "support/profile_cases.h"

namespace vantrel {
namespace {

const Text Program = u"C:\\Windows\\System32";
const Text BesideProgram = u"C:\\Windows\\System32\\Vantrel.ini";
const Text UserData = u"C:\\Users\\Émile\\AppData\\Roaming";
const Text UserFolder = u"C:\\Users\\Émile\\AppData\\Roaming\\Vantrel";
const Text UserFile = u"C:\\Users\\Émile\\AppData\\Roaming\\Vantrel\\Vantrel.ini";

const Settings Values {
    .ImageKinds = { 1, 0, 1, 0 }, .ImageFolder = u"C:\\写真", .SizeMode = 0, .IntervalSeconds = 45, .UseSample = 0
};

// The eight keys of Values, code page 932, in the writer's order.
std::string SavedKeys(const IconvTextCodec& codec)
{
    std::string bytes;
    for (const char16_t* line : { u"画像のﾌｫﾙﾀﾞ=C:\\写真", u"画像種類_0= 1", u"画像種類_1= 0", u"画像種類_2= 1",
             u"画像種類_3= 0", u"画像のｻｲｽﾞ= 0", u"画像のｲﾝﾀｰﾊﾞﾙ= 45", u"ｻﾝﾌﾟﾙ画像有無= 0" })
        bytes += codec.ToCodePage932(line) + "\r\n";
    return bytes;
}

// A file with a comment, a line of its own in the section and another
// section after it; the saved keys go to the end of its section.
const std::string BesideBefore = "; mine\r\n[Section]\r\nextra=1\r\n[Other]\r\nx=y\r\n";
const std::string UserBefore = "[Section]\r\nuser=1\r\n";
std::string BesideAfter(const IconvTextCodec& codec)
{
    return "; mine\r\n[Section]\r\nextra=1\r\n" + SavedKeys(codec) + "[Other]\r\nx=y\r\n";
}
std::string UserAfter(const IconvTextCodec& codec) { return UserBefore + SavedKeys(codec); }
std::string NewFile(const IconvTextCodec& codec) { return "[Section]\r\n" + SavedKeys(codec); }

enum class BesideFile {
    Present,            // a file the user may write, in a folder the user may write to
    Missing,            // none, in a folder the user may write to
    Unwritable,         // a file the user may not write (read-only, say), in a folder the user may write to
    InUnwritableFolder, // a file the user may write, in a folder the user may not write to
    UnwritableInUnwritableFolder,
    MissingInUnwritableFolder,
    FailingOtherwise, // a file whose write fails for another reason than rights
};

enum class UserWrite {
    Works,
    DataFolderRefuses, // no folder can be made in the user's data folder
    FolderRefuses,     // the per-user folder is there but takes no new file
    FolderIsAFile,     // a file stands where the per-user folder is to be made
    FileRefuses,       // the per-user file is there but may not be written
};

enum class Which { Beside, User, None };

struct LocationCase {
    const char* name;
    bool userFilePresent;
    BesideFile beside;
    UserWrite user;
    Which inUse;
    Which written;          // None: not saved
    bool bothNamed = false; // a failure names the per-user file too
};

const LocationCase Cases[] = {
    { "writable program folder", false, BesideFile::Present, UserWrite::Works, Which::Beside, Which::Beside },
    { "writable program folder, no file yet", false, BesideFile::Missing, UserWrite::Works, Which::Beside,
        Which::Beside },
    { "writable file in an unwritable folder", false, BesideFile::InUnwritableFolder, UserWrite::Works, Which::Beside,
        Which::Beside },
    // A file made read-only in a folder the user may write to is kept as
    // it is, and no per-user file is made.
    { "unwritable file in a writable folder", false, BesideFile::Unwritable, UserWrite::Works, Which::Beside,
        Which::None },
    { "unwritable file in an unwritable folder", false, BesideFile::UnwritableInUnwritableFolder, UserWrite::Works,
        Which::Beside, Which::User },
    { "no file, unwritable folder", false, BesideFile::MissingInUnwritableFolder, UserWrite::Works, Which::Beside,
        Which::User },
    { "unwritable file in an unwritable folder, per-user folder there", false, BesideFile::UnwritableInUnwritableFolder,
        UserWrite::FolderRefuses, Which::Beside, Which::None, true },
    { "unwritable file in an unwritable folder, no per-user folder can be made", false,
        BesideFile::UnwritableInUnwritableFolder, UserWrite::DataFolderRefuses, Which::Beside, Which::None, true },
    { "unwritable file in an unwritable folder, a file where the per-user folder goes", false,
        BesideFile::UnwritableInUnwritableFolder, UserWrite::FolderIsAFile, Which::Beside, Which::None, true },
    { "no file, unwritable folder, no per-user folder can be made", false, BesideFile::MissingInUnwritableFolder,
        UserWrite::DataFolderRefuses, Which::Beside, Which::None, true },
    { "no file, unwritable folder, a file where the per-user folder goes", false, BesideFile::MissingInUnwritableFolder,
        UserWrite::FolderIsAFile, Which::Beside, Which::None, true },
    { "other failure beside the program", false, BesideFile::FailingOtherwise, UserWrite::Works, Which::Beside,
        Which::None },
    { "per-user file", true, BesideFile::Present, UserWrite::Works, Which::User, Which::User },
    { "per-user file, no file beside", true, BesideFile::Missing, UserWrite::Works, Which::User, Which::User },
    { "per-user file, unwritable file beside", true, BesideFile::Unwritable, UserWrite::Works, Which::User,
        Which::User },
    { "per-user file, unwritable file in an unwritable folder beside", true, BesideFile::UnwritableInUnwritableFolder,
        UserWrite::Works, Which::User, Which::User },
    { "per-user file that may not be written", true, BesideFile::Present, UserWrite::FileRefuses, Which::User,
        Which::None },
    { "per-user file that may not be written, unwritable file in an unwritable folder beside", true,
        BesideFile::UnwritableInUnwritableFolder, UserWrite::FileRefuses, Which::User, Which::None },
};

void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.name; }

class SettingsLocation : public ::testing::TestWithParam<LocationCase> {
protected:
    void Arrange(const LocationCase& c)
    {
        files.AddFolder(Program);
        files.AddFolder(UserData);
        if (c.beside != BesideFile::Missing && c.beside != BesideFile::MissingInUnwritableFolder)
            files.AddFile(BesideProgram, FileAttribute::Archive, BesideBefore);
        if (c.beside == BesideFile::Unwritable || c.beside == BesideFile::UnwritableInUnwritableFolder)
            files.DenyWrites(BesideProgram);
        if (c.beside == BesideFile::InUnwritableFolder || c.beside == BesideFile::UnwritableInUnwritableFolder
            || c.beside == BesideFile::MissingInUnwritableFolder)
            files.DenyWrites(Program);
        if (c.userFilePresent)
            files.AddFile(UserFile, FileAttribute::Archive, UserBefore);
        switch (c.user) {
        case UserWrite::Works:
            break;
        case UserWrite::DataFolderRefuses:
            files.DenyWrites(UserData);
            break;
        case UserWrite::FolderRefuses:
            files.AddFolder(UserFolder);
            files.DenyWrites(UserFolder);
            break;
        case UserWrite::FolderIsAFile:
            files.AddFile(UserFolder, FileAttribute::Archive, "not a folder");
            break;
        case UserWrite::FileRefuses:
            files.DenyWrites(UserFile);
            break;
        }
    }

    Text PathOf(Which which) const { return which == Which::User ? UserFile : BesideProgram; }

    IconvTextCodec codec;
    MemoryFileSystem files;
    SettingsPlatform platform { files, codec, Program, UserData };
};

TEST_P(SettingsLocation, FileInUseAndFileWritten)
{
    const LocationCase& c = GetParam();
    Arrange(c);
    if (c.beside == BesideFile::FailingOtherwise)
        files.failReplace = true;
    const std::optional<std::string> besideBefore = files.Content(BesideProgram);
    const std::optional<std::string> userBefore = files.Content(UserFile);

    EXPECT_EQ(SettingsFilePath(platform), PathOf(c.inUse));
    const SettingsSave save = WriteSettings(platform, Values);
    EXPECT_EQ(save.Saved, c.written != Which::None);
    EXPECT_EQ(static_cast<bool>(save), save.Saved);

    if (c.written == Which::None) {
        EXPECT_EQ(save.File, PathOf(c.inUse));
        EXPECT_EQ(save.UserFile, c.bothNamed ? UserFile : Text());
        EXPECT_EQ(save.FileInPlaceOfUserFolder, c.user == UserWrite::FolderIsAFile ? UserFolder : Text());
        EXPECT_EQ(files.Content(BesideProgram), besideBefore);
        EXPECT_EQ(files.Content(UserFile), userBefore);
        if (!c.userFilePresent && c.user != UserWrite::FolderRefuses && c.user != UserWrite::FolderIsAFile) {
            EXPECT_FALSE(files.Attributes(UserFolder).Attributes) << "no per-user folder is made";
        }
        return;
    }
    EXPECT_EQ(save.File, PathOf(c.written));
    EXPECT_EQ(save.UserFile, u"");
    EXPECT_EQ(save.FileInPlaceOfUserFolder, u"");
    if (c.written == Which::Beside) {
        EXPECT_EQ(files.Content(BesideProgram), c.beside == BesideFile::Missing ? NewFile(codec) : BesideAfter(codec));
        EXPECT_FALSE(files.Attributes(UserFolder).Attributes) << "no per-user folder is made";
    } else {
        EXPECT_EQ(files.Content(BesideProgram), besideBefore) << "the file beside the program is left alone";
        if (c.userFilePresent)
            EXPECT_EQ(files.Content(UserFile), UserAfter(codec));
        else
            EXPECT_EQ(files.Content(UserFile), besideBefore ? BesideAfter(codec) : NewFile(codec))
                << "the per-user file starts from the file beside the program";
    }
    // What was saved is what the next start reads.
    EXPECT_EQ(SettingsFilePath(platform), PathOf(c.written));
    LoadedSettings loaded = LoadSettings(platform);
    EXPECT_EQ(loaded.Values.IntervalSeconds, 45);
    EXPECT_EQ(loaded.Values.ImageKinds, (std::array<std::int16_t, 4> { 1, 0, 1, 0 }));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLocation, ::testing::ValuesIn(Cases), [](const ::testing::TestParamInfo<LocationCase>& instance) {
        std::string name;
        for (const char c : std::string(instance.param.name))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

class SettingsFiles : public ::testing::Test {
protected:
    SettingsFiles()
    {
        files.AddFolder(Program);
        files.AddFolder(UserData);
    }

    IconvTextCodec codec;
    MemoryFileSystem files;
    SettingsPlatform platform { files, codec, Program, UserData };
};

TEST_F(SettingsFiles, TheStartReadsThePerUserFileWhenItIsThere)
{
    files.AddFile(BesideProgram, FileAttribute::Archive, "[Section]\r\n" + test::IntervalKey932 + "= 10\r\n");
    LoadedSettings loaded = LoadSettings(platform);
    EXPECT_EQ(loaded.Values.IntervalSeconds, 10);

    files.AddFile(UserFile, FileAttribute::Archive, "[Section]\r\n" + test::IntervalKey932 + "= 50\r\n");
    loaded = LoadSettings(platform);
    EXPECT_EQ(loaded.Values.IntervalSeconds, 50);
}

TEST_F(SettingsFiles, AFolderWhereThePerUserFileShouldBeLeavesTheFileBesideInUse)
{
    files.AddFile(BesideProgram, FileAttribute::Archive, BesideBefore);
    files.AddFolder(UserFile);
    EXPECT_EQ(SettingsFilePath(platform), BesideProgram);
    files.DenyWrites(BesideProgram);
    files.DenyWrites(Program);
    const SettingsSave save = WriteSettings(platform, Values);
    EXPECT_FALSE(save.Saved);
    EXPECT_EQ(save.File, BesideProgram);
    EXPECT_EQ(save.UserFile, UserFile);
    EXPECT_EQ(files.Content(BesideProgram), BesideBefore);
}

TEST_F(SettingsFiles, WithoutAUsersDataFolderTheFileBesideIsTheOnlyOne)
{
    const SettingsPlatform without { files, codec, Program };
    files.AddFile(BesideProgram, FileAttribute::Archive, BesideBefore);
    files.DenyWrites(BesideProgram);
    files.DenyWrites(Program);
    EXPECT_EQ(UserSettingsPath(without), u"");
    EXPECT_EQ(SettingsFilePath(without), BesideProgram);
    const SettingsSave save = WriteSettings(without, Values);
    EXPECT_FALSE(save.Saved);
    EXPECT_EQ(save.File, BesideProgram);
    EXPECT_EQ(save.UserFile, u"");
    EXPECT_EQ(files.Content(BesideProgram), BesideBefore);
}

TEST_F(SettingsFiles, ThePerUserFileKeepsTheEncodingOfTheFileBeside)
{
    // A UTF-8 or UTF-16 file beside the program may hold a folder outside
    // code page 932, and so may the per-user file that takes over from it.
    const Text folder = u"C:\\Café 😀";
    files.AddFolder(folder);
    struct Case {
        const char* name;
        std::string beside;
        std::string savedFolderLine;
    };
    const Case cases[] = {
        { "UTF-8", "\xEF\xBB\xBF[Section]\r\n; \xE2\x98\x85\r\n",
            test::FolderKeyUtf8 + "=C:\\Caf\xC3\xA9 \xF0\x9F\x98\x80\r\n" },
        { "UTF-16 big endian", test::Utf16BigEndianFile(u"[Section]\r\n; ★\r\n"),
            test::Utf16BigEndianFile(u"画像のﾌｫﾙﾀﾞ=C:\\Café 😀\r\n").substr(2) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files = MemoryFileSystem {};
        files.AddFolder(Program);
        files.AddFolder(UserData);
        files.AddFolder(folder);
        files.AddFile(BesideProgram, FileAttribute::Archive, c.beside);
        files.DenyWrites(BesideProgram);
        files.DenyWrites(Program);
        EXPECT_EQ(CheckFolderFits(platform, folder).Outcome, FolderFit::Result::Faithful);
        ASSERT_TRUE(WriteSettings(platform,
            { .ImageKinds = { 1, 1, 1, 1 },
                .ImageFolder = folder,
                .SizeMode = 1,
                .IntervalSeconds = 30,
                .UseSample = 1 })
                .Saved);
        const std::optional<std::string> user = files.Content(UserFile);
        ASSERT_TRUE(user);
        EXPECT_TRUE(user->starts_with(c.beside + c.savedFolderLine)) << ::testing::PrintToString(*user);
        EXPECT_EQ(LoadSettings(platform).Values.ImageFolder, folder);

        // The per-user file in use is read and saved in its encoding too.
        ASSERT_TRUE(WriteSettings(platform,
            { .ImageKinds = { 1, 1, 1, 1 },
                .ImageFolder = folder,
                .SizeMode = 1,
                .IntervalSeconds = 45,
                .UseSample = 1 })
                .Saved);
        EXPECT_EQ(files.Content(BesideProgram), c.beside);
        const std::optional<std::string> again = files.Content(UserFile);
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->starts_with(c.beside + c.savedFolderLine));
        const LoadedSettings loaded = LoadSettings(platform);
        EXPECT_EQ(loaded.Values.ImageFolder, folder);
        EXPECT_EQ(loaded.Values.IntervalSeconds, 45);
    }
}

TEST_F(SettingsFiles, TheFolderCheckGoesByTheFileInUse)
{
    // Beside the program a code page 932 file, for this user a UTF-8 one.
    const Text folder = u"C:\\Café";
    files.AddFile(BesideProgram, FileAttribute::Archive, "[Section]\r\n");
    EXPECT_EQ(CheckFolderFits(platform, folder).Outcome, FolderFit::Result::CharacterNotKept);
    files.AddFile(UserFile, FileAttribute::Archive, "\xEF\xBB\xBF[Section]\r\n");
    EXPECT_EQ(CheckFolderFits(platform, folder).Outcome, FolderFit::Result::Faithful);
}

}
}
