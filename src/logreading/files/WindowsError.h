#pragma once

#include <string>
#include <system_error>

namespace tovrin {

// Windows error codes (GetLastError) as std::error_code. They compare equal to the portable
// conditions that the core tests for (std::errc::no_such_file_or_directory, not_a_directory,
// permission_denied, ...), and their messages are the system's own words as UTF-8 text.
const std::error_category& WindowsCategory() noexcept;

std::error_code WindowsError(unsigned long code) noexcept;

// The calling thread's last error.
std::error_code LastWindowsError() noexcept;

}  // namespace tovrin
