#pragma once

#include <memory>

#include "analysis/filters/CountMap.h"
#include "analysis/tree/Category.h"
#include "analysis/tree/FileNode.h"
#include "analysis/work/Result.h"
#include "analysis/work/WorkContext.h"
#include "logreading/Culture.h"

namespace tovrin {

// The background part of a refresh, on the filters and the tree copied when the refresh started:
// each chart counts its category over the logs that pass every filter but its own. The same counts
// as aggregating the four file lists one after another, but each log needed is read once, in
// parallel, and every chart merges the logs of its own list in that list's order. Logs are read
// again at every call, so a changed log shows its new content. Fails only as a whole (memory for
// the lists themselves) or when the job is stopped; throws nothing.
Result<CategoryCounts> ComputeRefreshCounts(const FilterPairs& filters, std::shared_ptr<const FileNodeList> rootNodes,
                                            const Culture& culture, const WorkContext& work) noexcept;

// The filters without the one on the given category, order kept.
FilterPairs FiltersWithout(const FilterPairs& filters, Category category);

}  // namespace tovrin
