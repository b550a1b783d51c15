#include "analysis/filters/RefreshCounts.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/filters/AggregateData.h"
#include "analysis/tree/TreeFilter.h"

namespace tovrin {

FilterPairs FiltersWithout(const FilterPairs& filters, std::string_view key)
{
    FilterPairs rest;
    for (const auto& pair : filters) {
        if (pair.first != key)
            rest.push_back(pair);
    }
    return rest;
}

namespace {

// The logs of the four charts' lists, each named once, and each list as indices into them. A log's
// node is the same object in every filtered copy of the tree, so it names the log.
struct FilesToRead {
    std::vector<std::string_view> paths;
    std::array<std::vector<std::size_t>, 4> lists;
};

FilesToRead CollectFilesToRead(const FilterPairs& filters, const std::shared_ptr<const FileNodeList>& rootNodes)
{
    FilesToRead files;
    std::unordered_map<const FileNode*, std::size_t> indexOf;
    for (std::size_t chart = 0; chart < CategoryKeys::All.size(); ++chart) {
        std::vector<const FileNode*> logs;
        CollectFileNodes(FilterTree(rootNodes, FiltersWithout(filters, CategoryKeys::All[chart])), logs);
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
    for (std::size_t chart = 0; chart < counts.size(); ++chart) {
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
