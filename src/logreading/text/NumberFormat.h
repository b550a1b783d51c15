#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "logreading/text/Culture.h"

namespace tovrin {

// Reads a whole number written the strict way logs write codes and sizes: an optional leading sign as
// the culture writes it (a hyphen-minus also counts as negative where the culture's negative sign is
// U+2212 MINUS SIGN), one or more ASCII digits, then at most a run of U+0009..U+000D or blanks followed
// by a run of NUL characters. Anything else, and anything outside the signed 64-bit range, is absent.
std::optional<std::int64_t> ParseCultureInteger(std::string_view text, const Culture& culture);

// The culture's negative sign (if any) and the digits, without grouping: "-1234".
std::string FormatGeneralInteger(std::int64_t value, const Culture& culture);

// The digits grouped as the culture groups them, negative values in its negative number pattern:
// "-1,234,567", "(1,234,567)", "1.234.567-".
std::string FormatGroupedInteger(std::int64_t value, const Culture& culture);

// Fixed-point with exactly `decimals` decimals (none when `decimals` is not positive): the value at
// that precision nearest to `value`, exact halves to the even digit; the culture's decimal separator
// and negative sign, no grouping. Independent of the process locale.
std::string FormatFixed(double value, int decimals, const Culture& culture);

}  // namespace tovrin
