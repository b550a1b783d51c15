#pragma once

#include <optional>
#include <vector>

#include "logreading/data/Section.h"

namespace tovrin {

// The data dump of one log: two section lists, either of which may be absent, and whose elements may
// be absent too (a JSON null in the list).
struct LogData {
    using SectionList = std::vector<std::optional<Section>>;

    std::optional<SectionList> AppInfo;
    std::optional<SectionList> Overview;

    bool operator==(const LogData&) const = default;
};

}  // namespace tovrin
