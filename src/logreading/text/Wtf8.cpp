/*
 * Converts between UTF-16 and WTF-8 one character at a time. Utf16ToWtf8 joins each valid
 * surrogate pair into one code point and passes every code point, lone surrogates included, to
 * AppendUtf8. Wtf8ToUtf16 walks the bytes with DecodeAt, splits each decoded value into one or two
 * UTF-16 units, and turns each byte that DecodeAt rejects into U+FFFD.
 */
#include "logreading/text/Wtf8.h"

#include <cstddef>

#include "logreading/text/UnicodeText.h"

namespace tovrin {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendWtf8(std::string& out, char32_t c)
{
    char bytes[4];
    out.append(bytes, AppendUtf8(bytes, c));
}

void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    // Example: U+1F600 less 0x10000 is 0xF600, which gives the units 0xD83D (0xF600 >> 10 is 0x3D)
    // and 0xDE00 (the low ten bits are 0x200).
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

struct Decoded {
    char32_t value;
    std::size_t length;  // 0: not a WTF-8 character
};

// The character (a lone surrogate included) at `at`, without overlong forms or values beyond
// U+10FFFF.
Decoded DecodeAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length;
    char32_t value;
    char32_t least;
    // Leads C0, C1 and F5 to FF, and the continuation bytes 80 to BF, start no character and are
    // rejected below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    // The caller keeps at below the size, so this subtraction cannot wrap; a sequence cut short by
    // the end is rejected.
    if (text.size() - at < length)
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0, 0};
        value = value << 6 | (byte(i) & 0x3F);
    }
    // least rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. ED A0 80 decodes
    // to 0xD800 and is kept as a lone surrogate.
    if (value < least || value > 0x10FFFF)
        return {0, 0};
    return {value, length};
}

}  // namespace

std::string Utf16ToWtf8(std::u16string_view units)
{
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            AppendWtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
            continue;
        }
        AppendWtf8(text, unit);
    }
    return text;
}

std::u16string Wtf8ToUtf16(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeAt(text, at);
        if (decoded.length == 0) {
            // Each rejected byte gives one U+FFFD, and decoding starts again at the next byte, so
            // E2 82 followed by ASCII gives two replacements.
            units += kReplacement;
            ++at;
            continue;
        }
        AppendUtf16(units, decoded.value);
        at += decoded.length;
    }
    return units;
}

}  // namespace tovrin
