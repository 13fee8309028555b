// The real Vantrel.scr with settings files it cannot make sense of: the saver
// still runs and ends on a click, an unknown switch ends at once, and neither
// writes anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "e2e/saver_driver.h"

#include "support/settings_file_builder.h"
#include "support/test_files.h"

namespace vantrel::e2e {
namespace {

constexpr int ClickX = 300;
constexpr int ClickY = 200;

struct SettingsCase {
    const char* name;
    std::optional<std::string> content; // none: no settings file
};

std::string Garbage()
{
    std::string bytes;
    std::uint32_t seed = 20240611;
    for (int i = 0; i < 64 * 1024; ++i) {
        seed = seed * 1664525 + 1013904223;
        bytes.push_back(static_cast<char>(seed >> 24));
    }
    // Something that looks like the section, with broken key lines in it.
    return bytes
        + test::SettingsFileBuilder()
              .Line("")
              .Section()
              .Value(test::SettingsKey::IntervalSeconds, std::string("\x81\x00\xFF", 3))
              .Line("\x81=")
              .Append("[")
              .Bytes();
}

std::string HugeValues()
{
    using test::SettingsKey;
    test::SettingsFileBuilder file;
    file.Section()
        .Value(SettingsKey::ImageKind0, " 99999999999999999999")
        .Value(SettingsKey::ImageKind1, "1e308")
        .Value(SettingsKey::ImageKind2, "-1e999999")
        .Value(SettingsKey::ImageFolder, "C:\\" + std::string(20000, 'x'))
        .Number(SettingsKey::SizeMode, 40000)
        .Number(SettingsKey::IntervalSeconds, 2147483648)
        .Number(SettingsKey::UseSample, -99999);
    for (int i = 0; i < 20000; ++i)
        file.Line("filler" + std::to_string(i) + "=" + std::string(40, 'v'));
    return file.Bytes();
}

const std::vector<SettingsCase>& Cases()
{
    static const std::vector<SettingsCase> cases = {
        { "no file", std::nullopt },
        { "empty file", std::string() },
        { "garbage bytes", Garbage() },
        { "huge values", HugeValues() },
    };
    return cases;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) { ASSERT_TRUE(test::WriteBytes(path, bytes)); }

using test::ReadBytes;

using test::Listing;

// A saver folder holding the case's settings file, and what was in it before
// the program ran.
struct CaseFolder {
    explicit CaseFolder(const SettingsCase& c)
        : settings(c)
        , ini(folder.File(L"Vantrel.ini"))
    {
        if (c.content)
            WriteBytes(ini, *c.content);
        before = Listing(folder.Path());
    }

    void ExpectNothingWritten() const
    {
        EXPECT_EQ(ReadBytes(ini), settings.content);
        EXPECT_EQ(Listing(folder.Path()), before);
    }

    const SettingsCase& settings;
    SaverFolder folder;
    std::wstring ini;
    std::vector<std::wstring> before;
};

class SettingsFileCase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pointer rests where the click will come, so that the click
        // itself moves nothing.
        MoveMouse(ClickX, ClickY);
        Sleep(100);
        ASSERT_EQ(FindWindowW(nullptr, SaverTitle), nullptr) << "a saver of another test is still open";
    }
};

TEST_F(SettingsFileCase, SaverRunsAndEndsOnAClickWritingNothing)
{
    for (const SettingsCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const CaseFolder prepared(c);
        SaverProcess saver(prepared.folder.Program(), L"/s");
        ASSERT_TRUE(saver.Started());
        ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
        Sleep(700);
        ASSERT_TRUE(saver.Running()) << "the saver keeps running until the mouse ends it";
        Click(ClickX, ClickY);
        EXPECT_TRUE(saver.WaitForExit(2000)) << "a click ends the saver";

        prepared.ExpectNothingWritten();
    }
}

TEST_F(SettingsFileCase, UnknownSwitchEndsAtOnceWritingNothing)
{
    for (const SettingsCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const CaseFolder prepared(c);
        SaverProcess process(prepared.folder.Program(), L"/a");
        ASSERT_TRUE(process.Started());
        const bool windowSeen = WindowAppearsBeforeExit(process, SaverTitle, 10000);
        EXPECT_FALSE(process.Running()) << "/a ends by itself";
        EXPECT_FALSE(windowSeen);

        prepared.ExpectNothingWritten();
    }
}

}
}
