// The settings dialog window's texts from the platform: the descriptions of
// a scan's errors and of the last failed file operation.
#include <gtest/gtest.h>

#include "app/win32/settings_window.h"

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

}
}
