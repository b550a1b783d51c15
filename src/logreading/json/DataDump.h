#pragma once

#include <optional>
#include <string_view>

namespace tovrin {

// Finds the data dump in a log's HTML: the text between the first ">" after the leftmost opening
// "<script id=" + quote + "data-dump" + quote (either quote kind, the two independent) and the first
// "</script>" after that ">", from the leftmost opening that is followed by both. Case-sensitive;
// line breaks are ordinary characters. Immutable: one shared instance serves every thread.
class DataDump {
public:
    // The process-wide matcher every reader uses.
    static const DataDump& Shared();

    // The data dump of the first match, untrimmed, or nothing when the text holds none.
    std::optional<std::string_view> FirstMatch(std::string_view text) const;
};

}  // namespace tovrin
