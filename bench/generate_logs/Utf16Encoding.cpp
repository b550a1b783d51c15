/*
 * Converts UTF-8 to UTF-16LE bytes one code point at a time. DecodeUtf8 yields the next code point
 * or U+FFFD, and ToUtf16LeWithBom writes it as one unit or as a surrogate pair.
 */
#include "Utf16Encoding.h"

#include <cstdint>

namespace tovrin::corpus {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at position i and advances i past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte's high bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3,
    // 11110xxx is 4. A stray continuation byte or anything else gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return kReplacement;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the offending byte is decoded again as a lead on
            // the next call.
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return code;
}

void AppendUnit(std::string& out, std::uint16_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

}  // namespace

std::string ToUtf16LeWithBom(std::string_view utf8) {
    std::string out = "\xFF\xFE";
    // Each input byte yields at most two output bytes, so this reserve holds the whole result.
    out.reserve(2 * utf8.size() + 2);
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = DecodeUtf8(utf8, i);
        if (code >= 0x10000) {
            const char32_t offset = code - 0x10000;
            // For U+1F600 the offset is 0xF600, which gives the high unit 0xD83D and the low unit
            // 0xDE00.
            AppendUnit(out, static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
            AppendUnit(out, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            AppendUnit(out, static_cast<std::uint16_t>(code));
        }
    }
    return out;
}

}  // namespace tovrin::corpus
