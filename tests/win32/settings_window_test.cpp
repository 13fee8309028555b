// The settings dialog window's texts from the platform: the descriptions of
// a scan's errors and of the last failed file operation, an attribute query's
// among them.
#include <gtest/gtest.h>

#include <vector>

#include "app/win32/settings_window.h"
#include "platform/win32/win32_file_system.h"

namespace vantrel::win32 {
namespace {

bool EndsInLineBreakOrBlank(const Text& text)
{
    return !text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ');
}

TEST(SettingsWindowTexts, ErrorDescriptionsAreTheSystemsOwnWithoutLineEnds)
{
    SettingsWindow window;
    const Text notFound = window.ErrorDescription(PlatformError::FileNotFound);
    const Text overflow = window.ErrorDescription(PlatformError::Overflow);
    EXPECT_FALSE(notFound.empty());
    EXPECT_FALSE(overflow.empty());
    EXPECT_NE(notFound, overflow);
    EXPECT_FALSE(EndsInLineBreakOrBlank(notFound));
    EXPECT_FALSE(EndsInLineBreakOrBlank(overflow));

    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(window.LastFailureDescription(), notFound);
    SetLastError(ERROR_ACCESS_DENIED);
    const Text denied = window.LastFailureDescription();
    EXPECT_FALSE(denied.empty());
    EXPECT_NE(denied, notFound);
    SetLastError(ERROR_SUCCESS);
    EXPECT_TRUE(window.LastFailureDescription().empty()) << "no failure, no reason";
}


// A failed attribute query of a scan reads the platform's reason for that
// failure, not always "file not found": a name no file may have, a folder
// that is a file. (Wine answers a path over 260 characters with "file not
// found" itself.)
TEST(SettingsWindowTexts, AFailedAttributeQueryLeavesItsOwnReason)
{
    SettingsWindow window;
    Win32FileSystem files;
    const Text notFound = window.ErrorDescription(PlatformError::FileNotFound);
    std::vector<Text> reasons;
    for (const Text& path : { Text(u"C:\\a<b|c.bmp"), Text(u"C:\\windows\\win.ini\\a.bmp") }) {
        EXPECT_FALSE(files.Attributes(path));
        reasons.push_back(window.LastFailureDescription());
        EXPECT_FALSE(reasons.back().empty());
        EXPECT_NE(reasons.back(), notFound);
    }
    EXPECT_NE(reasons[0], reasons[1]);
    EXPECT_FALSE(files.Attributes(u"C:\\vantrel-no-such-file.bmp"));
    EXPECT_EQ(window.LastFailureDescription(), notFound);
}

}
}
