#pragma once

#include <optional>
#include <string>

#include "analysis/filters/OrderedFilterMap.h"

namespace tovrin {

// A click on the slice labelled sliceLabel of the category's chart. The slice that is already its
// chart's filter (exact comparison) removes that filter; any other slice becomes the chart's filter,
// in the place of the previous one if there was one. Both maps change the same way, activeFilters
// first, so they keep the same entries in the same order. An absent or empty label (no slice under
// the pointer) changes nothing and returns false; otherwise returns true and the caller starts a
// refresh.
bool ToggleFilter(OrderedFilterMap& activeFilters, OrderedFilterMap& selectedSlices, Category category,
                  const std::optional<std::string>& sliceLabel);

// "Clear All Filters": empties activeFilters, then selectedSlices. The caller refreshes even when
// both were empty already.
void ClearFilters(OrderedFilterMap& activeFilters, OrderedFilterMap& selectedSlices);

}  // namespace tovrin
