#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/tree/Category.h"
#include "logreading/json/FlatLogData.h"
#include "logreading/text/Culture.h"

namespace tovrin {

// What one log adds to the four charts: every counted value, in the order the log lists them, with
// its chart's category. The scan keeps one per log and a refresh counts from them, so they are
// packed in one buffer (a category byte, the value's length, its bytes): a fleet's worth of small
// lists of strings would cost more in allocations than the values themselves.
class LogCounts {
public:
    LogCounts() = default;
    LogCounts(std::initializer_list<std::pair<Category, std::string_view>> values);

    void Add(Category category, std::string_view value);

    // Calls visit(category, value) for every counted value, in order.
    template <typename Visit>
    void ForEach(Visit&& visit) const;

    bool Empty() const { return packed_.empty(); }

    // A null section or property entry ended the counting; what was counted before it stays.
    bool FailedPartWay = false;

    bool operator==(const LogCounts&) const = default;

private:
    std::string packed_;
};

// The counts of a log's properties: every property whose trimmed name is exactly "Manufacturer",
// "Chassis", "OS" or "OS Version" and whose trimmed value is not empty counts once under its
// trimmed value (the chassis decoded), in AppInfo-then-Overview order.
LogCounts CountLogProperties(const FlatLogData& data, const Culture& culture);

template <typename Visit>
void LogCounts::ForEach(Visit&& visit) const
{
    for (std::size_t at = 0; at < packed_.size();) {
        const auto category = static_cast<Category>(packed_[at++]);
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(packed_[at++]);
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80)
                break;
        }
        visit(category, std::string_view(packed_).substr(at, length));
        at += length;
    }
}

}  // namespace tovrin
