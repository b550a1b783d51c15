#pragma once

#include <optional>
#include <string>

namespace tovrin {

// One name/value pair of a log. Either text may be absent, and absent is not empty.
struct Property {
    std::optional<std::string> Name;
    std::optional<std::string> Value;

    bool operator==(const Property&) const = default;
};

}  // namespace tovrin
