// The shell's texts from the platform: the descriptions of a scan's errors
// and of the last failed file operation.
#include <gtest/gtest.h>

#include "platform/win32/win32_shell_services.h"

namespace vantrel::win32 {
namespace {

// Checks that Win32ShellServices gives distinct, non-empty error texts without trailing blanks or
// line breaks, and that its last-failure text follows the calling thread's last-error value. The
// test sets that value itself, so no file operation has to fail.
bool EndsInLineBreakOrBlank(const Text& text)
{
    return !text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ');
}

TEST(Win32ShellServices, ErrorDescriptionsAreTheSystemsOwnWithoutLineEnds)
{
    Win32ShellServices shell { u"Vantrel" };
    const Text notFound = shell.ErrorDescription(PlatformErrorCode { ERROR_FILE_NOT_FOUND });
    const Text overflow = shell.ErrorDescription(PlatformError::Overflow);
    EXPECT_FALSE(notFound.empty());
    EXPECT_FALSE(overflow.empty());
    EXPECT_NE(notFound, overflow);
    EXPECT_FALSE(EndsInLineBreakOrBlank(notFound));
    EXPECT_FALSE(EndsInLineBreakOrBlank(overflow));

    // SetLastError comes directly before the call that reads it, since other Win32 calls in
    // between could replace the value.
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(shell.LastFailureDescription(), notFound);
    SetLastError(ERROR_ACCESS_DENIED);
    const Text denied = shell.LastFailureDescription();
    EXPECT_FALSE(denied.empty());
    EXPECT_NE(denied, notFound);
    SetLastError(ERROR_SUCCESS);
    EXPECT_TRUE(shell.LastFailureDescription().empty()) << "no failure, no reason";
}

}
}
