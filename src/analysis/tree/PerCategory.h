#pragma once

#include <array>

#include "analysis/tree/Category.h"

namespace tovrin {

// One value per category, in chart order, looked up by the category itself.
template <typename T>
struct PerCategory {
    std::array<T, kCategoryCount> values{};

    T& operator[](Category category) { return values[IndexOf(category)]; }
    const T& operator[](Category category) const { return values[IndexOf(category)]; }

    bool operator==(const PerCategory&) const = default;
};

}  // namespace tovrin
