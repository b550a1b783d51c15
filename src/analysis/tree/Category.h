#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>


namespace tovrin {

// The four categories the charts count and the filters select, in chart order.
enum class Category : std::uint8_t { Manufacturer, Chassis, Os, OsVersion };

// Everything that names one category, wherever the system shows or reads it.
struct CategoryInfo {
    Category category;
    std::string_view key;          // the chart's tag, the filter key, the filter status line's text
    std::string_view logProperty;  // the log property the chart counts (exact, case-sensitive)
    std::string_view pieSeries;    // the window property of the chart's slices
    std::string_view itemList;     // the window property of the chart's items
    std::string_view title;        // the chart's title in the window
};

inline constexpr std::array<CategoryInfo, 4> kCategoryTable = {{
    {Category::Manufacturer, "Manufacturer", "Manufacturer", "ManufacturerPieSeries", "ManufacturerSeries",
     "Manufacturer Distribution"},
    {Category::Chassis, "Chassis", "Chassis", "ChassisPieSeries", "ChassisSeries", "Chassis Distribution"},
    {Category::Os, "Os", "OS", "OsPieSeries", "OsSeries", "OS Distribution"},
    {Category::OsVersion, "OsVersion", "OS Version", "OsVersionPieSeries", "OsVersionSeries",
     "OS Version Distribution"},
}};

inline constexpr std::size_t kCategoryCount = kCategoryTable.size();

// The categories in chart order, for walking all four.
inline constexpr std::array<Category, kCategoryCount> kCategories = [] {
    std::array<Category, kCategoryCount> all{};
    for (std::size_t i = 0; i < kCategoryCount; ++i)
        all[i] = kCategoryTable[i].category;
    return all;
}();

constexpr std::size_t IndexOf(Category category)
{
    return static_cast<std::size_t>(category);
}

constexpr const CategoryInfo& InfoOf(Category category)
{
    return kCategoryTable[IndexOf(category)];
}

// The table is indexed by the enum's values.
static_assert([] {
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        if (IndexOf(kCategoryTable[i].category) != i)
            return false;
    }
    return true;
}());

// The category whose chart counts a log property of this (trimmed) name, compared exactly and
// case-sensitively: "OS" counts, "Os" and "os" do not.
constexpr std::optional<Category> CategoryOfLogProperty(std::string_view name)
{
    for (const CategoryInfo& info : kCategoryTable) {
        if (info.logProperty == name)
            return info.category;
    }
    return std::nullopt;
}

// The (category, value) pairs of a filter map in its order, as a refresh copies them when it starts.
using FilterPairs = std::vector<std::pair<Category, std::string>>;

}  // namespace tovrin
