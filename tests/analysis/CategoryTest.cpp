/*
 * Checks the category table: kCategories holds the four categories in chart order, InfoOf gives
 * each its key, log property name, series names and title, and CategoryOfLogProperty maps only the
 * exact log property names back to a category.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string_view>

#include "analysis/tree/Category.h"

using tovrin::Category;
using tovrin::CategoryInfo;
using tovrin::CategoryOfLogProperty;
using tovrin::InfoOf;
using tovrin::kCategories;

TEST(Category, NamesEachChartInEveryPlaceInChartOrder)
{
    struct Case {
        Category category;
        std::string_view key, logProperty, pieSeries, itemList, title;
    };
    // Listed in the order kCategories must hold; for Os and OsVersion the key differs from the
    // log's property name.
    const Case cases[] = {
        {Category::Manufacturer, "Manufacturer", "Manufacturer", "ManufacturerPieSeries", "ManufacturerSeries",
         "Manufacturer Distribution"},
        {Category::Chassis, "Chassis", "Chassis", "ChassisPieSeries", "ChassisSeries", "Chassis Distribution"},
        {Category::Os, "Os", "OS", "OsPieSeries", "OsSeries", "OS Distribution"},
        {Category::OsVersion, "OsVersion", "OS Version", "OsVersionPieSeries", "OsVersionSeries",
         "OS Version Distribution"},
    };
    // Equal sizes let the loop below index both arrays.
    ASSERT_EQ(kCategories.size(), std::size(cases));
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(kCategories[i], c.category) << c.key;
        const CategoryInfo& info = InfoOf(c.category);
        EXPECT_EQ(info.key, c.key);
        EXPECT_EQ(info.logProperty, c.logProperty);
        EXPECT_EQ(info.pieSeries, c.pieSeries);
        EXPECT_EQ(info.itemList, c.itemList);
        EXPECT_EQ(info.title, c.title);
    }
}

TEST(CategoryOfLogProperty, MatchesTheCountedPropertyNamesExactly)
{
    // Keys and odd spellings are included to show the match is exact, not a lookup by key or a
    // case-insensitive one.
    const struct {
        std::string_view name;
        std::optional<Category> expected;
    } cases[] = {
        {"Manufacturer", Category::Manufacturer},
        {"Chassis", Category::Chassis},
        {"OS", Category::Os},
        {"OS Version", Category::OsVersion},
        // The categories' keys are not the log's names, and letter case and blanks count.
        {"Os", std::nullopt},
        {"OsVersion", std::nullopt},
        {"manufacturer", std::nullopt},
        {"CHASSIS", std::nullopt},
        {"OS  Version", std::nullopt},
        {" OS", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CategoryOfLogProperty(c.name), c.expected) << '"' << c.name << '"';
}
