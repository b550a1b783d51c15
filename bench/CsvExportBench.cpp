// The CSV export (ExportCsvFile) of a generated folder of logs into a file, as "Export CSV" makes
// it: every log read and parsed again, merged in tree order, and the rows written in batches.
// Reports the file's size and columns, the speed in MB of CSV and logs per second, and the
// process's peak memory against the file's size (the logs are generated in a child process, so
// that only the export counts).
//
// TOVRIN_CSV_BENCH_LOGS sets the number of logs (2000 by default).

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "LogCorpusGenerator.h"
#include "analysis/export/ExportCsvFile.h"
#include "analysis/tree/FileNode.h"
#include "analysis/tree/TreeFilter.h"
#include "analysis/work/ThreadPool.h"

namespace {

namespace fs = std::filesystem;
using namespace tovrin;

double PeakRssMb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::size_t LogCount()
{
    const char* count = std::getenv("TOVRIN_CSV_BENCH_LOGS");
    return count != nullptr ? std::strtoul(count, nullptr, 10) : 2000;
}

// The generated logs, written once to a temporary folder and removed at exit, as a flat list of
// the ".html" files (broken logs included).
class BenchCorpus {
public:
    static const BenchCorpus& Get()
    {
        static const BenchCorpus corpus;
        return corpus;
    }

    BenchCorpus(const BenchCorpus&) = delete;
    BenchCorpus& operator=(const BenchCorpus&) = delete;
    ~BenchCorpus()
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    const std::string& Root() const { return root_; }
    // The process's peak memory once the logs were listed, before any export.
    double PeakRssBeforeMb() const { return rssBefore_; }
    const FileNodeList& Nodes() const { return nodes_; }

private:
    BenchCorpus() : root_((fs::temp_directory_path() / ("tovrin-CsvExportBench-" + std::to_string(::getpid()))).string())
    {
        corpus::CorpusOptions options;
        options.count = LogCount();
        options.brokenFraction = 0.05;
        // Generated in a child: the generator's memory must not count as the export's.
        const pid_t child = ::fork();
        if (child == 0) {
            corpus::GenerateCorpus(root_, options);
            ::_exit(0);
        }
        if (child < 0) {
            corpus::GenerateCorpus(root_, options);
        } else {
            int status = 0;
            ::waitpid(child, &status, 0);
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
            if (!entry.is_regular_file() || !HasHtmlExtension(entry.path().string()))
                continue;
            auto node = std::make_shared<FileNode>();
            node->Name = entry.path().filename().string();
            node->FullPath = entry.path().string();
            node->TotalFiles = 1;
            nodes_.push_back(std::move(node));
        }
        rssBefore_ = PeakRssMb();
    }

    std::string root_;
    FileNodeList nodes_;
    double rssBefore_ = 0;
};

// The fields of the file's second line (the header), quotes respected; read a piece at a time, so
// that the file's size does not add to the memory measured.
std::size_t HeaderFields(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::size_t lineEnds = 0;
    std::size_t fields = 1;
    bool quoted = false;
    for (char c; lineEnds < 2 && file.get(c);) {
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' && !quoted)
            ++lineEnds;
        else if (c == ',' && !quoted && lineEnds == 1)
            ++fields;
    }
    return fields;
}

void ExportCsvFileOfLogs(benchmark::State& state)
{
    const BenchCorpus& corpus = BenchCorpus::Get();
    const Culture culture;
    const double rssBefore = corpus.PeakRssBeforeMb();
    const fs::path file = corpus.Root() + ".csv";
    ThreadPool pool;
    EntryGate gate;
    std::size_t csvBytes = 0;
    for (auto _ : state) {
        const Result<Done> exported =
            ExportCsvFile(corpus.Nodes(), corpus.Root(), file, culture, [] { return LocalDateTime{}; }, WorkContext{pool}, gate);
        if (!exported.Ok()) {
            state.SkipWithError(exported.Error().Message.c_str());
            return;
        }
        csvBytes = fs::file_size(file);
    }
    const std::size_t columns = HeaderFields(file);
    std::error_code ignored;
    fs::remove(file, ignored);
    const double csvMb = static_cast<double>(csvBytes) / (1024.0 * 1024.0);
    const double peakMb = PeakRssMb();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(csvBytes));
    state.counters["logs"] = static_cast<double>(corpus.Nodes().size());
    state.counters["logs/s"] = benchmark::Counter(static_cast<double>(state.iterations() * corpus.Nodes().size()),
                                                  benchmark::Counter::kIsRate);
    state.counters["csv_MB"] = csvMb;
    state.counters["columns"] = static_cast<double>(columns);
    state.counters["peak_rss_MB"] = peakMb;
    state.counters["rss_before_MB"] = rssBefore;
    // The memory the export added at its peak, in sizes of its file.
    state.counters["peak_over_csv"] = (peakMb - rssBefore) / csvMb;
}

}  // namespace

BENCHMARK(ExportCsvFileOfLogs)->Unit(benchmark::kMillisecond)->UseRealTime();
