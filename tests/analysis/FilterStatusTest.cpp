#include <gtest/gtest.h>

#include "analysis/filters/FilterStatus.h"

using tovrin::FilterStatus;
using tovrin::MakeFilterStatus;
using tovrin::OrderedFilterMap;

TEST(MakeFilterStatus, NoFilterIsNoneInGray)
{
    EXPECT_EQ(MakeFilterStatus(OrderedFilterMap()), (FilterStatus{"None", 0xFF808080}));

    OrderedFilterMap cleared;
    cleared.Set("Os", "Linux");
    cleared.Remove("Os");
    EXPECT_EQ(MakeFilterStatus(cleared), (FilterStatus{"None", 0xFF808080}));
}

TEST(MakeFilterStatus, ListsFiltersInMapOrderInDodgerBlue)
{
    OrderedFilterMap one;
    one.Set("Chassis", "Desktop");
    EXPECT_EQ(MakeFilterStatus(one), (FilterStatus{"Chassis: Desktop", 0xFF1E90FF}));

    OrderedFilterMap two;
    two.Set("Manufacturer", "X");
    two.Set("Os", "Y");
    EXPECT_EQ(MakeFilterStatus(two), (FilterStatus{"Manufacturer: X | Os: Y", 0xFF1E90FF}));
}

TEST(MakeFilterStatus, ValuesAreShownUnescaped)
{
    OrderedFilterMap filters;
    filters.Set("Manufacturer", " Acme: Inc | Ltd ");
    filters.Set("OsVersion", "10.0 \"22H2\"");
    EXPECT_EQ(MakeFilterStatus(filters).Text, "Manufacturer:  Acme: Inc | Ltd  | OsVersion: 10.0 \"22H2\"");
}
