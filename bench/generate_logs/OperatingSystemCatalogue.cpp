/*
 * Draws a Windows edition, version and build for one machine from fixed weighted tables, one for
 * workstations and one for servers. Draw picks an edition through WeightedChoice, then a version
 * from that edition's own share list with PickVersion, then builds the build string from that
 * version plus a drawn revision. All values come from the caller's SeededRandom in this fixed
 * order, so the same generator state always gives the same system.
 */
#include "OperatingSystemCatalogue.h"

#include <string>
#include <vector>

#include "WeightedChoice.h"

namespace tovrin::corpus {
namespace {

// One version and its weight relative to the other versions of the same edition; the weights need
// not add to 100 because PickVersion divides by their total.
struct VersionShare {
    const char* version;
    double weight;
};

struct Edition {
    const char* name;
    std::vector<VersionShare> versions;
};

const std::vector<VersionShare> kWindows11 = {
    {"10.0.22631", 50}, {"10.0.26100", 30}, {"10.0.22621", 15}, {"10.0.22000", 5}};
const std::vector<VersionShare> kWindows10 = {
    {"10.0.19045", 80}, {"10.0.19044", 12}, {"10.0.19043", 4}, {"10.0.18363", 3}, {"10.0.17763", 1}};

// Built on the first call and shared afterwards. The weights are relative: these add up to 96.5,
// and WeightedChoice scales its draw by that total.
const WeightedChoice<Edition>& WorkstationEditions() {
    static const WeightedChoice<Edition> table = {
        {22, {"Microsoft Windows 11 Pro", kWindows11}},
        {20, {"Microsoft Windows 11 Enterprise", kWindows11}},
        {25, {"Microsoft Windows 10 Pro", kWindows10}},
        {22, {"Microsoft Windows 10 Enterprise", kWindows10}},
        {2, {"Microsoft Windows 10 Enterprise LTSC", {{"10.0.17763", 1}, {"10.0.19044", 1}}}},
        {1, {"Microsoft Windows 11 Education", kWindows11}},
        {1, {"Microsoft Windows 11 Home", kWindows11}},
        {1, {"Microsoft Windows 10 Home", kWindows10}},
        {1, {"Microsoft Windows 11 Professionnel", kWindows11}},
        {0.5, {"Microsoft Windows 10 Professionnel", kWindows10}},
        {0.5, {"Microsoft Windows 11 Pro für Workstations", kWindows11}},
        {0.3, {"Microsoft Windows 7 Professional", {{"6.1.7601", 1}}}},
        {0.2, {"Microsoft Windows 8.1 Pro", {{"6.3.9600", 1}}}},
    };
    return table;
}

const WeightedChoice<Edition>& ServerEditions() {
    static const WeightedChoice<Edition> table = {
        {12, {"Microsoft Windows Server 2016 Standard", {{"10.0.14393", 1}}}},
        {3, {"Microsoft Windows Server 2016 Datacenter", {{"10.0.14393", 1}}}},
        {22, {"Microsoft Windows Server 2019 Standard", {{"10.0.17763", 1}}}},
        {8, {"Microsoft Windows Server 2019 Datacenter", {{"10.0.17763", 1}}}},
        {25, {"Microsoft Windows Server 2022 Standard", {{"10.0.20348", 1}}}},
        {12, {"Microsoft Windows Server 2022 Datacenter", {{"10.0.20348", 1}}}},
        {4, {"Microsoft Windows Server 2025 Standard", {{"10.0.26100", 1}}}},
        {3, {"Microsoft Windows Server 2012 R2 Standard", {{"6.3.9600", 1}}}},
    };
    return table;
}

// Walks the shares, subtracting each weight until the target falls inside one. With kWindows11
// (total 100), Unit 0.6 gives a target of 60, which passes 50 and leaves 10, and 10 < 30 picks
// "10.0.26100".
const char* PickVersion(SeededRandom& random, const std::vector<VersionShare>& versions) {
    double total = 0;
    for (const VersionShare& share : versions) total += share.weight;
    double target = random.Unit() * total;
    for (const VersionShare& share : versions) {
        if (target < share.weight) return share.version;
        target -= share.weight;
    }
    return versions.back().version;
}

}  // namespace

OperatingSystem OperatingSystemCatalogue::Draw(SeededRandom& random, bool forServer) const {
    const Edition& edition = (forServer ? ServerEditions() : WorkstationEditions()).Pick(random);
    OperatingSystem system;
    system.name = edition.name;
    system.version = PickVersion(random, edition.versions);
    // A prefix test: true for every "10.0." version, server versions included, and false for the
    // 6.1 and 6.3 versions.
    system.isWindows10OrLater = system.version.rfind("10.", 0) == 0;
    // The build number is the last part of the version; the update revision follows the month
    // the machine was last patched.
    const std::string buildNumber = system.version.substr(system.version.rfind('.') + 1);
    // The revision is the last draw, after the edition and the version. Moving a draw changes
    // every later value from the same generator.
    system.build = buildNumber + "." + std::to_string(random.Between(1000, 5300));
    return system;
}

}  // namespace tovrin::corpus
