#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tovrin {

// Paths cross between the core's text and the file system here, and only here. The core keeps
// every path as UTF-8 text: on Linux the file system's bytes as they are (which need not be UTF-8),
// on Windows the UTF-16 name converted to UTF-8, in WTF-8 where it is not valid UTF-16 (see text/Wtf8.h).
// Never make a std::filesystem::path of a std::string directly: on Windows that reads the string in
// the ANSI code page.

// The path separator of the platform's paths: "/" on Linux, "\" on Windows.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Whether the character separates names in the platform's paths: "/", and on Windows "\" too.
constexpr bool IsPathSeparator(char c)
{
    return c == '/' || c == kPathSeparator;
}

// The file-system path of a path text of the core.
std::filesystem::path NativePath(std::string_view text);

// The core's text of a file-system path.
std::string PathText(const std::filesystem::path& path);

}  // namespace tovrin
