#pragma once

#include <cstdint>
#include <string>

#include "analysis/filters/OrderedFilterMap.h"

namespace tovrin {

// The filter status line under the charts: its text and its ARGB colour.
struct FilterStatus {
    std::string Text;
    std::uint32_t Argb = 0;

    bool operator==(const FilterStatus&) const = default;
};

inline constexpr std::uint32_t kActiveFiltersArgb = 0xFF1E90FF;  // DodgerBlue
inline constexpr std::uint32_t kNoFiltersArgb = 0xFF808080;      // Gray

// "key: value" per filter in the map's order, joined by " | ", in DodgerBlue; "None" in Gray when no
// filter is active. The key is the category's key ("OsVersion", not the chart's title); values are
// shown as stored, without quoting or escaping, so a value holding ": " or " | " reads as is.
FilterStatus MakeFilterStatus(const OrderedFilterMap& activeFilters);

}  // namespace tovrin
