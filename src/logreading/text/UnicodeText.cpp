#include "logreading/text/UnicodeText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifndef _WIN32
#include <simdjson.h>
#endif

namespace tovrin {

namespace {

// The UTF-8 forms of the white-space characters above U+007F, longest match not needed: no form is
// a prefix of another.
constexpr std::string_view kWideWhiteSpace[] = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F",
    "\u3000",
};

constexpr std::string_view kReplacement = "\uFFFD";

// Ill-formed UTF-8 is repaired in blocks of this size: a block that validates is copied whole, one
// that does not is decoded byte by byte. Small enough that a stray byte in a large file costs
// little, large enough that the validator runs at full speed.
constexpr std::size_t kRepairBlock = 4096;

bool IsAsciiWhiteSpace(unsigned char c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

char* PutReplacement(char* out)
{
    std::memcpy(out, kReplacement.data(), kReplacement.size());
    return out + kReplacement.size();
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// How many continuation bytes follow the lead byte, or -1 if it cannot begin a character.
int ContinuationCount(unsigned char lead)
{
    if (lead < 0x80)
        return 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return -1;
}

// The second byte is narrower than 80..BF after some leads: this rules out overlong forms,
// surrogates and values above U+10FFFF at the earliest byte, which is what makes the subpart
// before it maximal.
bool IsValidSecondByte(unsigned char lead, unsigned char second)
{
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return IsContinuation(second);
    }
}

// Copies the character at `in`, or writes one U+FFFD for the maximal subpart of an ill-formed
// sequence there. Returns where the next character begins.
const unsigned char* RepairCharacter(const unsigned char* in, const unsigned char* end, char*& out)
{
    const unsigned char lead = *in;
    const int count = ContinuationCount(lead);
    if (count < 0) {
        out = PutReplacement(out);
        return in + 1;
    }
    for (int i = 1; i <= count; ++i) {
        const bool fits = in + i != end
                          && (i == 1 ? IsValidSecondByte(lead, in[1]) : IsContinuation(in[i]));
        if (!fits) {
            out = PutReplacement(out);
            return in + i;
        }
    }
    std::memcpy(out, in, static_cast<std::size_t>(count) + 1);
    out += count + 1;
    return in + count + 1;
}

// Where the repair block starting at `begin` ends: at the next multiple of the block size from the
// start of the text, moved back to the start of the character that straddles it, so that a valid
// block holds whole characters. Always past `begin`.
const char* RepairBlockEnd(const char* start, const char* begin, const char* end)
{
    const auto next = (static_cast<std::size_t>(begin - start) / kRepairBlock + 1) * kRepairBlock;
    if (next >= static_cast<std::size_t>(end - start))
        return end;
    const char* blockEnd = start + next;
    for (int i = 0; i < 3 && IsContinuation(static_cast<unsigned char>(*blockEnd)); ++i)
        --blockEnd;
    return std::max(blockEnd, begin + 1);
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
    if (last < 0x80)
        return IsAsciiWhiteSpace(last) ? 1 : 0;
    for (std::string_view form : kWideWhiteSpace) {
        if (utf8.ends_with(form))
            return form.size();
    }
    return 0;
}

std::string_view TrimUnicodeWhiteSpace(std::string_view utf8)
{
    while (std::size_t n = LeadingWhiteSpaceLength(utf8))
        utf8.remove_prefix(n);
    while (std::size_t n = TrailingWhiteSpaceLength(utf8))
        utf8.remove_suffix(n);
    return utf8;
}

bool IsValidUtf8(std::string_view bytes) noexcept
{
#ifdef _WIN32
    return IsValidUtf8Scalar(bytes);
#else
    return simdjson::validate_utf8(bytes.data(), bytes.size());
#endif
}

bool IsValidUtf8Scalar(std::string_view bytes) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p != end) {
        // Markup is mostly ASCII: eight bytes at a time while none has its high bit set.
        for (std::uint64_t block; end - p >= 8; p += 8) {
            std::memcpy(&block, p, sizeof block);
            if ((block & 0x8080808080808080u) != 0)
                break;
        }
        if (p == end)
            break;
        const unsigned char lead = *p;
        const int count = ContinuationCount(lead);
        if (count == 0) {
            ++p;
            continue;
        }
        if (count < 0 || end - p <= count || !IsValidSecondByte(lead, p[1]))
            return false;
        for (int i = 2; i <= count; ++i) {
            if (!IsContinuation(p[i]))
                return false;
        }
        p += count + 1;
    }
    return true;
}

char* RepairUtf8(std::string_view bytes, char* out)
{
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    const auto* const uend = reinterpret_cast<const unsigned char*>(end);
    while (in != end) {
        const char* const blockEnd = RepairBlockEnd(bytes.data(), in, end);
        const auto length = static_cast<std::size_t>(blockEnd - in);
        if (IsValidUtf8({in, length})) {
            std::memcpy(out, in, length);
            out += length;
            in = blockEnd;
            continue;
        }
        // The last character may run past the block end; the next block starts after it.
        const auto* p = reinterpret_cast<const unsigned char*>(in);
        while (p < reinterpret_cast<const unsigned char*>(blockEnd))
            p = RepairCharacter(p, uend, out);
        in = reinterpret_cast<const char*>(p);
    }
    return out;
}

std::string_view ValidUtf8(std::string_view bytes, std::string& storage)
{
    if (IsValidUtf8(bytes))
        return bytes;
    storage.resize(MaxRepairedUtf8Length(bytes.size()));
    storage.resize(static_cast<std::size_t>(RepairUtf8(bytes, storage.data()) - storage.data()));
    return storage;
}

std::string ValidUtf8(std::string bytes)
{
    std::string repaired;
    if (ValidUtf8(bytes, repaired).data() == bytes.data())
        return bytes;
    return repaired;
}

}  // namespace tovrin
