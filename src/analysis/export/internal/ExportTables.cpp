/*
 * Appends tables under the mutex, so threads asking at once get distinct numbers.
 */
#include "analysis/export/internal/ExportTables.h"

namespace tovrin {

std::pair<std::uint32_t, ThreadTables*> ExportTables::Add()
{
    std::lock_guard lock(mutex_);
    tables_.emplace_back();
    return {static_cast<std::uint32_t>(tables_.size() - 1), &tables_.back()};
}

}  // namespace tovrin
