// Start-up: the argument text, the mode letter and the hand-over to the
// window of each mode.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/start_mode.h"

namespace vantrel {
namespace {

// Checks start-up in the order it runs: the command line is cut down to its argument text, the
// second character of that text picks a mode, and Main drives a host through the steps of that
// mode. The first two steps are tested as plain functions with input and output tables. Main is
// run against a fake host that logs each call by name, so a test compares the whole sequence, its
// order included. The later tests look at what was passed along: the scan flag, and the settings
// given to the dialog or the screen form.
TEST(ArgumentText, FollowsTheProgramPathAndItsBlanks)
{
    struct Case {
        const char16_t* commandLine;
        const char16_t* argumentText;
    };
    // A quoted path ends at its closing quote, so blanks inside it do not split it and "/s" may
    // follow with no blank. Spaces and tabs before the argument are dropped, but those after it
    // stay: "/S  " keeps its two.
    const Case cases[] = {
        { u"C:\\Windows\\Vantrel.scr /s", u"/s" },
        { u"\"C:\\Program Files\\Vantrel.scr\" /p 1234", u"/p 1234" },
        { u"\"C:\\Program Files\\Vantrel.scr\"   \t/c:5678", u"/c:5678" },
        { u"Vantrel.scr", u"" },
        { u"\"C:\\a b\\Vantrel.scr\"", u"" },
        { u"Vantrel.scr    ", u"" },
        { u"Vantrel.scr  /S  ", u"/S  " },
        { u"\"C:\\a b\\Vantrel.scr\"/s", u"/s" },
        { u"", u"" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArgumentTextFromCommandLine(c.commandLine), Text(c.argumentText));
}

TEST(ModeLetter, IsTheSecondCharacterUpperCased)
{
    struct Case {
        const char16_t* argumentText;
        char16_t letter;
    };
    // The first character is not examined, so "xs" gives S just as "/s" does. Text shorter than
    // two characters gives 0, and é comes back unchanged.
    const Case cases[] = {
        { u"/s", u'S' },
        { u"/S", u'S' },
        { u"-s", u'S' },
        { u"xs", u'S' },
        { u"/c", u'C' },
        { u"/c:1234", u'C' },
        { u"-C", u'C' },
        { u"/p 1234", u'P' },
        { u"/p:1234", u'P' },
        { u"", 0 },
        { u"s", 0 },
        { u"/a", u'A' },
        { u"/é", u'é' },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModeLetter(c.argumentText), c.letter);
}

class FakeStartHost final : public StartHost {
public:
    std::vector<std::u16string> openWindows;
    std::vector<std::string> calls;
    std::vector<FolderScan> scans;
    // What the load gives, and what the dialog and the saver are given.
    LoadedSettings toLoad;
    // Empty until the dialog is shown, so a test can tell "not called" from "called with default
    // settings". The same holds for screenSettings.
    std::optional<Settings> dialogSettings;
    std::optional<LoadedSettings> screenSettings;

    bool WindowExists(const char16_t* title) noexcept override
    {
        // Logged before the search, so a look-up counts whether or not it finds a window.
        calls.push_back("find");
        for (const auto& w : openWindows)
            if (w == title)
                return true;
        return false;
    }
    void StartPreview(const Text&) override { calls.push_back("preview"); }
    LoadedSettings LoadSettings(FolderScan scan) override
    {
        calls.push_back("settings");
        scans.push_back(scan);
        return toLoad;
    }
    void ShowSettingsFormModal(const Settings& settings) override
    {
        calls.push_back("dialog");
        dialogSettings = settings;
    }
    void HideCursor() noexcept override { calls.push_back("hide"); }
    void LoadScreenForm(LoadedSettings settings, bool testRun) override
    {
        // The testRun flag is kept only in the logged name.
        calls.push_back(testRun ? "screen test" : "screen");
        screenSettings = std::move(settings);
    }
    void EndProgram() noexcept override { calls.push_back("end"); }
};

std::vector<std::string> RunMain(const char16_t* argumentText, std::vector<std::u16string> openWindows = {})
{
    FakeStartHost host;
    host.openWindows = std::move(openWindows);
    Main(argumentText, host);
    return host.calls;
}

using Calls = std::vector<std::string>;

TEST(Main, OutcomeTable)
{
    struct Case {
        const char16_t* argumentText;
        Calls calls;
    };
    // "" and "s" both have mode letter 0 but end differently: empty text starts a test run with
    // the cursor left visible, while "s" loads the settings and ends. The preview is the one mode
    // here that never loads settings.
    const Case cases[] = {
        { u"/s", { "find", "find", "settings", "hide", "screen" } },
        { u"/S", { "find", "find", "settings", "hide", "screen" } },
        { u"xs", { "find", "find", "settings", "hide", "screen" } },
        { u"", { "find", "find", "settings", "screen test" } },
        { u"/c:1234", { "find", "find", "settings", "dialog", "end" } },
        { u"-C", { "find", "find", "settings", "dialog", "end" } },
        { u"/p 1234", { "find", "find", "preview" } },
        { u"/p:1234", { "find", "find", "preview" } },
        { u"s", { "find", "find", "settings", "end" } },
        { u"/a", { "find", "find", "settings", "end" } },
        { u"/x", { "find", "find", "settings", "end" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunMain(c.argumentText), c.calls) << c.calls.back();
}

TEST(Main, TheSettingsDialogLeavesTheFolderScanToItsLoadStep)
{
    const std::pair<const char16_t*, FolderScan> cases[]
        = { { u"/c", FolderScan::Skip }, { u"-C:1234", FolderScan::Skip }, { u"/s", FolderScan::Scan },
              { u"", FolderScan::Scan }, { u"/x", FolderScan::Scan } };
    for (const auto& [argument, scan] : cases) {
        FakeStartHost host;
        Main(argument, host);
        // Comparing with a one-element list also proves that the settings were loaded exactly
        // once.
        EXPECT_EQ(host.scans, (std::vector<FolderScan> { scan })) << ::testing::PrintToString(Text(argument));
    }
}

TEST(Main, AnotherCopyBlocksEveryStartAfterBothLookUps)
{
    for (const char16_t* title : { u"Vantrel_main", u"Vantrelの設定" })
        for (const char16_t* argument : { u"/s", u"/p 1234", u"/c", u"" })
            EXPECT_EQ(RunMain(argument, { title }), (Calls { "find", "find", "end" }));
}

TEST(Main, TheLoadedSettingsGoToTheFormThatStarts)
{
    LoadedSettings loaded;
    // Values such as -1 here, and 7 and 2 below, must arrive unaltered, so a hand-over that
    // adjusted them would fail.
    loaded.Values.ImageKinds = { 1, 0, -1, 1 };
    loaded.Values.ImageFolder = u"D:\\Pics";
    loaded.Values.SizeMode = 7;
    loaded.Values.IntervalSeconds = 75;
    loaded.Values.UseSample = 2;
    loaded.Images.Add(u"D:\\Pics\\a.jpg");
    loaded.Images.Add(u"D:\\Pics\\b.bmp");

    for (const char16_t* argument : { u"/s", u"" }) {
        FakeStartHost host;
        host.toLoad = loaded;
        Main(argument, host);
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(host.screenSettings) << ::testing::PrintToString(Text(argument));
        EXPECT_EQ(host.screenSettings->Values, loaded.Values);
        EXPECT_EQ(host.screenSettings->Images, loaded.Images);
        EXPECT_FALSE(host.dialogSettings);
    }

    FakeStartHost dialog;
    dialog.toLoad = loaded;
    Main(u"/c", dialog);
    ASSERT_TRUE(dialog.dialogSettings);
    // The dialog receives only the Values part; the image list goes to the screen form alone.
    EXPECT_EQ(*dialog.dialogSettings, loaded.Values);
    EXPECT_FALSE(dialog.screenSettings);
}

}
}
