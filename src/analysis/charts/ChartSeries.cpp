/*
 * Turns one category's counts into chart items and those items into pie slices with colours and
 * labels. MakeChartItems computes the total first; every item gets its Key and Value before any
 * item gets its Percentage. MakePieSlices colours slices by their position and dims every slice
 * except the selected one.
 */
#include "analysis/charts/ChartSeries.h"

#include <cstddef>

#include "analysis/charts/SliceColors.h"
#include "logreading/text/NumberFormat.h"

namespace tovrin {

namespace {

// 64 bits: many counts near the 32-bit limit must not overflow their sum.
std::int64_t TotalOf(const CountMap& counts)
{
    std::int64_t total = 0;
    for (const auto& entry : counts.Entries())
        total += entry.second;
    return total;
}

// Dividing first keeps exact shares exact: 1 of 16 is 6.25, so its label rounds to the even 6.2.
double PercentageOf(std::int32_t value, std::int64_t total)
{
    // Three of a total of 8 gives 0.375 * 100 = 37.5; an empty map has total 0 and gives 0 rather
    // than dividing by zero.
    return total > 0 ? static_cast<double>(value) / static_cast<double>(total) * 100.0 : 0.0;
}

}  // namespace

ChartItemList MakeChartItems(const CountMap& counts)
{
    const std::int64_t total = TotalOf(counts);
    ChartItemList items;
    items.reserve(counts.Entries().size());
    for (const auto& [key, value] : counts.Entries()) {
        auto item = std::make_shared<ChartItem>();
        item->SetKey(key);
        item->SetValue(value);
        items.push_back(std::move(item));
    }
    // A second pass, so every Percentage notification comes after all Key and Value notifications.
    for (const auto& item : items)
        item->SetPercentage(PercentageOf(item->Value(), total));
    return items;
}

std::vector<PieSlice> MakePieSlices(const ChartItemList& items, const std::string* selected, const Culture& culture)
{
    std::vector<PieSlice> slices;
    slices.reserve(items.size());
    std::size_t counter = 0;
    for (const auto& item : items) {
        // The colour follows the position alone: the tenth item takes colour index 1.
        std::uint32_t colour = SliceColors[counter++ % SliceColors.size()];
        // Without a selection every slice keeps its full colour.
        if (selected && *selected != item->Key())
            colour = DimmedArgb(colour);
        slices.push_back(PieSlice{item->Key(), item->Value(), colour, SliceLabel(*item, culture)});
    }
    return slices;
}

std::vector<PieSlice> MakePieSlicesForCategory(Category category, const ChartItemList& items,
                                               const OrderedFilterMap& selectedSlices, const Culture& culture)
{
    return MakePieSlices(items, selectedSlices.Find(category), culture);
}

std::string SliceLabel(const ChartItem& item, const Culture& culture)
{
    std::string label = item.Key();
    // "Desktop", 3 and 37.5 give "Desktop: 3 (37.5%)".
    label.append(": ")
        .append(FormatGeneralInteger(item.Value(), culture))
        .append(" (")
        .append(FormatFixed(item.Percentage(), 1, culture))
        .append("%)");
    return label;
}

}  // namespace tovrin
