// Settings files and what the platform's own profile reader makes of them
// under code page 932: line ends of every kind, the blanks it drops around
// names and values and those it keeps, and files in UTF-8 and UTF-16 (either
// byte order) with a byte order mark. The native tests read each file
// through LoadSettings; the Windows-side tests hold the platform's reader to
// the same values.
#pragma once

#include <string>
#include <vector>

#include "core/text.h"

#include "support/settings_file_builder.h"

namespace vantrel::test {

struct ProfileReadCase {
    std::string name;
    std::string content; // the file's bytes
    Text folder;         // what the folder key reads as
    Text interval;       // what the interval key reads as
};

// The key names in code page 932.
inline const std::string FolderKey932 = KeyBytes(SettingsKey::ImageFolder);
inline const std::string IntervalKey932 = KeyBytes(SettingsKey::IntervalSeconds);
// And in UTF-8.
inline const std::string FolderKeyUtf8
    = "\xE7\x94\xBB\xE5\x83\x8F\xE3\x81\xAE\xEF\xBE\x8C\xEF\xBD\xAB\xEF\xBE\x99\xEF\xBE\x80\xEF\xBE\x9E";
inline const std::string IntervalKeyUtf8
    = "\xE7\x94\xBB\xE5\x83\x8F\xE3\x81\xAE\xEF\xBD\xB2\xEF\xBE\x9D\xEF\xBE\x80\xEF\xBD\xB0\xEF\xBE\x8A\xEF\xBE\x9E\xEF\xBE\x99";

// A blank the platform's reader drops around names and values, or keeps.
struct BlankBytes {
    std::string bytes; // as it stands in a code page 932 file
    Text text;         // the same as text
    bool dropped;
};

inline const std::vector<BlankBytes>& Blanks()
{
    static const std::vector<BlankBytes> blanks = {
        { " ", u" ", true }, { "\t", u"\t", true }, { "\v", u"\v", true }, { "\f", u"\f", true },
        { "\x1A", u"\x1A", true }, // Ctrl-Z, an old end-of-file mark
        { "\x1C", u"\x1C", false }, { "\x1D", u"\x1D", false }, { "\x1E", u"\x1E", false }, { "\x1F", u"\x1F", false },
        { "\x01", u"\x01", false }, { "\x1B", u"\x1B", false }, { "\x7F", u"\x7F", false },
        { "\x81\x40", u"\u3000", false }, // the ideographic space
    };
    return blanks;
}

// UTF-16 little endian with its byte order mark.
inline std::string Utf16File(const Text& text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// UTF-16 big endian with its byte order mark.
inline std::string Utf16BigEndianFile(const Text& text)
{
    std::string bytes = "\xFE\xFF";
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit >> 8));
        bytes.push_back(static_cast<char>(unit & 0xFF));
    }
    return bytes;
}

inline std::vector<ProfileReadCase> ProfileReadCases()
{
    const std::string folder = FolderKey932 + "=";
    const std::string interval = IntervalKey932 + "=";
    std::vector<ProfileReadCase> cases = {
        // Line ends.
        { "CR LF", "[Section]\r\n" + interval + " 30\r\n" + folder + "C:\\Pics\r\n", u"C:\\Pics", u"30" },
        { "LF", "[Section]\n" + interval + " 30\n" + folder + "C:\\Pics", u"C:\\Pics", u"30" },
        { "a stray CR before CR LF", "[Section]\r\n" + interval + " 30\r\r\n" + folder + "C:\\Pics\r\r\n", u"C:\\Pics",
            u"30" },
        { "CR only", "[Section]\r" + interval + " 45\r" + folder + "C:\\Pics\r", u"C:\\Pics", u"45" },
        { "LF CR", "[Section]\n\r" + interval + " 45\n\r" + folder + "C:\\Pics\n\r", u"C:\\Pics", u"45" },
        { "a lone CR among CR LF", "[Section]\r" + folder + "C:\\Pics\r\n" + interval + " 45", u"C:\\Pics", u"45" },
        { "a lone CR inside a value", "[Section]\r\n" + folder + "C:\\Pi\rcs\r\n", u"C:\\Pi", u"" },
        { "a lone LF inside a value", "[Section]\r\n" + folder + "C:\\Pi\ncs\r\n", u"C:\\Pi", u"" },
        // Ctrl-Z.
        { "Ctrl-Z after a value", "[Section]\r\n" + interval + " 30\x1A\r\n" + folder + "C:\\Pics\x1A\x1A\r\n",
            u"C:\\Pics", u"30" },
        { "Ctrl-Z at the end of the file", "[Section]\r\n" + folder + "C:\\Pics\r\n\x1A", u"C:\\Pics", u"" },
        { "Ctrl-Z as the last byte of a value", "[Section]\r\n" + folder + "C:\\Pics\x1A", u"C:\\Pics", u"" },
        { "Ctrl-Z inside a value",
            "[Section]\r\n" + folder
                + "C:\\Pi\x1A"
                  "cs\r\n",
            u"C:\\Pi\x1A"
            "cs",
            u"" },
        { "blanks and Ctrl-Z outside quotation marks", "[Section]\r\n" + folder + "\x1A \"C:\\Pics\"\t\x1A\r\n",
            u"C:\\Pics", u"" },
        { "blanks inside quotation marks stay", "[Section]\r\n" + folder + " \"\x1A\tC:\\Pics\"\r\n", u"\x1A\tC:\\Pics",
            u"" },
        // Section lines.
        { "blanks around a section name", "\x1A[\v Section\x1A]\r\n" + folder + "C:\\Pics\r\n", u"C:\\Pics", u"" },
        { "text after a section header", "[Section] junk\r\n" + folder + "C:\\Pics\r\n", u"C:\\Pics", u"" },
        { "a second copy of the section",
            "[Section]\r\n" + folder + "C:\\A\r\n[Section]\r\n" + folder + "C:\\B\r\n" + interval + " 9\r\n", u"C:\\A",
            u"" },
        // Byte order marks.
        { "UTF-8 with a byte order mark",
            "\xEF\xBB\xBF[Section]\r\n" + IntervalKeyUtf8 + "= 30\r\n" + FolderKeyUtf8
                + "=C:\\\xE5\x86\x99\xE7\x9C\x9F\r\n",
            u"C:\\写真", u"30" },
        { "UTF-8 with a byte order mark, CR only",
            "\xEF\xBB\xBF[Section]\r" + FolderKeyUtf8
                + "=\x1A C:\\\xEF\xBD\xBB\xEF\xBE\x9D\xEF\xBE\x8C\xEF\xBE\x9F\xEF\xBE\x99\r",
            u"C:\\ｻﾝﾌﾟﾙ", u"" },
        { "UTF-8 with a byte order mark keeps U+3000",
            "\xEF\xBB\xBF[Section]\r\n" + FolderKeyUtf8
                + "=\xE3\x80\x80"
                  "C:\\Pics\xE3\x80\x80\r\n",
            u"\u3000C:\\Pics\u3000", u"" },
        { "UTF-8 keys without a byte order mark are not the keys", "[Section]\r\n" + FolderKeyUtf8 + "=C:\\Pics\r\n",
            u"", u"" },
        { "UTF-16 with a byte order mark", Utf16File(u"[Section]\r\n画像のｲﾝﾀｰﾊﾞﾙ= 30\r\n画像のﾌｫﾙﾀﾞ=C:\\写真\r\n"),
            u"C:\\写真", u"30" },
        { "UTF-16 with a byte order mark, CR only and blanks",
            Utf16File(u"[Section]\r画像のﾌｫﾙﾀﾞ=\x1A\t\u3000C:\\Pics\v\r画像のｲﾝﾀｰﾊﾞﾙ=45\x1A"), u"\u3000C:\\Pics",
            u"45" },
        { "UTF-16 with a byte order mark and an odd last byte, a unit of its own",
            Utf16File(u"[Section]\r\n画像のﾌｫﾙﾀﾞ=C:\\Pics\r\n画像のｲﾝﾀｰﾊﾞﾙ=4") + "5", u"C:\\Pics", u"45" },
        { "UTF-16 big endian with a byte order mark",
            Utf16BigEndianFile(u"[Section]\r\n画像のｲﾝﾀｰﾊﾞﾙ= 30\r\n画像のﾌｫﾙﾀﾞ=C:\\写真\r\n"), u"C:\\写真", u"30" },
        { "UTF-16 big endian with a byte order mark, CR only and blanks",
            Utf16BigEndianFile(u"[Section]\r画像のﾌｫﾙﾀﾞ=\x1A\t\u3000C:\\Pics\v\r画像のｲﾝﾀｰﾊﾞﾙ=45\x1A"),
            u"\u3000C:\\Pics", u"45" },
        { "UTF-16 big endian with a byte order mark and an odd last byte, a unit of its own",
            Utf16BigEndianFile(u"[Section]\r\n画像のﾌｫﾙﾀﾞ=C:\\Pics\r\n画像のｲﾝﾀｰﾊﾞﾙ=4") + "5", u"C:\\Pics", u"45" },
        // 上 and 不 are the units 4E0A and 4E0D.
        { "UTF-16 big endian: a unit with the byte of a line end is no line end",
            Utf16BigEndianFile(u"[Section]\r\n画像のﾌｫﾙﾀﾞ=C:\\上不\r\n画像のｲﾝﾀｰﾊﾞﾙ=30"), u"C:\\上不", u"30" },
        { "UTF-16 big endian: a second byte order mark stands before the section",
            Utf16BigEndianFile(u"\uFEFF[Section]\r\n画像のﾌｫﾙﾀﾞ=C:\\Pics\r\n"), u"", u"" },
        { "the big endian mark's first byte alone is code page 932",
            "\xFE[Section]\r\n" + FolderKey932 + "=C:\\Pics\r\n", u"", u"" },
    };

    // Every blank around a value, a key and a section name.
    for (const BlankBytes& blank : Blanks()) {
        const std::string& b = blank.bytes;
        const std::string shown = [&] {
            std::string hex;
            for (unsigned char c : b)
                hex += "0123456789ABCDEF"[c >> 4], hex += "0123456789ABCDEF"[c & 15];
            return hex;
        }();
        cases.push_back({ "blank " + shown + " around a value",
            "[Section]\r\n" + folder + b + "C:\\Pics" + b + "\r\n" + interval + b + "30" + b + "\r\n",
            blank.dropped ? Text(u"C:\\Pics") : blank.text + u"C:\\Pics" + blank.text,
            blank.dropped ? Text(u"30") : blank.text + u"30" + blank.text });
        cases.push_back({ "blank " + shown + " around a key", "[Section]\r\n" + b + FolderKey932 + b + "=C:\\Pics\r\n",
            blank.dropped ? Text(u"C:\\Pics") : Text(), u"" });
        cases.push_back({ "blank " + shown + " around a section name",
            b + "[" + b + "Section" + b + "]" + b + "\r\n" + folder + "C:\\Pics\r\n",
            blank.dropped ? Text(u"C:\\Pics") : Text(), u"" });
    }
    return cases;
}

}
