#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logreading/data/Property.h"

namespace tovrin {

// A titled group of properties. A JSON null in the property list is kept as an absent entry.
struct Section {
    std::optional<std::string> Title;
    std::optional<std::vector<std::optional<Property>>> Properties;

    bool operator==(const Section&) const = default;
};

}  // namespace tovrin
