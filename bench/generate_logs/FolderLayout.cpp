/*
 * Builds the folder paths a generated corpus spreads its logs over, and picks one of them for each
 * log. The constructor shuffles the city list once, using its own seeded stream. It then walks
 * that list site by site, and each site expands through AddSite and AddBuilding into one or more
 * paths of the form site, site/building or site/building/floor. The list is cut to exactly the
 * wanted count, and Pick only reads it afterwards.
 */
#include "FolderLayout.h"

#include <algorithm>

namespace tovrin::corpus {
namespace {

// "Site-" is listed twice, so random.Pick chooses it twice as often as each of the other prefixes.
constexpr const char* kSitePrefixes[] = {"Site-", "Site-", "Branch-", "Plant-", "Office-", "HQ-"};
constexpr const char* kCities[] = {
    "Berlin", "München", "Hamburg", "Köln", "Frankfurt", "Stuttgart", "Düsseldorf", "Leipzig", "Zürich",
    "Wien", "Graz", "Lyon", "Paris", "Lille", "Madrid", "Sevilla", "Milano", "Torino", "Amsterdam",
    "Rotterdam", "Kraków", "Warszawa", "Malmö", "Göteborg", "København", "Oslo", "Helsinki", "Dublin",
    "Leeds", "Porto", "Osaka", "Chicago", "Austin", "Toronto", "São Paulo", "New York", "Brno", "Linz",
};
constexpr const char* kBuildings[] = {
    "Building-1", "Building-2", "Building-3", "Building-4", "Building-5", "Campus-North", "Campus-South",
    "Warehouse", "Lab", "Administration", "Servers",
};
constexpr const char* kFloors[] = {
    "Floor-0", "Floor-1", "Floor-2", "Floor-3", "Floor-4", "Floor-5", "Wing-A", "Wing-B", "Basement", "Room 2.14",
};

// Share of logs that Pick puts in the corpus root instead of a folder: about 2 in 100.
constexpr double kRootShare = 0.02;

// k different entries of the list, in a random order.
template <std::size_t N>
std::vector<const char*> Distinct(SeededRandom& random, const char* const (&list)[N], std::size_t k) {
    std::vector<const char*> items(list, list + N);
    // A partial shuffle: slot i swaps with slot i + random.Below(N - i), and the first min(k, N)
    // slots are kept. A k above N returns the whole list shuffled.
    for (std::size_t i = 0; i < std::min(k, N); ++i) std::swap(items[i], items[i + random.Below(N - i)]);
    items.resize(std::min(k, N));
    return items;
}

}  // namespace

FolderLayout::FolderLayout(std::uint64_t seed, std::size_t logCount)
    : wanted_(std::max<std::size_t>(1, (logCount + kLogsPerFolder / 2) / kLogsPerFolder)) {
    SeededRandom random = SeededRandom::ForStream(seed, 0xF01D'E500ull);
    const std::size_t cityCount = std::size(kCities);
    std::vector<const char*> cities = Distinct(random, kCities, cityCount);
    for (std::size_t round = 0; folders_.size() < wanted_; ++round) {
        // Second and later sites of a city get "-2", "-3", ...
        std::string suffix;
        // Cities are distinct within a round and the suffix differs between rounds, so no two
        // sites get the same name.
        if (round > 0) suffix.append(1, '-').append(std::to_string(round + 1));
        for (std::size_t i = 0; i < cityCount && folders_.size() < wanted_; ++i)
            AddSite(random, std::string(random.Pick(kSitePrefixes)).append(cities[i]).append(suffix));
    }
    // One site can add several paths at once, so the loops can overshoot wanted_; the extra tail
    // is dropped here.
    folders_.resize(wanted_);
}

const std::string& FolderLayout::Pick(SeededRandom& random) const {
    static const std::string root;
    if (random.Chance(kRootShare)) return root;
    return random.Pick(folders_);
}

void FolderLayout::AddSite(SeededRandom& random, const std::string& site) {
    if (random.Chance(0.25)) {
        folders_.push_back(site);
        return;
    }
    for (const char* building : Distinct(random, kBuildings, static_cast<std::size_t>(random.Between(1, 3))))
        AddBuilding(random, site + "/" + building);
}

void FolderLayout::AddBuilding(SeededRandom& random, const std::string& building) {
    if (random.Chance(0.35)) {
        folders_.push_back(building);
        return;
    }
    for (const char* floor : Distinct(random, kFloors, static_cast<std::size_t>(random.Between(1, 4))))
        folders_.push_back(building + "/" + floor);
}

}  // namespace tovrin::corpus
