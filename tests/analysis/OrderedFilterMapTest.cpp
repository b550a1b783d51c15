#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/filters/OrderedFilterMap.h"

namespace {

// The order of places does not depend on the key type; text keys let a test use more keys than the
// four categories.
using OrderedFilterMap = tovrin::BasicOrderedFilterMap<std::string>;
using FilterPairs = std::vector<std::pair<std::string, std::string>>;

// A map with the given keys set in order, each to "v" + key.
OrderedFilterMap MapOf(std::initializer_list<const char*> keys)
{
    OrderedFilterMap map;
    for (const char* key : keys)
        map.Set(key, std::string("v") + key);
    return map;
}

std::vector<std::string> KeysOf(const OrderedFilterMap& map)
{
    std::vector<std::string> keys;
    for (const auto& pair : map.Pairs())
        keys.push_back(pair.first);
    return keys;
}

using Keys = std::vector<std::string>;

}  // namespace

TEST(OrderedFilterMap, ListsInInsertionOrderWithoutRemovals)
{
    const OrderedFilterMap map = MapOf({"Os", "Manufacturer", "Chassis"});
    EXPECT_EQ(map.Pairs(), (FilterPairs{{"Os", "vOs"}, {"Manufacturer", "vManufacturer"}, {"Chassis", "vChassis"}}));
    EXPECT_EQ(map.Size(), 3u);
    EXPECT_FALSE(map.Empty());
}

TEST(OrderedFilterMap, NewKeyTakesThePlaceOfTheRemovedOne)
{
    OrderedFilterMap map = MapOf({"Manufacturer", "Chassis", "Os"});
    EXPECT_TRUE(map.Remove("Manufacturer"));
    map.Set("OsVersion", "22H2");
    EXPECT_EQ(KeysOf(map), (Keys{"OsVersion", "Chassis", "Os"}));
}

TEST(OrderedFilterMap, FreedPlacesAreReusedLastFreedFirstThenNewPlaces)
{
    struct Case {
        const char* name;
        std::vector<std::string> removed;
        Keys expected;  // after adding X, Y, Z in that order
    };
    const Case cases[] = {
        {"first then second", {"A", "B"}, {"Y", "X", "C", "D", "Z"}},
        {"second then first", {"B", "A"}, {"X", "Y", "C", "D", "Z"}},
        {"last then first", {"D", "A"}, {"X", "B", "C", "Y", "Z"}},
        {"middle two", {"C", "B"}, {"A", "X", "Y", "D", "Z"}},
    };
    for (const Case& c : cases) {
        OrderedFilterMap map = MapOf({"A", "B", "C", "D"});
        for (const std::string& key : c.removed)
            EXPECT_TRUE(map.Remove(key)) << c.name;
        for (const char* key : {"X", "Y", "Z"})
            map.Set(key, "v");
        EXPECT_EQ(KeysOf(map), c.expected) << c.name;
    }
}

TEST(OrderedFilterMap, EachFreedPlaceIsReusedOnce)
{
    OrderedFilterMap map = MapOf({"A", "B", "C"});
    map.Remove("A");
    map.Set("X", "v");  // takes A's place
    map.Remove("C");
    map.Set("Y", "v");  // takes C's place, A's is no longer free
    map.Set("Z", "v");  // so a new place
    EXPECT_EQ(KeysOf(map), (Keys{"X", "B", "Y", "Z"}));
}

TEST(OrderedFilterMap, NewValueKeepsTheKeysPlace)
{
    OrderedFilterMap map = MapOf({"Manufacturer", "Chassis", "Os"});
    map.Remove("Os");
    map.Set("Manufacturer", "Dell");
    map.Set("Os", "Linux");  // the freed place is still free for a new key
    EXPECT_EQ(map.Pairs(), (FilterPairs{{"Manufacturer", "Dell"}, {"Chassis", "vChassis"}, {"Os", "Linux"}}));
    EXPECT_EQ(map.Size(), 3u);
}

TEST(OrderedFilterMap, RemoveAndFindCompareKeysExactly)
{
    OrderedFilterMap map = MapOf({"Os"});
    EXPECT_EQ(map.Find("os"), nullptr);
    EXPECT_EQ(map.Find("Os "), nullptr);
    EXPECT_FALSE(map.Remove("OS"));
    EXPECT_FALSE(map.Remove("Chassis"));
    ASSERT_NE(map.Find("Os"), nullptr);
    EXPECT_EQ(*map.Find("Os"), "vOs");

    // A failed removal frees no place: the next key still goes after Os.
    map.Set("Chassis", "v");
    EXPECT_EQ(KeysOf(map), (Keys{"Os", "Chassis"}));
    EXPECT_TRUE(map.Remove("Os"));
    EXPECT_EQ(map.Find("Os"), nullptr);
    EXPECT_FALSE(map.Remove("Os"));
}

TEST(OrderedFilterMap, ClearForgetsEveryPlace)
{
    OrderedFilterMap map = MapOf({"A", "B", "C"});
    map.Remove("B");
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_TRUE(map.Pairs().empty());

    // B's freed place is forgotten too: new keys are listed in insertion order from the first place.
    map.Set("X", "v");
    map.Set("Y", "v");
    EXPECT_EQ(KeysOf(map), (Keys{"X", "Y"}));
}

TEST(OrderedFilterMap, EqualWhenListingTheSamePairsInTheSameOrder)
{
    OrderedFilterMap reused = MapOf({"A", "B"});
    reused.Remove("A");
    reused.Set("C", "vC");  // C, B
    EXPECT_EQ(reused, MapOf({"C", "B"}));
    EXPECT_NE(reused, MapOf({"B", "C"}));

    OrderedFilterMap otherValue = MapOf({"C", "B"});
    otherValue.Set("B", "w");
    EXPECT_NE(reused, otherValue);
    EXPECT_EQ(OrderedFilterMap(), MapOf({}));
}
