/*
 * Tests how counts become pie chart data: a CountMap collects counts per value, MakeChartItems
 * turns them into items with key, count and percentage share, and MakePieSlices turns those items
 * into slices with a fill colour and a label formatted for a culture. An optional selected key
 * dims every other slice, and MakePieSlicesForCategory takes the selection for its own category
 * from an OrderedFilterMap. The helpers build maps keyed S1, S2 and so on, and pull the labels or
 * fills out of the slices.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "TestCultures.h"
#include "analysis/charts/ChartSeries.h"
#include "analysis/charts/SliceColors.h"

using tovrin::Category;
using tovrin::ChartItem;
using tovrin::ChartItemList;
using tovrin::CountMap;
using tovrin::DimmedArgb;
using tovrin::LabelPosition;
using tovrin::MakeChartItems;
using tovrin::MakePieSlices;
using tovrin::MakePieSlicesForCategory;
using tovrin::OrderedFilterMap;
using tovrin::PieSlice;
using tovrin::SliceColors;
using tovrin::SliceLabel;
using tovrin::test::EnglishCulture;
using tovrin::test::GermanCulture;
using tovrin::test::SwedishCulture;

namespace {

// "S1", "S2", ...: the key of the n-th slice.
std::string SliceKey(int n)
{
    std::string key = "S";
    key += std::to_string(n);
    return key;
}

// A count map with the values "S1", "S2", ... counted as given.
CountMap CountsOf(std::initializer_list<std::int32_t> counts)
{
    CountMap map;
    // Pre-incremented, so the first count goes to S1.
    int n = 0;
    for (std::int32_t count : counts)
        map.Add(SliceKey(++n), count);
    return map;
}

std::vector<std::string> LabelsOf(const std::vector<PieSlice>& slices)
{
    std::vector<std::string> labels;
    for (const PieSlice& slice : slices)
        labels.push_back(slice.Label);
    return labels;
}

std::vector<std::uint32_t> FillsOf(const std::vector<PieSlice>& slices)
{
    std::vector<std::uint32_t> fills;
    for (const PieSlice& slice : slices)
        fills.push_back(slice.FillArgb);
    return fills;
}

// The slices of a chart with keys "S1".."Sn", one count each, under an English culture.
std::vector<PieSlice> SlicesOf(int n, const std::string* selected)
{
    CountMap map;
    // Add with no count adds one, as the Laptop total of four in the test below shows.
    for (int i = 1; i <= n; ++i)
        map.Add(SliceKey(i));
    // A null selected pointer means no slice is selected.
    return MakePieSlices(MakeChartItems(map), selected, EnglishCulture());
}

}  // namespace

TEST(SliceColors, AreTheEightOpaqueColoursInOrder)
{
    // All eight colours have alpha 0xFF.
    EXPECT_EQ(SliceColors, (std::array<std::uint32_t, 8>{0xFF4F81BD, 0xFFC0504D, 0xFF9BBA59, 0xFFF79646, 0xFF8064A2,
                                                          0xFF4BACC6, 0xFFFFC000, 0xFFA2A2A2}));
    // Shifting by 8 and masking gives the green byte of 0xFF9BBA59, which is 0xBA.
    EXPECT_EQ((SliceColors[2] >> 8) & 0xFF, 0xBAu);
}

TEST(MakeChartItems, EmptyMapGivesNoItemsAndNoSlices)
{
    const ChartItemList items = MakeChartItems(CountMap());
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(MakePieSlices(items, nullptr, EnglishCulture()).empty());
}

TEST(MakeChartItems, KeepsFirstSeenOrderAndComputesShares)
{
    CountMap counts;
    // Laptop is counted 1 and then 3 for a total of 4; laptop stays a separate key because letter
    // case counts; the total of 8 gives shares of 50, 37.5 and 12.5 in first-seen order.
    counts.Add("Laptop");
    counts.Add("Desktop", 3);
    counts.Add("laptop");
    counts.Add("Laptop", 3);
    const ChartItemList items = MakeChartItems(counts);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Key(), "Laptop");
    EXPECT_EQ(items[0]->Value(), 4);
    EXPECT_EQ(items[0]->Percentage(), 50.0);
    EXPECT_EQ(items[1]->Key(), "Desktop");
    EXPECT_EQ(items[1]->Percentage(), 37.5);
    EXPECT_EQ(items[2]->Key(), "laptop");
    EXPECT_EQ(items[2]->Percentage(), 12.5);
}

TEST(MakeChartItems, SharesDivideFirstAndSumInSixtyFourBits)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        CountMap counts;
        std::vector<double> expected;
    };
    // Each share is compared exactly as count divided by total, times 100; two maximum counts sum
    // to more than 32 bits can hold but still give 50 each.
    const Case cases[] = {
        {CountsOf({7}), {100.0}},
        {CountsOf({1, 1, 1}), {1.0 / 3.0 * 100.0, 1.0 / 3.0 * 100.0, 1.0 / 3.0 * 100.0}},
        {CountsOf({1, 15}), {6.25, 93.75}},
        {CountsOf({kMax, kMax}), {50.0, 50.0}},  // a 32-bit total would overflow
        {CountsOf({0, 0}), {0.0, 0.0}},          // no total: no share, and no division by zero
    };
    for (const Case& c : cases) {
        const ChartItemList items = MakeChartItems(c.counts);
        ASSERT_EQ(items.size(), c.expected.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->Percentage(), c.expected[i]) << "item " << i;
    }
}

TEST(SliceLabel, CountThenShareWithOneDecimalHalvesToEven)
{
    struct Case {
        CountMap counts;
        std::vector<std::string> expected;
    };
    // A label is key, count and share to one decimal; 1 of 16 is 6.25, which rounds to 6.2, and 15
    // of 16 is 93.75, which rounds to 93.8, each to the even digit.
    const Case cases[] = {
        {CountsOf({5}), {"S1: 5 (100.0%)"}},
        {CountsOf({1, 1, 1}), {"S1: 1 (33.3%)", "S2: 1 (33.3%)", "S3: 1 (33.3%)"}},
        {CountsOf({1, 15}), {"S1: 1 (6.2%)", "S2: 15 (93.8%)"}},
        {CountsOf({2, 1}), {"S1: 2 (66.7%)", "S2: 1 (33.3%)"}},
        {CountsOf({1, 1999}), {"S1: 1 (0.1%)", "S2: 1999 (100.0%)"}},  // 0.05 is a little above the half
        {CountsOf({12345, 0}), {"S1: 12345 (100.0%)", "S2: 0 (0.0%)"}},  // no grouping
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelsOf(MakePieSlices(MakeChartItems(c.counts), nullptr, EnglishCulture())), c.expected);
}

TEST(SliceLabel, UsesTheCulturesDecimalSeparatorWithoutGrouping)
{
    // The item is filled in by hand, so only the label's formatting is tested.
    ChartItem item;
    item.SetKey("Desktop");
    item.SetValue(3);
    item.SetPercentage(37.5);
    EXPECT_EQ(SliceLabel(item, EnglishCulture()), "Desktop: 3 (37.5%)");
    EXPECT_EQ(SliceLabel(item, GermanCulture()), "Desktop: 3 (37,5%)");
    item.SetValue(1234);
    // 1234 shows no group separator under Swedish, while the share takes its decimal comma.
    EXPECT_EQ(SliceLabel(item, SwedishCulture()), "Desktop: 1234 (37,5%)");
}

TEST(MakePieSlices, DescribesEachSlice)
{
    const ChartItemList items = MakeChartItems(CountsOf({3, 5}));
    // Three of eight is 37.5 percent, written with the German comma; the first slice takes colour
    // 0 and the second colour 1.
    EXPECT_EQ(MakePieSlices(items, nullptr, GermanCulture()),
              (std::vector<PieSlice>{{"S1", 3, SliceColors[0], "S1: 3 (37,5%)", 14, LabelPosition::Middle},
                                     {"S2", 5, SliceColors[1], "S2: 5 (62,5%)", 14, LabelPosition::Middle}}));
}

TEST(MakePieSlices, ColoursRepeatAfterEightSlices)
{
    const std::vector<std::uint32_t> expected = {SliceColors[0], SliceColors[1], SliceColors[2], SliceColors[3],
                                                 SliceColors[4], SliceColors[5], SliceColors[6], SliceColors[7],
                                                 SliceColors[0], SliceColors[1]};
    // Slice i takes SliceColors[i % 8], so the ninth and tenth slices reuse the first two colours.
    EXPECT_EQ(FillsOf(SlicesOf(10, nullptr)), expected);
}

TEST(MakePieSlices, SlicesOtherThanTheSelectedOneAreDimmedInTheirOwnColour)
{
    const std::string third = "S3";
    const std::vector<std::uint32_t> fills = FillsOf(SlicesOf(10, &third));
    ASSERT_EQ(fills.size(), 10u);
    for (std::size_t i = 0; i < fills.size(); ++i) {
        // Only the selected third slice, index 2, keeps its colour; every other slice keeps its
        // RGB with alpha 0x50.
        const std::uint32_t own = SliceColors[i % 8];
        if (i == 2) {
            EXPECT_EQ(fills[i], own);
        } else {
            EXPECT_EQ(fills[i] >> 24, 0x50u) << "slice " << i + 1;
            EXPECT_EQ(fills[i] & 0xFFFFFF, own & 0xFFFFFF) << "slice " << i + 1;
        }
    }
}

TEST(MakePieSlices, ASelectionMatchingNoKeyExactlyDimsEverySlice)
{
    // A key that is absent, differs in case, has a trailing blank or is empty matches no slice, so
    // all three slices are dimmed, unlike a null selection.
    for (const std::string selected : {"S9", "s1", "S1 ", ""}) {
        for (const std::uint32_t fill : FillsOf(SlicesOf(3, &selected)))
            EXPECT_EQ(fill >> 24, 0x50u) << '"' << selected << '"';
    }
}

TEST(MakePieSlices, NoSelectionLeavesAllOpaque)
{
    for (const std::uint32_t fill : FillsOf(SlicesOf(9, nullptr)))
        EXPECT_EQ(fill >> 24, 0xFFu);
}

TEST(DimmedArgb, ReplacesOnlyTheAlpha)
{
    // Only the top byte becomes 0x50; the low 24 bits stay, even when they are all zero.
    EXPECT_EQ(DimmedArgb(0xFF9BBA59), 0x509BBA59u);
    EXPECT_EQ(DimmedArgb(0x00000000), 0x50000000u);
}

TEST(MakePieSlicesForCategory, DimsOnlyTheChartOfTheSelectedCategory)
{
    CountMap counts;
    counts.Add("Desktop");
    counts.Add("Laptop");
    const ChartItemList items = MakeChartItems(counts);
    OrderedFilterMap selected;
    // Chassis selects Laptop, which dims Desktop at index 0, and Os selects Desktop, which dims
    // Laptop; categories with no selection stay opaque.
    selected.Set(Category::Chassis, "Laptop");
    selected.Set(Category::Os, "Desktop");

    const auto fills = [&](Category category) {
        return FillsOf(MakePieSlicesForCategory(category, items, selected, EnglishCulture()));
    };
    const std::vector<std::uint32_t> opaque = {SliceColors[0], SliceColors[1]};
    EXPECT_EQ(fills(Category::Chassis), (std::vector<std::uint32_t>{DimmedArgb(SliceColors[0]), SliceColors[1]}));
    EXPECT_EQ(fills(Category::Os), (std::vector<std::uint32_t>{SliceColors[0], DimmedArgb(SliceColors[1])}));
    EXPECT_EQ(fills(Category::Manufacturer), opaque);
    EXPECT_EQ(fills(Category::OsVersion), opaque);
}
