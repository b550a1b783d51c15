#pragma once

#include <string>

namespace tovrin {

// One row of a log's detail view: a property's name and its value as shown, both UTF-8. The name may
// be empty; the value never is blank once the row has been made.
struct DetailRow {
    std::string Name;
    std::string Value;

    bool operator==(const DetailRow&) const = default;
};

}  // namespace tovrin
