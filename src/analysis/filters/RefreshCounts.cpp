#include "analysis/filters/RefreshCounts.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/filters/AggregateData.h"
#include "analysis/tree/TreeFilter.h"

namespace tovrin {

FilterPairs FiltersWithout(const FilterPairs& filters, Category category)
{
    FilterPairs rest;
    for (const auto& pair : filters) {
        if (pair.first != category)
            rest.push_back(pair);
    }
    return rest;
}

namespace {

// The logs of the four charts' lists, each named once, and each list as indices into them. A log's
// node is the same object in every filtered copy of the tree, so it names the log.
struct FilesToRead {
    std::vector<std::string_view> paths;
    PerCategory<std::vector<std::size_t>> lists;
};

FilesToRead CollectFilesToRead(const FilterPairs& filters, const std::shared_ptr<const FileNodeList>& rootNodes)
{
    FilesToRead files;
    std::unordered_map<const FileNode*, std::size_t> indexOf;
    for (const Category chart : kCategories) {
        std::vector<const FileNode*> logs;
        CollectFileNodes(FilterTree(rootNodes, FiltersWithout(filters, chart)), logs);
        for (const FileNode* log : logs) {
            const auto [it, added] = indexOf.try_emplace(log, files.paths.size());
            if (added)
                files.paths.push_back(*log->FullPath);
            files.lists[chart].push_back(it->second);
        }
    }
    return files;
}

CategoryCounts CountCharts(const FilterPairs& filters, const std::shared_ptr<const FileNodeList>& rootNodes,
                           const Culture& culture, const WorkContext& work)
{
    const FilesToRead files = CollectFilesToRead(filters, rootNodes);
    const std::vector<LogCounts> perFile = CountLogFiles(files.paths, culture, work);
    CategoryCounts counts;
    for (const Category chart : kCategories) {
        for (const std::size_t file : files.lists[chart]) {
            for (const auto& [valueChart, value] : perFile[file].Values) {
                if (valueChart == chart)
                    counts[chart].Add(value);
            }
        }
    }
    return counts;
}

}  // namespace

Result<CategoryCounts> ComputeRefreshCounts(const FilterPairs& filters, std::shared_ptr<const FileNodeList> rootNodes,
                                            const Culture& culture, const WorkContext& work) noexcept
{
    try {
        CategoryCounts counts = CountCharts(filters, rootNodes, culture, work);
        if (work.StopRequested())
            return Failure::Stopped();
        return counts;
    } catch (...) {
        return Failure::FromCurrentException();
    }
}

}  // namespace tovrin
