#include "analysis/filters/RefreshCounts.h"

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/filters/AggregateData.h"
#include "analysis/tree/TreeFilter.h"
#include "analysis/work/ParallelFor.h"
#include "logreading/LogReaders.h"
#include "logreading/files/FileStamp.h"
#include "logreading/files/NativePath.h"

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

// The logs that some chart counts, in tree order, each with the charts that count it.
struct FilesToRead {
    std::vector<const FileNode*> logs;
    std::vector<std::uint8_t> charts;  // one bit per category
};

constexpr std::uint8_t Bit(Category category)
{
    return static_cast<std::uint8_t>(1u << IndexOf(category));
}

// Each chart counts the logs that pass every filter but its own: a log that fails no filter is
// counted by all four charts, one that fails just one filter by that filter's chart alone, one that
// fails more by none. One walk of the tree gives every chart's list in tree order, as filtering the
// tree once per chart would.
std::uint8_t ChartsCounting(const FileNode& log, const FilterPairs& filters)
{
    std::uint8_t charts = Bit(Category::Manufacturer) | Bit(Category::Chassis) | Bit(Category::Os)
                          | Bit(Category::OsVersion);
    int failed = 0;
    for (const auto& [category, value] : filters) {
        if (log.SummaryValue(category) != value) {
            charts = Bit(category);
            ++failed;
        }
    }
    return failed > 1 ? 0 : charts;
}

void CollectFilesToRead(const FileNodeList& nodes, const FilterPairs& filters, FilesToRead& files)
{
    for (const FileNodePtr& node : nodes) {
        if (node->IsFile() && HasHtmlExtension(*node->FullPath)) {
            if (const std::uint8_t charts = ChartsCounting(*node, filters)) {
                files.logs.push_back(node.get());
                files.charts.push_back(charts);
            }
        }
        CollectFilesToRead(node->Children, filters, files);
    }
}

// Whether the log is still the file the scan read, unchanged: opened as a refresh opens it to read,
// with the stamp the scan saw, which had settled when it was read.
bool Unchanged(const FileNode& log)
{
    return log.Reading && log.Reading->Settled && StampOfLog(NativePath(*log.FullPath)) == log.Reading->Stamp;
}

// What each log counts: what the scan read of it while it is unchanged, else the log read again
// (into `reread`). A log that can no longer be read counts nothing.
std::vector<const LogCounts*> CountLogs(const std::vector<const FileNode*>& logs, std::vector<LogCounts>& reread,
                                        const Culture& culture, const WorkContext& work)
{
    std::vector<const LogCounts*> perLog(logs.size(), nullptr);
    reread.resize(logs.size());
    ParallelFor<LogReaders>(work, logs.size(), [&](std::size_t i, LogReaders& readers) {
        const FileNode& log = *logs[i];
        work.Starting(*log.FullPath);
        if (Unchanged(log)) {
            perLog[i] = &log.Reading->Counts;
            return;
        }
        reread[i] = CountLogFile(*log.FullPath, readers, culture);
        perLog[i] = &reread[i];
    });
    return perLog;
}

CategoryCounts CountCharts(const FilterPairs& filters, const std::shared_ptr<const FileNodeList>& rootNodes,
                           const Culture& culture, const WorkContext& work)
{
    FilesToRead files;
    if (rootNodes)
        CollectFilesToRead(*rootNodes, filters, files);
    std::vector<LogCounts> reread;
    const std::vector<const LogCounts*> perFile = CountLogs(files.logs, reread, culture, work);
    if (work.StopRequested())
        return {};
    // Each chart merges its own logs' values, in its list's order; the four at once.
    CategoryCounts counts;
    ParallelFor<NoWorkerState>(work, kCategoryCount, [&](std::size_t index, NoWorkerState&) {
        const Category chart = kCategories[index];
        for (std::size_t file = 0; file < files.logs.size(); ++file) {
            if ((files.charts[file] & Bit(chart)) == 0)
                continue;
            perFile[file]->ForEach([&](Category category, std::string_view value) {
                if (category == chart)
                    counts[chart].Add(value);
            });
        }
    });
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
