#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "analysis/filters/FilterCommands.h"
#include "analysis/filters/FilterStatus.h"

using tovrin::ClearFilters;
using tovrin::FilterPairs;
using tovrin::MakeFilterStatus;
using tovrin::OrderedFilterMap;
using tovrin::ToggleFilter;

namespace {

// The window's two maps, checked after every command to hold the same entries in the same order.
class FilterCommandsTest : public ::testing::Test {
protected:
    bool Click(std::string_view key, std::optional<std::string> label)
    {
        const bool refresh = ToggleFilter(activeFilters, selectedSlices, key, label);
        EXPECT_EQ(activeFilters.Pairs(), selectedSlices.Pairs());
        return refresh;
    }

    OrderedFilterMap activeFilters;
    OrderedFilterMap selectedSlices;
};

}  // namespace

TEST_F(FilterCommandsTest, ClickingTheSameSliceTwiceRemovesTheFilter)
{
    EXPECT_TRUE(Click("Chassis", "Desktop"));
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{"Chassis", "Desktop"}}));
    EXPECT_TRUE(Click("Chassis", "Desktop"));
    EXPECT_TRUE(activeFilters.Empty());
    EXPECT_EQ(MakeFilterStatus(activeFilters).Text, "None");
}

TEST_F(FilterCommandsTest, AnotherSliceOfTheChartReplacesItsFilterInPlace)
{
    Click("Manufacturer", "Dell");
    Click("Chassis", "Desktop");
    EXPECT_TRUE(Click("Manufacturer", "HP"));
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{"Manufacturer", "HP"}, {"Chassis", "Desktop"}}));
}

TEST_F(FilterCommandsTest, LabelsCompareExactlySoACaseVariantReplacesTheFilter)
{
    Click("Os", "Windows");
    EXPECT_TRUE(Click("Os", "windows"));
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{"Os", "windows"}}));
}

TEST_F(FilterCommandsTest, FiltersOfDifferentChartsAreIndependent)
{
    Click("Manufacturer", "Dell");
    Click("Os", "Dell");  // the same text on another chart is another filter
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{"Manufacturer", "Dell"}, {"Os", "Dell"}}));
    Click("Os", "Dell");
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{"Manufacturer", "Dell"}}));
}

TEST_F(FilterCommandsTest, ARemovedFiltersPlaceGoesToTheNextOne)
{
    Click("Manufacturer", "Dell");
    Click("Chassis", "Desktop");
    Click("Os", "Windows 11");
    Click("Manufacturer", "Dell");
    Click("OsVersion", "23H2");
    EXPECT_EQ(activeFilters.Pairs(),
              (FilterPairs{{"OsVersion", "23H2"}, {"Chassis", "Desktop"}, {"Os", "Windows 11"}}));
    EXPECT_EQ(MakeFilterStatus(activeFilters).Text, "OsVersion: 23H2 | Chassis: Desktop | Os: Windows 11");
}

TEST_F(FilterCommandsTest, NoSliceOrNoCategoryChangesNothingAndAsksForNoRefresh)
{
    Click("Chassis", "Desktop");
    const FilterPairs before = activeFilters.Pairs();
    for (const auto& [key, label] : {std::pair<std::string, std::optional<std::string>>{"Chassis", std::nullopt},
                                     {"Chassis", ""},
                                     {"Os", std::nullopt},
                                     {"", "Desktop"}}) {
        EXPECT_FALSE(Click(key, label)) << "key '" << key << "'";
        EXPECT_EQ(activeFilters.Pairs(), before);
    }
}

TEST_F(FilterCommandsTest, ClearEmptiesBothMapsAndANewFilterTakesTheFirstPlace)
{
    Click("Manufacturer", "Dell");
    Click("Chassis", "Desktop");
    Click("Manufacturer", "Dell");  // frees the first place
    ClearFilters(activeFilters, selectedSlices);
    EXPECT_TRUE(activeFilters.Empty());
    EXPECT_TRUE(selectedSlices.Empty());

    ClearFilters(activeFilters, selectedSlices);  // with nothing active it is harmless
    Click("Os", "Linux");
    Click("Chassis", "Laptop");
    EXPECT_EQ(activeFilters.Pairs(), (FilterPairs{{"Os", "Linux"}, {"Chassis", "Laptop"}}));
}
