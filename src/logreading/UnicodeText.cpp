/*
 * Finds and trims white space in UTF-8 without decoding it: a byte below 0x80 is tested against
 * space and tab to carriage return, and any other byte is matched against the UTF-8 forms of the
 * wider white-space characters. IsUnicodeWhiteSpace holds the same set for code points, so its
 * switch and the table have to agree.
 */
#include "logreading/UnicodeText.h"

namespace tovrin {

namespace {

// The UTF-8 forms of the white-space characters above U+007F, longest match not needed: no form is
// a prefix of another.
constexpr std::string_view kWideWhiteSpace[] = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F",
    "\u3000",
};

bool IsAsciiWhiteSpace(unsigned char c)
{
    // 0x09 to 0x0D are tab, line feed, vertical tab, form feed and carriage return.
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

}  // namespace

bool IsUnicodeWhiteSpace(char32_t c)
{
    if (c < 0x80)
        return IsAsciiWhiteSpace(static_cast<unsigned char>(c));
    switch (c) {
    case 0x0085: case 0x00A0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F:
    case 0x3000:
        return true;
    default:
        // The eleven characters from U+2000 to U+200A are all space separators.
        return c >= 0x2000 && c <= 0x200A;
    }
}

std::size_t LeadingWhiteSpaceLength(std::string_view utf8)
{
    if (utf8.empty())
        return 0;
    const auto first = static_cast<unsigned char>(utf8.front());
    if (first < 0x80)
        return IsAsciiWhiteSpace(first) ? 1 : 0;
    for (std::string_view form : kWideWhiteSpace) {
        if (utf8.starts_with(form))
            return form.size();
    }
    return 0;
}

std::size_t TrailingWhiteSpaceLength(std::string_view utf8)
{
    if (utf8.empty())
        return 0;
    const auto last = static_cast<unsigned char>(utf8.back());
    // A byte below 0x80 never ends a multi-byte form, so only the ASCII test applies.
    if (last < 0x80)
        return IsAsciiWhiteSpace(last) ? 1 : 0;
    for (std::string_view form : kWideWhiteSpace) {
        if (utf8.ends_with(form))
            return form.size();
    }
    return 0;
}

// Each step removes one whole character from one end; a text of only white space trims to empty.
std::string_view TrimUnicodeWhiteSpace(std::string_view utf8)
{
    while (std::size_t n = LeadingWhiteSpaceLength(utf8))
        utf8.remove_prefix(n);
    while (std::size_t n = TrailingWhiteSpaceLength(utf8))
        utf8.remove_suffix(n);
    return utf8;
}

}  // namespace tovrin
