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

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF. On Linux simdjson's vectorised check. simdjson's compiled library is not to be had for
// Windows (Debian ships it for Linux only, with no source to cross-build), so there the check is
// IsValidUtf8Scalar.
bool IsValidUtf8(std::string_view bytes) noexcept;

// The same check in plain C++ of our own: runs of ASCII eight bytes at a time, other characters
// one by one.
bool IsValidUtf8Scalar(std::string_view bytes) noexcept;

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

// Writes the character's UTF-8 form (one to four bytes) to `out`; returns the end of what it wrote.
// A surrogate gets its three-byte form, which is not UTF-8: callers that need UTF-8 pass none.
inline char* AppendUtf8(char* out, char32_t c)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace tovrin
