/*
 * Tests what clicking chart slices does to the window's two filter maps. The fixture's Click sends
 * each click through ToggleFilter on both maps, checks that they still hold the same pairs in the
 * same order, and returns whether ToggleFilter asked for a refresh. The tests build up a sequence
 * of clicks and then check the pairs in activeFilters, and sometimes the status text
 * MakeFilterStatus makes from them. Covered cases are removing a filter, replacing one in place,
 * reusing a freed place, clicks with no label, and ClearFilters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "analysis/filters/FilterCommands.h"
#include "analysis/filters/FilterStatus.h"

using tovrin::Category;
using tovrin::ClearFilters;
using tovrin::FilterPairs;
using tovrin::MakeFilterStatus;
using tovrin::OrderedFilterMap;
using tovrin::ToggleFilter;

namespace {

// The window's two maps, checked after every command to hold the same entries in the same order.
class FilterCommandsTest : public ::testing::Test {
protected:
    // Every test clicks through here, so the check that both maps agree runs after each command,
    // not only at the end of a test.
    bool Click(Category category, std::optional<std::string> label)
    {
        const bool refresh = ToggleFilter(activeFilters, selectedSlices, category, label);
        EXPECT_EQ(activeFilters.Pairs(), selectedSlices.Pairs());
        return refresh;
    }

    // gtest makes a new fixture for each test, so both maps start empty in every test.
    OrderedFilterMap activeFilters;
    OrderedFilterMap selectedSlices;
};

}  // namespace

TEST_F(FilterCommandsTest, ClickingTheSameSliceTwiceRemovesTheFilter)
{
    // The first click adds (Chassis, Desktop) and asks for a refresh. The same click again removes
    // it, and that removal also asks for a refresh.
    EXPECT_TRUE(Click(Category::Chassis, "Desktop"));
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{Category::Chassis, "Desktop"}}));
    EXPECT_TRUE(Click(Category::Chassis, "Desktop"));
    EXPECT_TRUE(activeFilters.Empty());
    // A map emptied by clicks gives the same "None" status as one that never had a filter.
    EXPECT_EQ(MakeFilterStatus(activeFilters).Text, "None");
}

TEST_F(FilterCommandsTest, AnotherSliceOfTheChartReplacesItsFilterInPlace)
{
    // Manufacturer takes the first place and Chassis the second; a new Manufacturer label must
    // keep that first place.
    Click(Category::Manufacturer, "Dell");
    Click(Category::Chassis, "Desktop");
    EXPECT_TRUE(Click(Category::Manufacturer, "HP"));
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{Category::Manufacturer, "HP"}, {Category::Chassis, "Desktop"}}));
}

TEST_F(FilterCommandsTest, LabelsCompareExactlySoACaseVariantReplacesTheFilter)
{
    // Labels are compared byte for byte. "windows" does not match "Windows", so this click
    // replaces the filter instead of removing it.
    Click(Category::Os, "Windows");
    EXPECT_TRUE(Click(Category::Os, "windows"));
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{Category::Os, "windows"}}));
}

TEST_F(FilterCommandsTest, FiltersOfDifferentChartsAreIndependent)
{
    Click(Category::Manufacturer, "Dell");
    // Each category holds one filter of its own. A label is matched only against the filter in its
    // own category.
    Click(Category::Os, "Dell");  // the same text on another chart is another filter
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{Category::Manufacturer, "Dell"}, {Category::Os, "Dell"}}));
    // Clicking the Os "Dell" again removes only that filter and leaves the Manufacturer "Dell" in
    // place.
    Click(Category::Os, "Dell");
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{Category::Manufacturer, "Dell"}}));
}

TEST_F(FilterCommandsTest, ARemovedFiltersPlaceGoesToTheNextOne)
{
    Click(Category::Manufacturer, "Dell");
    Click(Category::Chassis, "Desktop");
    Click(Category::Os, "Windows 11");
    // Removing Dell frees the first place. The map is then Chassis, Os, and the next new filter
    // goes into the freed first place.
    Click(Category::Manufacturer, "Dell");
    Click(Category::OsVersion, "23H2");
    EXPECT_EQ(activeFilters.Pairs(),
              (FilterPairs{
                  {Category::OsVersion, "23H2"}, {Category::Chassis, "Desktop"}, {Category::Os, "Windows 11"}}));
    // The status joins "Category: label" pairs with " | " in the map's order, so it shows the
    // reused first place.
    EXPECT_EQ(MakeFilterStatus(activeFilters).Text, "OsVersion: 23H2 | Chassis: Desktop | Os: Windows 11");
}

TEST_F(FilterCommandsTest, NoSliceChangesNothingAndAsksForNoRefresh)
{
    Click(Category::Chassis, "Desktop");
    const FilterPairs before = activeFilters.Pairs();
    // A missing label and an empty label both count as no slice, whether or not the category
    // already has a filter.
    for (const auto& [category, label] :
         {std::pair<Category, std::optional<std::string>>{Category::Chassis, std::nullopt},
          {Category::Chassis, ""},
          {Category::Os, std::nullopt}}) {
        // The failure message names the label, and writes "(none)" when the optional is empty.
        EXPECT_FALSE(Click(category, label)) << "label '" << label.value_or("(none)") << "'";
        EXPECT_EQ(activeFilters.Pairs(), before);
    }
}

TEST_F(FilterCommandsTest, ClearEmptiesBothMapsAndANewFilterTakesTheFirstPlace)
{
    Click(Category::Manufacturer, "Dell");
    Click(Category::Chassis, "Desktop");
    Click(Category::Manufacturer, "Dell");  // frees the first place
    // ClearFilters empties both maps, not just the one the status is made from.
    ClearFilters(activeFilters, selectedSlices);
    EXPECT_TRUE(activeFilters.Empty());
    EXPECT_TRUE(selectedSlices.Empty());

    ClearFilters(activeFilters, selectedSlices);  // with nothing active it is harmless
    Click(Category::Os, "Linux");
    Click(Category::Chassis, "Laptop");
    // No freed place is left over from before the clear. Linux takes the first place and Laptop
    // the second, in click order.
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{Category::Os, "Linux"}, {Category::Chassis, "Laptop"}}));
}
