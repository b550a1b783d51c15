#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/tree/PerCategory.h"

namespace tovrin {

// Counts per value text, listed in the order in which each value was first counted: the order of
// a chart's slices. Values compare exactly (letter case counts).
class CountMap {
public:
    using Entry = std::pair<std::string, std::int32_t>;

    void Add(std::string_view value, std::int32_t count = 1)
    {
        // Looked up by the view: a value seen before costs no string of its own.
        if (const auto it = index_.find(value); it != index_.end()) {
            entries_[it->second].second += count;
            return;
        }
        index_.emplace(std::string(value), entries_.size());
        entries_.emplace_back(value, count);
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

    bool operator==(const CountMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

// The counts of the four categories, one map per chart.
using CategoryCounts = PerCategory<CountMap>;

}  // namespace tovrin
