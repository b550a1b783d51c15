#include "analysis/filters/FilterCommands.h"

namespace tovrin {

bool ToggleFilter(OrderedFilterMap& activeFilters, OrderedFilterMap& selectedSlices, std::string_view key,
                  const std::optional<std::string>& sliceLabel)
{
    if (key.empty() || !sliceLabel || sliceLabel->empty())
        return false;
    const std::string* current = activeFilters.Find(key);
    if (current && *current == *sliceLabel) {
        activeFilters.Remove(key);
        selectedSlices.Remove(key);
    } else {
        activeFilters.Set(key, *sliceLabel);
        selectedSlices.Set(key, *sliceLabel);
    }
    return true;
}

void ClearFilters(OrderedFilterMap& activeFilters, OrderedFilterMap& selectedSlices)
{
    activeFilters.Clear();
    selectedSlices.Clear();
}

}  // namespace tovrin
