#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/charts/ChartItem.h"
#include "analysis/charts/PieSlice.h"
#include "analysis/filters/CountMap.h"
#include "analysis/filters/OrderedFilterMap.h"
#include "analysis/tree/Category.h"
#include "logreading/text/Culture.h"

namespace tovrin {

using ChartItemList = std::vector<std::shared_ptr<ChartItem>>;

// One new item per entry of counts, in the map's first-seen order: Key, then Value, then Percentage
// (the share of the total in percent, 0 when the total is 0), each through its setter.
ChartItemList MakeChartItems(const CountMap& counts);

// The slices of one chart, in item order. Slice n takes SliceColors[n % 8], filtered or not, so the
// ninth slice repeats the first colour. When selected is given, every slice whose Key differs from
// it (exact, case-sensitive) is dimmed: alpha 0x50, its own red, green and blue.
std::vector<PieSlice> MakePieSlices(const ChartItemList& items, const std::string* selected, const Culture& culture);

// The slices of the category's chart: the selected value is the entry of selectedSlices for that
// category, so only the chart's own filter dims its slices.
std::vector<PieSlice> MakePieSlicesForCategory(Category category, const ChartItemList& items,
                                               const OrderedFilterMap& selectedSlices, const Culture& culture);

// "Key: Value (Percentage%)": the count in plain digits, the share with exactly one decimal (the
// nearest, halves to even) and the culture's decimal separator, never grouped. "Desktop: 3 (37.5%)".
std::string SliceLabel(const ChartItem& item, const Culture& culture);

// The colour with its alpha replaced by 0x50: how slices outside the chart's filter are drawn.
constexpr std::uint32_t DimmedArgb(std::uint32_t argb)
{
    return (argb & 0x00FFFFFFu) | 0x50000000u;
}

}  // namespace tovrin
