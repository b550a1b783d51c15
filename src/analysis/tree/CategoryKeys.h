#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/tree/FileNode.h"

namespace tovrin {

// The four categories, each naming a chart, a filter and a summary value of a log's node.
namespace CategoryKeys {
inline constexpr std::string_view Manufacturer = "Manufacturer";
inline constexpr std::string_view Chassis = "Chassis";
inline constexpr std::string_view Os = "Os";
inline constexpr std::string_view OsVersion = "OsVersion";
// In chart order.
inline constexpr std::array<std::string_view, 4> All = {Manufacturer, Chassis, Os, OsVersion};
}  // namespace CategoryKeys

// The node's summary value for a category key (exact comparison), or nullptr for any other key.
inline const std::optional<std::string>* CategoryValue(const FileNode& node, std::string_view key)
{
    if (key == CategoryKeys::Manufacturer)
        return &node.Manufacturer;
    if (key == CategoryKeys::Chassis)
        return &node.Chassis;
    if (key == CategoryKeys::Os)
        return &node.Os;
    if (key == CategoryKeys::OsVersion)
        return &node.OsVersion;
    return nullptr;
}

// The (key, value) pairs of a filter map in its order, as a refresh copies them when it starts.
using FilterPairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace tovrin
