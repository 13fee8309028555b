// The profile routines as the system's own: reads of keys and sections, and
// the group write.
#include <gtest/gtest.h>

#include <string>

#include "settings/profile.h"
#include "settings/profile_text.h"
#include "support/iconv_text_codec.h"
#include "support/memory_file_system.h"
#include "support/profile_cases.h"
#include "support/settings_file_builder.h"

namespace vantrel {
namespace {

// Runs ReadIniValue, WriteIniValue and WriteIniValues against an in-memory file system. A test
// places raw bytes at this path, calls the routines through a ProfileAccess, and compares either
// the decoded value or the exact bytes left in the file. The fixture's access is built once, so
// tests that swap in a fresh file system rely on it seeing the new content. Reads answer with
// empty text when anything is missing, and only the group write reports failure.
const Text File = u"C:\\Saver\\Vantrel.ini";

class Profile : public ::testing::Test {
protected:
    // The folder has to exist before any write, because a write into a missing folder fails. Tests
    // that replace the file system must add it again.
    Profile() { files.AddFolder(u"C:\\Saver"); }

    // Takes raw bytes rather than text, so each test decides the encoding and the line ends
    // itself.
    void Holds(std::string content) { files.AddFile(File, FileAttribute::Archive, std::move(content)); }
    Text Read(TextView section, TextView key) { return ReadIniValue(access, section, key, File); }
    // The fallback text makes an absent file show up as an ordinary mismatch instead of an access
    // to an empty optional.
    std::string Bytes() { return files.Content(File).value_or("<missing>"); }

    IconvTextCodec codec;
    MemoryFileSystem files;
    // Declared last because members are initialised in order and this one is built from the two
    // above.
    ProfileAccess access { files, codec };
};

TEST_F(Profile, ReadingConventions)
{
    // The same key also stands in another section, and the section name comes twice, so a search
    // that ignored section limits would return a wrong value.
    Holds("; a comment\r\n"
          "top=outside\r\n"
          "[Other]\r\n"
          "size=other\r\n"
          "[ section ]\r\n"
          "Size= 30\r\n"
          "  padded\t=\t  a value  \t\r\n"
          "dq=\"quoted\"\r\n"
          "sq='quoted'\r\n"
          "blanks=  \"  kept inside  \"  \r\n"
          "mixed=\"half'\r\n"
          "lone=\"\r\n"
          "emptyq=\"\"\r\n"
          "eq=a=b\r\n"
          "empty=\r\n"
          "size=second\r\n"
          "bare\r\n"
          "\x89\xE6\x91\x9C=kanji\r\n"
          "[SECTION]\r\n"
          "late=in a second copy\r\n");
    struct Case {
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
    };
    // Blanks go first, then one matching pair of quotation marks, so blanks inside the marks stay.
    // A single mark has no partner and is kept. An absent key, an absent section and an empty
    // value all read as empty text.
    const Case cases[] = {
        { u"Section", u"Size", u"30" },        // section name: case and blanks do not count
        { u"SECTION", u"size", u"30" },        // nor key case; the first key wins
        { u"section", u"PADDED", u"a value" }, // blanks around key and value go
        { u"Section", u"dq", u"quoted" },
        { u"Section", u"sq", u"quoted" },
        { u"Section", u"blanks", u"  kept inside  " },
        { u"Section", u"mixed", u"\"half'" }, // no matching pair: kept
        { u"Section", u"lone", u"\"" },
        { u"Section", u"emptyq", u"" },
        { u"Section", u"eq", u"a=b" }, // the first = splits
        { u"Section", u"empty", u"" },
        { u"Section", u"bare", u"" },
        { u"Section", u"画像", u"kanji" },
        { u"Section", u"top", u"" },  // text before any section belongs to none
        { u"Section", u"late", u"" }, // only the first matching section counts
        { u"Section", u"missing", u"" },
        { u"Other", u"size", u"other" },
        { u"Missing", u"size", u"" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.section, c.key), Text(c.value)) << ::testing::PrintToString(Text(c.key));
}

TEST_F(Profile, MissingOrUnreadableFileReadsEmpty)
{
    EXPECT_EQ(Read(u"Section", u"Size"), u"");
    Holds("[Section]\r\nSize=1\r\n");
    // The content is still there, but reading it fails; the caller gets empty text, just as for a
    // missing file.
    files.failRead = true;
    EXPECT_EQ(Read(u"Section", u"Size"), u"");
}

TEST_F(Profile, LineEndsOfEveryKindRead)
{
    // Covers LF, CRLF, a mix of both, CR alone, LF CR and CR CR LF. The last two may yield empty
    // lines between entries, which must not end the section. The first content also leaves its
    // last line without a line end.
    for (const char* content : { "[Section]\nSize=7\nNext=8", "[Section]\r\nSize=7\r\nNext=8\r\n",
             "[Section]\nSize=7\r\nNext=8\n", "[Section]\rSize=7\rNext=8\r", "[Section]\n\rSize=7\n\rNext=8\n\r",
             "[Section]\r\r\nSize=7\r\r\nNext=8\r\r\n" }) {
        files = MemoryFileSystem {};
        files.AddFolder(u"C:\\Saver");
        Holds(content);
        EXPECT_EQ(Read(u"Section", u"Size"), u"7") << content;
        EXPECT_EQ(Read(u"Section", u"Next"), u"8") << content;
    }
}

TEST_F(Profile, TrailBytesAreNotCaseFolded)
{
    // "ア" is 83 41 and "ヂ" 83 61: as bytes they differ only in the case of a
    // Latin letter.
    Holds("[Section]\r\n\x83\x61=ji\r\n\x83\x41=a\r\n");
    // The other key comes first in the file, so folding 83 61 to 83 41 byte by byte would return
    // "ji" here.
    EXPECT_EQ(Read(u"Section", u"ア"), u"a");
    EXPECT_EQ(Read(u"Section", u"ヂ"), u"ji");
    // A "]" trail byte (ゼ is 83 5B, ゾ 83 5D) does not close a section name.
    files = MemoryFileSystem {};
    files.AddFolder(u"C:\\Saver");
    // The first header is never closed: its last byte, 5D, is the second half of ゾ. It must not
    // open the section, or the read would give "wrong".
    Holds("[\x83\x5B\x83\x5D\r\nk=wrong\r\n[\x83\x5B\x83\x5D]\r\nk=right\r\n");
    EXPECT_EQ(Read(u"ゼゾ", u"k"), u"right");
}

TEST_F(Profile, ValuesAreCutTo255BytesAtACharacter)
{
    const std::string kanji = "\x89\xE6"; // 画
    struct Case {
        std::string value;
        Text expected;
    };
    // The limit counts bytes, but the cut never splits a character. In the quoted case the raw
    // value has 3 + 1 + 255 + 1 + 3 = 263 bytes; cutting before trimming would leave 251 letters
    // behind an unmatched mark.
    const Case cases[] = {
        { std::string(255, 'a'), Text(255, u'a') },
        { std::string(256, 'a'), Text(255, u'a') },
        { std::string(300, 'a'), Text(255, u'a') },
        // 127 kanji are 254 bytes; the 128th would end at byte 256.
        { [&] {
             std::string s;
             for (int i = 0; i < 130; ++i)
                 s += kanji;
             return s;
         }(),
            Text(127, u'画') },
        // One byte shifts the kanji: 1 + 127 * 2 = 255 bytes fit exactly.
        { [&] {
             std::string s = "a";
             for (int i = 0; i < 130; ++i)
                 s += kanji;
             return s;
         }(),
            u"a" + Text(127, u'画') },
        // Half-width katakana count one byte each.
        { std::string(300, '\xB1'), Text(255, u'ｱ') },
        // The cut comes after dropping blanks and quotation marks.
        { "   \"" + std::string(255, 'b') + "\"   ", Text(255, u'b') },
        // A NUL ends the value.
        { std::string("ab\0cd", 5), u"ab" },
    };
    for (const Case& c : cases) {
        files = MemoryFileSystem {};
        files.AddFolder(u"C:\\Saver");
        Holds("[Section]\r\nv=" + c.value + "\r\n");
        EXPECT_EQ(Read(u"Section", u"v"), c.expected) << c.value.size();
    }
}

TEST_F(Profile, UnicodeValuesAreCutWhereTheirCodePage932FormReaches255Bytes)
{
    // The same 130 characters in two forms: 390 bytes in UTF-8, 260 in code page 932. The second
    // figure is the one measured against the limit.
    Text kanji;
    std::string kanjiUtf8;
    for (int i = 0; i < 130; ++i) {
        kanji += u"画";
        kanjiUtf8 += "\xE7\x94\xBB";
    }
    struct Case {
        std::string content;
        Text expected;
    };
    // Neither UTF-8 bytes nor UTF-16 units count here: 127 kanji make 254 code page bytes, and a
    // leading "a" brings that to exactly 255. The explicit length in the last case carries the NUL
    // into the file.
    const Case cases[] = {
        { "\xEF\xBB\xBF[Section]\r\nv=" + kanjiUtf8 + "\r\n", Text(127, u'画') },
        { "\xEF\xBB\xBF[Section]\r\nv=a" + kanjiUtf8 + "\r\n", u"a" + Text(127, u'画') },
        { test::Utf16File(u"[Section]\r\nv=" + kanji), Text(127, u'画') },
        { test::Utf16File(u"[Section]\r\nv=" + Text(300, u'x')), Text(255, u'x') },
        // Without a code page 932 form a character counts one byte, as its "?".
        { test::Utf16File(u"[Section]\r\nv=" + Text(300, u'é')), Text(255, u'é') },
        { [] {
             Text t = u"[Section]\r\nv=";
             for (int i = 0; i < 300; ++i)
                 t += u"😀";
             return test::Utf16File(t);
         }(),
            [] {
                // A surrogate pair counts as one "?", so 255 emoji fit although they are 510 code
                // units.
                Text t;
                for (int i = 0; i < 255; ++i)
                    t += u"😀";
                return t;
            }() },
        // A NUL ends the value here too.
        { test::Utf16File(Text(u"[Section]\r\nv=ab\0cd", 17)), u"ab" },
    };
    for (const Case& c : cases) {
        files = MemoryFileSystem {};
        files.AddFolder(u"C:\\Saver");
        Holds(c.content);
        EXPECT_EQ(Read(u"Section", u"v"), c.expected) << c.content.size();
    }
}

TEST_F(Profile, AnUnreadableByteOfAUtf8FileReadsAsAReplacementAndIsKeptOnWriting)
{
    // FF starts no character, and C3 lacks a continuation byte because "(" follows; each becomes
    // one replacement and the "(" is read normally.
    const std::string before = "\xEF\xBB\xBF[Section]\r\nbad=a\xFF\xC3(\xED\xA0\x80z\r\nother=\xFE\r\n";
    Holds(before);
    EXPECT_EQ(Read(u"Section", u"bad"), u"a\uFFFD\uFFFD(\xD800z"); // a lone surrogate reads as itself
    WriteIniValue(access, u"Section", u"new", u"1", File);
    // The new line is spliced into the existing bytes. Decoding and re-encoding the whole body
    // would turn FF into EF BF BD and lose the original.
    EXPECT_EQ(Bytes(), before + "new=1\r\n");
}

TEST_F(Profile, WriteReplacesInPlaceAndKeepsEveryOtherByte)
{
    const std::string before = "; comment \t\n"
                               "top=outside\r\n"
                               "\r\n"
                               "[SECTION]\n"
                               "  size =  9  \n"
                               "other=\"x\"\n"
                               "\x89\xE6\x91\x9C=\x83\x5C\n"
                               "\n"
                               "[Next]\r\n"
                               "size=untouched\r\n";
    Holds(before);
    // The whole line is replaced, from its indent through its line end: "  size =  9  " with LF
    // becomes "Size= 30" with CRLF. The key takes the caller's spelling and the value keeps its
    // leading blank, while the section header stays as it was.
    EXPECT_EQ(WriteIniValue(access, u"Section", u"Size", u" 30", File), 0);
    EXPECT_EQ(Bytes(),
        "; comment \t\n"
        "top=outside\r\n"
        "\r\n"
        "[SECTION]\n"
        "Size= 30\r\n"
        "other=\"x\"\n"
        "\x89\xE6\x91\x9C=\x83\x5C\n"
        "\n"
        "[Next]\r\n"
        "size=untouched\r\n");
}

TEST_F(Profile, WritingALoneCrFileKeepsItsOtherLineEnds)
{
    Holds("; c\r[Section]\rsize=9\rother=1\r\r[Next]\rb=2\r");
    WriteIniValue(access, u"Section", u"size", u" 30", File);
    WriteIniValue(access, u"Section", u"new", u" 1", File);
    // Only the two written lines end in CRLF. The new key goes in ahead of the blank line, so CRLF
    // is directly followed by that line's CR, and the reads below show that the mixture still
    // splits correctly.
    EXPECT_EQ(Bytes(), "; c\r[Section]\rsize= 30\r\nother=1\rnew= 1\r\n\r[Next]\rb=2\r");
    EXPECT_EQ(Read(u"Section", u"size"), u"30");
    EXPECT_EQ(Read(u"Section", u"new"), u"1");
    EXPECT_EQ(Read(u"Next", u"b"), u"2");
}

TEST_F(Profile, NewKeyFollowsTheLastLineOfItsSection)
{
    Holds("[Section]\r\na=1\r\n\r\n\r\n[Next]\r\nb=2\r\n");
    // The blank lines that close a section stay behind the new key, keeping the gap before the
    // next header.
    WriteIniValue(access, u"section", u"c", u"3", File);
    EXPECT_EQ(Bytes(), "[Section]\r\na=1\r\nc=3\r\n\r\n\r\n[Next]\r\nb=2\r\n");

    files = MemoryFileSystem {};
    files.AddFolder(u"C:\\Saver");
    // The missing line end has to be supplied first, or the key would run on behind the bracket.
    Holds("x=0\n[Section]"); // a header as last line, without a line end
    WriteIniValue(access, u"Section", u"c", u"3", File);
    EXPECT_EQ(Bytes(), "x=0\n[Section]\r\nc=3\r\n");
}

TEST_F(Profile, MissingSectionOrFileIsCreated)
{
    // No file exists yet, so the write creates it without a mark, in code page 932, with the
    // header ahead of the key.
    WriteIniValue(access, u"Section", u"画像のﾌｫﾙﾀﾞ", u"C:\\写真", File);
    EXPECT_EQ(Bytes(),
        test::SettingsFileBuilder().Section().Value(test::SettingsKey::ImageFolder, "C:\\\x8E\xCA\x90\x5E").Bytes());

    files = MemoryFileSystem {};
    files.AddFolder(u"C:\\Saver");
    // The last line gets its line end before the new header is appended, and the equal key in the
    // other section is left alone.
    Holds("[Other]\r\nk=v");
    WriteIniValue(access, u"Section", u"k", u"w", File);
    EXPECT_EQ(Bytes(), "[Other]\r\nk=v\r\n[Section]\r\nk=w\r\n");
}

TEST_F(Profile, WrittenValuesReadBack)
{
    struct Case {
        Text written;
        Text read;
    };
    // The cases share one file, so after the first each write meets the value left by the one
    // before. 表 and ソ end in byte 5C, the backslash, which must not be taken for a separator or an
    // escape.
    const Case cases[] = {
        { u" 30", u"30" }, // the reader drops the writer's leading blank
        { u"-5", u"-5" },
        { u"", u"" },
        { u"C:\\表示\\ソフト", u"C:\\表示\\ソフト" }, // trail bytes 5C stay as they are
        { u"ｻﾝﾌﾟﾙ", u"ｻﾝﾌﾟﾙ" },
        { Text(255, u'x'), Text(255, u'x') },
    };
    for (const Case& c : cases) {
        WriteIniValue(access, u"Section", u"画像のﾌｫﾙﾀﾞ", c.written, File);
        EXPECT_EQ(Read(u"Section", u"画像のﾌｫﾙﾀﾞ"), c.read);
    }
    // An unrepresentable character is stored, and reads back, as "?".
    WriteIniValue(access, u"Section", u"画像のﾌｫﾙﾀﾞ", u"C:\\Café😀", File);
    // é and the emoji give one "?" each, although the emoji is two code units.
    EXPECT_EQ(Read(u"Section", u"画像のﾌｫﾙﾀﾞ"), u"C:\\Caf??");
}

TEST_F(Profile, GroupWriteEqualsOneWriteAfterAnother)
{
    // The last two entries name one key in different case, so order counts: the later one must
    // win, leaving "Size= 3" in the file.
    const ProfileEntry entries[] = {
        { u"画像のﾌｫﾙﾀﾞ", u"D:\\Pictures" },
        { u"new", u" 1" },
        { u"SIZE", u"-2" },
        { u"Size", u" 3" },
    };
    // In turn: no file, a key to replace, a section between others with LF line ends and a "new"
    // that belongs elsewhere, and a bare header without a line end.
    const std::string starts[] = {
        "",
        "[Section]\r\nsize=9\r\n",
        "x\n[Other]\nnew=keep\n\n[Section]\n; c\nsize = 8\n\n[Third]\n",
        "[Section]",
    };
    for (const std::string& start : starts) {
        MemoryFileSystem one;
        one.AddFolder(u"C:\\Saver");
        if (!start.empty())
            one.AddFile(File, FileAttribute::Archive, start);
        // Copied before any write, so both ways start from the same state.
        MemoryFileSystem group = one;
        const ProfileAccess oneAccess { one, codec };
        const ProfileAccess groupAccess { group, codec };
        for (const ProfileEntry& entry : entries)
            WriteIniValue(oneAccess, u"Section", entry.Key, entry.Value, File);
        EXPECT_TRUE(WriteIniValues(groupAccess, u"Section", entries, File));
        EXPECT_EQ(group.Content(File), one.Content(File)) << start;
        // Four entries cost a single replacement of the file, so no state with only some of them
        // written ever reaches it.
        EXPECT_EQ(group.replaceCount, 1);
    }
}

TEST_F(Profile, AFailedGroupWriteLeavesTheFileAndSaysSo)
{
    Holds("[Section]\r\nsize=9\r\n");
    const ProfileEntry entries[] = { { u"size", u" 1" }, { u"other", u" 2" } };

    files.failReplace = true;
    EXPECT_FALSE(WriteIniValues(access, u"Section", entries, File));
    EXPECT_EQ(Bytes(), "[Section]\r\nsize=9\r\n");
    // The single write returns 0 here just as it does on success, so its result cannot tell a
    // caller that nothing was stored.
    EXPECT_EQ(WriteIniValue(access, u"Section", u"size", u" 1", File), 0);
    EXPECT_EQ(Bytes(), "[Section]\r\nsize=9\r\n");

    // A file that is there but cannot be read is not overwritten.
    files.failReplace = false;
    // Treating an unreadable file like a missing one would replace it with a new file holding just
    // these entries, so the write has to stop and return false.
    files.failRead = true;
    EXPECT_FALSE(WriteIniValues(access, u"Section", entries, File));
    files.failRead = false;
    EXPECT_EQ(Bytes(), "[Section]\r\nsize=9\r\n");

    // Nor is a write into a folder that does not exist made.
    const Text elsewhere = u"C:\\Gone\\Vantrel.ini";
    // A missing file is created only where its folder exists; here the call fails and leaves
    // nothing behind.
    EXPECT_FALSE(WriteIniValues(access, u"Section", entries, elsewhere));
    EXPECT_FALSE(files.Content(elsewhere));
}

}
}
