/*
 * Checks that a WindowsError built from a Win32 error code compares equal to the matching portable
 * std::errc condition. It also checks how IsMissing and IsAccessDenied sort these codes. Its
 * message must be the system's text as valid UTF-8, with no closing full stop or line end. A code
 * the system has no text for falls back to "Windows error" and the code in decimal.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <system_error>

#include "analysis/scan/internal/FolderListing.h"
#include "logreading/files/WindowsError.h"
#include "logreading/text/UnicodeText.h"

using tovrin::WindowsError;

// The errors the walks tell apart compare equal to the conditions they test for.
TEST(WindowsError, ComparesEqualToThePortableConditions)
{
    struct Case {
        DWORD code;
        std::errc condition;
        bool missing, denied;
    };
    // ERROR_DIRECTORY maps to not_a_directory yet still counts as missing. The network variants
    // are grouped with their local counterparts.
    const Case cases[] = {
        {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory, true, false},
        {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory, true, false},
        {ERROR_BAD_NETPATH, std::errc::no_such_file_or_directory, true, false},
        {ERROR_DIRECTORY, std::errc::not_a_directory, true, false},
        {ERROR_ACCESS_DENIED, std::errc::permission_denied, false, true},
        {ERROR_NETWORK_ACCESS_DENIED, std::errc::permission_denied, false, true},
        {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowsError(c.code), c.condition) << c.code;
        EXPECT_EQ(tovrin::IsMissing(WindowsError(c.code)), c.missing) << c.code;
        EXPECT_EQ(tovrin::IsAccessDenied(WindowsError(c.code)), c.denied) << c.code;
    }
    // A sharing violation is neither missing nor denied, so code that checks both predicates
    // treats it as some other failure.
    EXPECT_FALSE(tovrin::IsMissing(WindowsError(ERROR_SHARING_VIOLATION)));
    EXPECT_FALSE(tovrin::IsAccessDenied(WindowsError(ERROR_SHARING_VIOLATION)));
}

// The system's own words, as UTF-8 text, ending as POSIX's do: without a full stop or a line end.
TEST(WindowsError, MessagesAreTheSystemsWords)
{
    for (const DWORD code : {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION, ERROR_FILE_NOT_FOUND}) {
        const std::string message = WindowsError(code).message();
        EXPECT_FALSE(message.empty()) << code;
        EXPECT_EQ(tovrin::ValidUtf8(message), message) << code;
        EXPECT_FALSE(message.ends_with('.') || message.ends_with('\n') || message.ends_with('\r')) << message;
    }
    // 0xE0001234 has no system message. The fallback prints the code as an unsigned decimal,
    // 3758101044.
    EXPECT_EQ(WindowsError(0xE0001234).message(), "Windows error 3758101044");
}
