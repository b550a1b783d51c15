#pragma once

#include <cstddef>
#include <string>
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

// Bytes that may not be UTF-8 (a log's text, a Linux file name) become text one way everywhere:
// valid UTF-8 stays as it is, and each maximal subpart of an ill-formed sequence becomes one U+FFFD,
// as the Unicode standard recommends and the WHATWG decoder does. So a name shows in the window as
// the export writes it.

// The most bytes RepairUtf8 writes for `size` bytes: every byte a U+FFFD of three bytes.
constexpr std::size_t MaxRepairedUtf8Length(std::size_t size)
{
    return size * 3;
}

// Writes the bytes as UTF-8 to `out`, which has room for MaxRepairedUtf8Length(bytes.size());
// returns the end of what it wrote.
char* RepairUtf8(std::string_view bytes, char* out);

// The bytes themselves when they are valid UTF-8, without a copy; else their repaired text, which
// is kept in `storage`.
std::string_view ValidUtf8(std::string_view bytes, std::string& storage);

// The same for bytes of their own: returned as they are when valid.
std::string ValidUtf8(std::string bytes);

}  // namespace tovrin
