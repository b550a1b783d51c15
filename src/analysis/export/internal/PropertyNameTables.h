#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

#include "analysis/export/internal/PropertyNameTable.h"

namespace tovrin {

// The name tables of the threads that read the logs of one export, kept after the threads end so
// that the logs' name numbers can still be looked up. Numbered in the order the threads asked.
class PropertyNameTables {
public:
    // A new, empty table for one thread, and its number. Thread-safe; the table stays where it is.
    std::pair<std::uint32_t, PropertyNameTable*> Add();

    // Only once every thread is done with its table.
    const PropertyNameTable& operator[](std::size_t index) const { return tables_[index]; }
    std::size_t Size() const { return tables_.size(); }

private:
    std::mutex mutex_;
    std::deque<PropertyNameTable> tables_;  // a deque: adding a table moves none of the others
};

}  // namespace tovrin
