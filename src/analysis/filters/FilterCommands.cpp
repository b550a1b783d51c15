/*
 * Applies slice clicks and "Clear All Filters" to the active filters and the selected slices
 * together, so both maps keep the same entries in the same order.
 */
#include "analysis/filters/FilterCommands.h"

namespace tovrin {

bool ToggleFilter(OrderedFilterMap& activeFilters, OrderedFilterMap& selectedSlices, Category category,
                  const std::optional<std::string>& sliceLabel)
{
    if (!sliceLabel || sliceLabel->empty())
        return false;
    const std::string* current = activeFilters.Find(category);
    // A click on the current filter's slice removes it. Any other label overwrites the value, and
    // Set keeps the key's place.
    if (current && *current == *sliceLabel) {
        activeFilters.Remove(category);
        selectedSlices.Remove(category);
    } else {
        activeFilters.Set(category, *sliceLabel);
        selectedSlices.Set(category, *sliceLabel);
    }
    return true;
}

void ClearFilters(OrderedFilterMap& activeFilters, OrderedFilterMap& selectedSlices)
{
    activeFilters.Clear();
    selectedSlices.Clear();
}

}  // namespace tovrin
