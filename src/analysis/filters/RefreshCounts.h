#pragma once

#include <memory>

#include "analysis/filters/CountMap.h"
#include "analysis/tree/Category.h"
#include "analysis/tree/FileNode.h"
#include "analysis/work/Result.h"
#include "analysis/work/WorkContext.h"
#include "logreading/text/Culture.h"

namespace tovrin {

// The background part of a refresh, on the filters and the tree copied when the refresh started:
// each chart counts its category over the logs that pass every filter but its own. The same counts
// as reading and aggregating the four file lists one after another: each log is opened, and one
// that is still the file the scan read (same stamp, settled when read) counts what the scan read of
// it; any other log is read again, once, in parallel, so a changed log shows its new content and a
// log that can no longer be read counts nothing. Every chart merges the logs of its own list in
// that list's order. Fails only as a whole (memory for the lists themselves) or when the job is
// stopped; throws nothing.
Result<CategoryCounts> ComputeRefreshCounts(const FilterPairs& filters, std::shared_ptr<const FileNodeList> rootNodes,
                                            const Culture& culture, const WorkContext& work) noexcept;

// The filters without the one on the given category, order kept.
FilterPairs FiltersWithout(const FilterPairs& filters, Category category);

}  // namespace tovrin
