/*
 * Builds the status line's text and colour from the active filters.
 */
#include "analysis/filters/FilterStatus.h"

namespace tovrin {

FilterStatus MakeFilterStatus(const OrderedFilterMap& activeFilters)
{
    if (activeFilters.Empty())
        return {"None", kNoFiltersArgb};
    std::string text;
    for (const auto& [category, value] : activeFilters.Pairs()) {
        // The separator goes only before the second and later pairs, giving "k1: v1 | k2: v2".
        if (!text.empty())
            text += " | ";
        text.append(InfoOf(category).key).append(": ").append(value);
    }
    return {std::move(text), kActiveFiltersArgb};
}

}  // namespace tovrin
