/*
 * Tests MakeFilterStatus on ordered filter maps. An empty map gives the text "None" with one value
 * in the status's second field. One or more filters give their "Category: value" pairs, joined by
 * " | " in map order, with a different value in that field.
 */
#include <gtest/gtest.h>

#include "analysis/filters/FilterStatus.h"

using tovrin::Category;
using tovrin::FilterStatus;
using tovrin::MakeFilterStatus;
using tovrin::OrderedFilterMap;

TEST(MakeFilterStatus, NoFilterIsNoneInGray)
{
    EXPECT_EQ(MakeFilterStatus(OrderedFilterMap()), (FilterStatus{"None", 0xFF808080}));

    OrderedFilterMap cleared;
    cleared.Set(Category::Os, "Linux");
    cleared.Remove(Category::Os);
    // A map that had an entry and then lost it through Remove counts as empty, the same as a new
    // map.
    EXPECT_EQ(MakeFilterStatus(cleared), (FilterStatus{"None", 0xFF808080}));
}

TEST(MakeFilterStatus, ListsFiltersInMapOrderInDodgerBlue)
{
    OrderedFilterMap one;
    one.Set(Category::Chassis, "Desktop");
    EXPECT_EQ(MakeFilterStatus(one), (FilterStatus{"Chassis: Desktop", 0xFF1E90FF}));

    OrderedFilterMap two;
    two.Set(Category::Manufacturer, "X");
    two.Set(Category::Os, "Y");
    EXPECT_EQ(MakeFilterStatus(two), (FilterStatus{"Manufacturer: X | Os: Y", 0xFF1E90FF}));
}

TEST(MakeFilterStatus, ValuesAreShownUnescaped)
{
    OrderedFilterMap filters;
    filters.Set(Category::Manufacturer, " Acme: Inc | Ltd ");
    filters.Set(Category::OsVersion, "10.0 \"22H2\"");
    // Values go into the text exactly as given, with their spaces, colons, bars and quotes.
    EXPECT_EQ(MakeFilterStatus(filters).Text, "Manufacturer:  Acme: Inc | Ltd  | OsVersion: 10.0 \"22H2\"");
}
