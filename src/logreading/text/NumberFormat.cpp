#include "logreading/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>
#include <vector>

namespace tovrin {

namespace {

constexpr std::string_view kTypographicMinus = "\u2212";
constexpr std::uint64_t kLargestPositiveMagnitude = std::numeric_limits<std::int64_t>::max();
// INT64_MIN has no positive counterpart, so the negative range reaches one further.
constexpr std::uint64_t kLargestNegativeMagnitude = kLargestPositiveMagnitude + 1;

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Only these may follow the digits; the wider Unicode white space (U+00A0 and the like) may not.
bool IsAsciiBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Removes `prefix` from the front of `text` if it is there. An empty prefix never matches, so a
// culture without a sign does not read every text as signed.
bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Removes a leading sign, if any; true when it was a negative one.
bool TakeNegativeSign(std::string_view& text, const Culture& culture)
{
    // Where the culture writes minus typographically, people and tools still type a hyphen-minus.
    const bool hyphenToo = culture.NegativeSign == kTypographicMinus;
    if (TakePrefix(text, culture.NegativeSign) || (hyphenToo && TakePrefix(text, "-")))
        return true;
    TakePrefix(text, culture.PositiveSign);
    return false;
}

// Reads the leading digits as a magnitude no larger than `limit`; absent when there are no digits or
// the magnitude is too large.
std::optional<std::uint64_t> TakeMagnitude(std::string_view& text, std::uint64_t limit)
{
    std::size_t count = 0;
    std::uint64_t magnitude = 0;
    for (; count < text.size() && IsAsciiDigit(text[count]); ++count) {
        const auto digit = static_cast<std::uint64_t>(text[count] - '0');
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (count == 0)
        return std::nullopt;
    text.remove_prefix(count);
    return magnitude;
}

// What may follow the digits: blanks, then NULs (values copied from fixed-size buffers keep their
// NUL padding).
bool IsTrailingPadding(std::string_view rest)
{
    std::size_t i = 0;
    while (i < rest.size() && IsAsciiBlank(rest[i]))
        ++i;
    while (i < rest.size() && rest[i] == '\0')
        ++i;
    return i == rest.size();
}

std::uint64_t Magnitude(std::int64_t value)
{
    // Unsigned negation keeps INT64_MIN, whose magnitude an int64 cannot hold.
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

std::string Digits(std::uint64_t magnitude)
{
    char buffer[std::numeric_limits<std::uint64_t>::digits10 + 1];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), magnitude);
    return std::string(std::begin(buffer), result.ptr);
}

// The size of the group at `index` counted from the right; 0 means the rest stays ungrouped.
int GroupSize(const std::vector<int>& sizes, std::size_t index)
{
    if (sizes.empty())
        return 0;
    return std::max(sizes[std::min(index, sizes.size() - 1)], 0);
}

std::string GroupDigits(std::string_view digits, const Culture& culture)
{
    std::vector<std::string_view> groups;  // rightmost first
    std::size_t end = digits.size();
    for (std::size_t index = 0; end > 0; ++index) {
        const auto size = static_cast<std::size_t>(GroupSize(culture.GroupSizes, index));
        if (size == 0 || size >= end)
            break;
        groups.push_back(digits.substr(end - size, size));
        end -= size;
    }
    std::string grouped(digits.substr(0, end));
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        grouped.append(culture.GroupSeparator).append(*group);
    return grouped;
}

std::string ApplyNegativePattern(const std::string& number, const Culture& culture)
{
    const std::string& sign = culture.NegativeSign;
    switch (culture.NumberNegativePattern) {
    case 0:
        return "(" + number + ")";
    case 2:
        return sign + " " + number;
    case 3:
        return number + sign;
    case 4:
        return number + " " + sign;
    default:  // 1, and the most common form for anything unknown
        return sign + number;
    }
}

// Swaps the invariant '-' and '.' that std::to_chars writes for the culture's own.
std::string Localize(std::string_view invariant, const Culture& culture)
{
    std::string localized;
    localized.reserve(invariant.size());
    for (char c : invariant) {
        if (c == '-')
            localized += culture.NegativeSign;
        else if (c == '.')
            localized += culture.DecimalSeparator;
        else
            localized += c;
    }
    return localized;
}

}  // namespace

std::optional<std::int64_t> ParseCultureInteger(std::string_view text, const Culture& culture)
{
    const bool negative = TakeNegativeSign(text, culture);
    const auto magnitude =
        TakeMagnitude(text, negative ? kLargestNegativeMagnitude : kLargestPositiveMagnitude);
    if (!magnitude || !IsTrailingPadding(text))
        return std::nullopt;
    // Modular conversion (well defined since C++20) also yields INT64_MIN from 2^63.
    return static_cast<std::int64_t>(negative ? 0 - *magnitude : *magnitude);
}

std::string FormatGeneralInteger(std::int64_t value, const Culture& culture)
{
    std::string digits = Digits(Magnitude(value));
    return value < 0 ? culture.NegativeSign + digits : digits;
}

std::string FormatGroupedInteger(std::int64_t value, const Culture& culture)
{
    std::string grouped = GroupDigits(Digits(Magnitude(value)), culture);
    return value < 0 ? ApplyNegativePattern(grouped, culture) : grouped;
}

std::string FormatFixed(double value, int decimals, const Culture& culture)
{
    decimals = std::max(decimals, 0);
    // Room for the 309 integer digits of the largest double, a sign, a point and the decimals.
    std::string buffer(std::numeric_limits<double>::max_exponent10 + 4 + decimals, '\0');
    char* const first = buffer.data();
    // std::to_chars is exact (ties to even) and, unlike printf, ignores the locale Qt installs.
    const auto result =
        std::to_chars(first, first + buffer.size(), value, std::chars_format::fixed, decimals);
    buffer.resize(result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - first) : 0);
    return Localize(buffer, culture);
}

}  // namespace tovrin
