#pragma once

#include <cstddef>
#include <string_view>

namespace tovrin {

// White space as the log reading understands it: U+0009 to U+000D, U+0085 and every character of the
// Unicode categories space separator, line separator and paragraph separator.
bool IsUnicodeWhiteSpace(char32_t c);

// The length in bytes of the white-space character that begins (or ends) the UTF-8 text, 0 if none.
std::size_t LeadingWhiteSpaceLength(std::string_view utf8);
std::size_t TrailingWhiteSpaceLength(std::string_view utf8);

// The UTF-8 text without white space at either end.
std::string_view TrimUnicodeWhiteSpace(std::string_view utf8);

}  // namespace tovrin
