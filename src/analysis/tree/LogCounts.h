#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/tree/Category.h"
#include "logreading/Culture.h"
#include "logreading/FlatLogData.h"

namespace tovrin {

// What one log adds to the four charts: every counted value, in the order the log lists them, with
// its chart's category. A flat list: the scan keeps one per log, a refresh counts from them.
struct LogCounts {
    std::vector<std::pair<Category, std::string>> Values;
    // A null section or property entry ended the counting; what was counted before it stays.
    bool FailedPartWay = false;

    bool operator==(const LogCounts&) const = default;
};

// The counts of a log's properties: every property whose trimmed name is exactly "Manufacturer",
// "Chassis", "OS" or "OS Version" and whose trimmed value is not empty counts once under its
// trimmed value (the chassis decoded), in AppInfo-then-Overview order.
LogCounts CountLogProperties(const FlatLogData& data, const Culture& culture);

}  // namespace tovrin
