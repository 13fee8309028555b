// Settings files for the tests, built line by line: the keys by the name of
// the setting they hold, written in code page 932 as the program's file
// holds them; the values as the file's bytes; one line end for the whole
// file. The key bytes are written out here, apart from the program's own
// key names, so that a test of the file does not take its keys from the
// code it tests.
//
//   const std::string ini = test::SettingsFileBuilder()
//       .Section()                                      // [Section]
//       .Value(test::SettingsKey::ImageFolder, "C:\\Pics") // 画像のﾌｫﾙﾀﾞ=C:\Pics
//       .Number(test::SettingsKey::IntervalSeconds, 45)    // 画像のｲﾝﾀｰﾊﾞﾙ= 45
//       .Bytes();
//
// test::SettingsFileBuilder(test::LineEnd::Cr) ends every line with a lone
// CR; Line() and Append() add bytes as they stand, for broken files.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::test {

// The settings file's keys, named as the settings they hold.
enum class SettingsKey {
    ImageFolder,     // 画像のﾌｫﾙﾀﾞ
    ImageKind0,      // 画像種類_0
    ImageKind1,      // 画像種類_1
    ImageKind2,      // 画像種類_2
    ImageKind3,      // 画像種類_3
    SizeMode,        // 画像のｻｲｽﾞ
    IntervalSeconds, // 画像のｲﾝﾀｰﾊﾞﾙ
    UseSample,       // ｻﾝﾌﾟﾙ画像有無
};

// The key of picture kind 0 to 3.
inline SettingsKey ImageKindKeyOf(int kind)
{
    return static_cast<SettingsKey>(static_cast<int>(SettingsKey::ImageKind0) + kind);
}

// The key's name in code page 932.
inline std::string KeyBytes(SettingsKey key)
{
    const std::string kindPrefix = "\x89\xE6\x91\x9C\x8E\xED\x97\xDE\x5F"; // 画像種類_
    switch (key) {
    case SettingsKey::ImageFolder:
        return "\x89\xE6\x91\x9C\x82\xCC\xCC\xAB\xD9\xC0\xDE";
    case SettingsKey::ImageKind0:
        return kindPrefix + "0";
    case SettingsKey::ImageKind1:
        return kindPrefix + "1";
    case SettingsKey::ImageKind2:
        return kindPrefix + "2";
    case SettingsKey::ImageKind3:
        return kindPrefix + "3";
    case SettingsKey::SizeMode:
        return "\x89\xE6\x91\x9C\x82\xCC\xBB\xB2\xBD\xDE";
    case SettingsKey::IntervalSeconds:
        return "\x89\xE6\x91\x9C\x82\xCC\xB2\xDD\xC0\xB0\xCA\xDE\xD9";
    case SettingsKey::UseSample:
        return "\xBB\xDD\xCC\xDF\xD9\x89\xE6\x91\x9C\x97\x4C\x96\xB3";
    }
    return {};
}

// GCC 12 at -O3 (the windows preset's Release build) reports -Wrestrict
// inside libstdc++'s char_traits.h where a literal goes before a moved string
// (" " + std::to_string(value), "[" + std::string(name)): a false report of
// its own (GCC bug 105329) about memory nothing here overlaps. Silenced for
// this header's strings alone; every file that includes it stays checked.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

// A number as the program writes it: a blank before one that is not negative.
inline std::string NumberBytes(long long value) { return (value >= 0 ? " " : "") + std::to_string(value); }

enum class LineEnd { CrLf, Lf, Cr };

class SettingsFileBuilder {
public:
    explicit SettingsFileBuilder(LineEnd end = LineEnd::CrLf)
        : m_end(end == LineEnd::CrLf   ? "\r\n"
                  : end == LineEnd::Lf ? "\n"
                                       : "\r")
    {
    }

    // "[name]".
    SettingsFileBuilder& Section(std::string_view name = "Section") { return Line("[" + std::string(name) + "]"); }
    // "key=value", the value's bytes as they stand.
    SettingsFileBuilder& Value(SettingsKey key, std::string_view value)
    {
        return Line(KeyBytes(key) + "=" + std::string(value));
    }
    // "key= n", or "key=-n" for a negative number.
    SettingsFileBuilder& Number(SettingsKey key, long long value) { return Value(key, NumberBytes(value)); }
    // The four kind keys, each with the number.
    SettingsFileBuilder& AllKinds(long long value)
    {
        for (int kind = 0; kind < 4; ++kind)
            Number(ImageKindKeyOf(kind), value);
        return *this;
    }
    // Any line as it stands, with the line end.
    SettingsFileBuilder& Line(std::string_view bytes)
    {
        m_bytes.append(bytes);
        m_bytes += m_end;
        return *this;
    }
    // Bytes as they stand, without a line end.
    SettingsFileBuilder& Append(std::string_view bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_end;
    std::string m_bytes;
};

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// A slideshow of one folder: every kind on, the sample off, the size mode
// and the interval given.
inline SettingsFileBuilder SlideshowSettings(
    std::string_view folder, int sizeMode, int intervalSeconds, LineEnd end = LineEnd::CrLf)
{
    SettingsFileBuilder file(end);
    file.Section()
        .AllKinds(1)
        .Value(SettingsKey::ImageFolder, folder)
        .Number(SettingsKey::SizeMode, sizeMode)
        .Number(SettingsKey::IntervalSeconds, intervalSeconds)
        .Number(SettingsKey::UseSample, 0);
    return file;
}

}
