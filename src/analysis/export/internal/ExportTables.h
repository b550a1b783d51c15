#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

#include "analysis/export/internal/ThreadTables.h"

namespace tovrin {

// The tables of the threads that read the logs of one export, kept after the threads end so that
// the logs' records can still be read. Numbered in the order the threads asked.
class ExportTables {
public:
    // A new, empty set of tables for one thread, and its number. Thread-safe; the tables stay where
    // they are.
    std::pair<std::uint32_t, ThreadTables*> Add();

    // Only once every thread is done with its tables.
    const ThreadTables& operator[](std::size_t index) const { return tables_[index]; }
    std::size_t Size() const { return tables_.size(); }

private:
    std::mutex mutex_;
    std::deque<ThreadTables> tables_;  // a deque: adding tables moves none of the others
};

}  // namespace tovrin
