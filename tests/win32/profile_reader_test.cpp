// The settings file reader held to the platform's own profile reader,
// GetPrivateProfileStringA, on the same bytes. The platform's reader decodes a
// file without a byte order mark, and hands back every value, in the system
// code page, so these cases need the system code page 932 the program is
// made for; the build runs them in a process of their own with it (Wine takes
// the code page from the locale).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_text_codec.h"
#include "settings/profile.h"
#include "settings/settings_file.h"
#include "support/profile_cases.h"
#include "support/settings_file_builder.h"

namespace vantrel::win32 {
namespace {

const wchar_t* Wide(const Text& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// Set where the build runs these cases with code page 932: a run without it
// is then a failure, not a skip.
constexpr char CodePage932RunVariable[] = "VANTREL_CODE_PAGE_932_RUN";

// Wine's reader takes the half unit after a UTF-16 file's odd last byte from
// memory it never set: it read "45" as "4?" in one run of seven (Wine 8).
// Windows reads the odd byte as a unit of its own, as ours does; under Wine
// only our reading of such a file is held to the case.
bool PlatformReadsAnOddLastByteSoundly()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll == nullptr || GetProcAddress(ntdll, "wine_get_version") == nullptr;
}

bool IsUtf16WithAnOddLastByte(const std::string& content)
{
    const bool utf16 = content.rfind("\xFF\xFE", 0) == 0 || content.rfind("\xFE\xFF", 0) == 0;
    return utf16 && content.size() % 2 == 1;
}

bool NeedCodePage932()
{
    if (GetACP() == 932)
        return true;
    if (std::getenv(CodePage932RunVariable) != nullptr)
        ADD_FAILURE() << "the system code page is " << GetACP() << ", not 932";
    return false;
}

class PlatformProfileReader : public ::testing::Test {
protected:
    PlatformProfileReader()
    {
        wchar_t temp[MAX_PATH] {};
        GetTempPathW(MAX_PATH, temp);
        wchar_t name[64];
        wsprintfW(name, L"vantrel-oracle-%lu", GetCurrentProcessId());
        m_folder = reinterpret_cast<const char16_t*>(temp);
        m_folder += reinterpret_cast<const char16_t*>(name);
        CreateDirectoryW(Wide(m_folder), nullptr);
        m_file = m_folder + u"\\" + SettingsFileName;
    }
    ~PlatformProfileReader() override
    {
        DeleteFileW(Wide(m_file));
        RemoveDirectoryW(Wide(m_folder));
    }

    void Holds(const std::string& content)
    {
        const HANDLE file = CreateFileW(Wide(m_file), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
        CloseHandle(file);
        ASSERT_EQ(written, content.size());
    }

    // The platform's reading of key (code page 932 bytes), as text.
    Text PlatformValue(const std::string& key) const
    {
        char path[MAX_PATH * 2] {};
        WideCharToMultiByte(CP_ACP, 0, Wide(m_file), -1, path, sizeof path, nullptr, nullptr);
        char value[256] {};
        GetPrivateProfileStringA("Section", key.c_str(), "", value, sizeof value, path);
        return m_codec.FromCodePage932(value);
    }

    Text OurValue(TextView key) { return ReadIniValue({ m_files, m_codec }, SettingsSection, key, m_file); }

    Win32FileSystem m_files;
    const Win32TextCodec m_codec;
    Text m_folder;
    Text m_file;
};

TEST_F(PlatformProfileReader, ReadsEveryCaseAsOurs)
{
    if (!NeedCodePage932())
        GTEST_SKIP() << "needs the system code page 932; run by the test win32_tests_cp932";
    for (const test::ProfileReadCase& c : test::ProfileReadCases()) {
        SCOPED_TRACE(c.name);
        Holds(c.content);
        const bool platformSound = PlatformReadsAnOddLastByteSoundly() || !IsUtf16WithAnOddLastByte(c.content);
        if (platformSound) {
            EXPECT_EQ(PlatformValue(test::FolderKey932), c.folder);
            EXPECT_EQ(PlatformValue(test::IntervalKey932), c.interval);
        }
        EXPECT_EQ(OurValue(ImageFolderKey), c.folder);
        EXPECT_EQ(OurValue(IntervalSecondsKey), c.interval);
    }
}

TEST_F(PlatformProfileReader, EveryOtherByteAroundAValueAsOurs)
{
    // Each byte that starts no double-byte character, around a value and a
    // key: the platform drops it or keeps it, and so do we.
    if (!NeedCodePage932())
        GTEST_SKIP() << "needs the system code page 932; run by the test win32_tests_cp932";
    for (int b = 1; b < 256; ++b) {
        if (b == '\r' || b == '\n' || IsDBCSLeadByteEx(932, static_cast<BYTE>(b)))
            continue;
        const std::string blank(1, static_cast<char>(b));
        SCOPED_TRACE(b);
        Holds("[Section]\r\n" + test::FolderKey932 + "=" + blank + "v" + blank + "\r\n" + blank + test::IntervalKey932
            + blank + "=w\r\n");
        EXPECT_EQ(OurValue(ImageFolderKey), PlatformValue(test::FolderKey932));
        EXPECT_EQ(OurValue(IntervalSecondsKey), PlatformValue(test::IntervalKey932));
    }
}

TEST_F(PlatformProfileReader, WritesWhatThePlatformReads)
{
    // A file of each encoding saved by us reads back through the platform's
    // reader with every key.
    if (!NeedCodePage932())
        GTEST_SKIP() << "needs the system code page 932; run by the test win32_tests_cp932";
    const SettingsPlatform platform { m_files, m_codec, m_folder };
    for (const std::string& start : { std::string(), std::string("\xEF\xBB\xBF"), std::string("\xFF\xFE"),
             std::string("\xFE\xFF"), std::string("[Section]\r") }) {
        SCOPED_TRACE(::testing::PrintToString(start));
        Holds(start);
        ASSERT_TRUE(WriteSettings(platform,
            { .ImageKinds = { 1, 0, 1, 0 },
                .ImageFolder = u"C:\\写真",
                .SizeMode = 0,
                .IntervalSeconds = 45,
                .UseSample = 1 }));
        EXPECT_EQ(PlatformValue(test::FolderKey932), u"C:\\写真");
        EXPECT_EQ(PlatformValue(test::IntervalKey932), u"45");
        EXPECT_EQ(PlatformValue(test::KeyBytes(test::SettingsKey::ImageKind1)), u"0");
        EXPECT_EQ(PlatformValue(test::KeyBytes(test::SettingsKey::UseSample)), u"1");
    }
}

}
}
