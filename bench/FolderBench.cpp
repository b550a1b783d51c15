// Runs the core on a real folder as the window would, one phase after another: the scan, a refresh
// with no filter, a refresh filtered by the largest Manufacturer and Chassis slices, and the CSV
// export of every log shown with no filter, written to a file. Prints one JSON line last with each
// phase's seconds, the log counts, the CSV file's size in bytes and the peak memory of the process.
//
//   FolderBench DIR [--csv FILE] [--until scan|refresh|csv]
//
// --csv exports to FILE as the export command would (English culture); without it the export goes
// to a temporary file, removed afterwards. --until stops after a phase, so that the peak memory is
// that of the phases up to it.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "analysis/export/ExportCsvFile.h"
#include "analysis/filters/RefreshCounts.h"
#include "analysis/scan/LoadAndScanDirectory.h"
#include "analysis/tree/TreeFilter.h"
#include "analysis/tree/TreeOperations.h"
#include "analysis/work/ThreadPool.h"

namespace {

using namespace tovrin;

struct Options {
    std::string folder;
    std::string csvFile;
    std::string until = "csv";
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--csv" || arg == "--until") && i + 1 < argc)
            (arg == "--csv" ? options.csvFile : options.until) = argv[++i];
        else if (options.folder.empty() && !arg.starts_with("--"))
            options.folder = arg;
        else
            return false;
    }
    return !options.folder.empty()
        && (options.until == "scan" || options.until == "refresh" || options.until == "csv");
}

template <typename Work>
double Seconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PeakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A refresh's work as the window does it: the four charts' counts, the shown tree and its count.
std::int32_t Refresh(const FilterPairs& filters, const std::shared_ptr<const FileNodeList>& tree,
                     const Culture& culture, const WorkContext& work, CategoryCounts& counts)
{
    counts = ComputeRefreshCounts(filters, tree, culture, work).Value();
    return CountFilesRecursive(FilterTree(tree, filters).ToList());
}

// The filter on a chart's largest slice (the first of equal ones), if the chart has slices.
void AddLargestSlice(FilterPairs& filters, Category category, const CountMap& counts)
{
    const CountMap::Entry* largest = nullptr;
    for (const CountMap::Entry& entry : counts.Entries()) {
        if (largest == nullptr || entry.second > largest->second)
            largest = &entry;
    }
    if (largest != nullptr)
        filters.emplace_back(category, largest->first);
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: FolderBench DIR [--csv FILE] [--until scan|refresh|csv]\n");
        return 2;
    }
    const Culture english;  // the default culture writes numbers and dates as English does
    ThreadPool pool;  // as the program has it: one worker per core
    const WorkContext work{pool};

    std::optional<Result<FileNodeList>> scan;
    const double scanSeconds = Seconds([&] { scan.emplace(LoadAndScanDirectory(options.folder, english, work)); });
    if (!scan->Ok()) {
        std::fprintf(stderr, "%s\n", scan->Error().Message.c_str());
        return 1;
    }
    const auto tree = std::make_shared<const FileNodeList>(std::move(scan->Value()));
    std::string json = "{\"logs\": " + std::to_string(CountFilesRecursive(*tree))
        + ", \"scan_s\": " + std::to_string(scanSeconds);

    if (options.until != "scan") {
        CategoryCounts counts;
        std::int32_t shown = 0;
        const double plain = Seconds([&] { shown = Refresh({}, tree, english, work, counts); });
        FilterPairs filters;
        for (const Category category : {Category::Manufacturer, Category::Chassis})
            AddLargestSlice(filters, category, counts[category]);
        std::int32_t filteredShown = 0;
        const double filtered = Seconds([&] { filteredShown = Refresh(filters, tree, english, work, counts); });
        json += ", \"refresh_s\": " + std::to_string(plain) + ", \"refresh_shown\": " + std::to_string(shown)
            + ", \"refresh_filtered_s\": " + std::to_string(filtered)
            + ", \"refresh_filtered_shown\": " + std::to_string(filteredShown);
    }

    if (options.until == "csv") {
        const bool temporary = options.csvFile.empty();
        const std::filesystem::path file = temporary
            ? std::filesystem::temp_directory_path() / ("FolderBench-" + std::to_string(::getpid()) + ".csv")
            : std::filesystem::path(options.csvFile);
        EntryGate gate;
        std::optional<Result<Done>> exported;
        const double csvSeconds = Seconds([&] {
            exported.emplace(ExportCsvFile(*tree, options.folder, file, english, [] { return LocalNow(); }, work, gate));
        });
        std::error_code error;
        std::uintmax_t csvBytes = std::filesystem::file_size(file, error);
        if (error)
            csvBytes = 0;  // no log: no file
        if (temporary)
            std::filesystem::remove(file, error);
        if (!exported->Ok()) {
            std::fprintf(stderr, "%s\n", exported->Error().Message.c_str());
            return 1;
        }
        json += ", \"csv_s\": " + std::to_string(csvSeconds) + ", \"csv_bytes\": " + std::to_string(csvBytes);
    }
    json += ", \"peak_rss_mb\": " + std::to_string(PeakRssMegabytes()) + "}";
    std::printf("%s\n", json.c_str());
    return 0;
}
