// The whole scan of a folder: listing, the parallel read and parse of every log, and the tree walk,
// on a generated fleet of 2,000 logs in the page cache. Also tells what the tree keeps per log.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "LogCorpusGenerator.h"
#include "analysis/scan/LoadAndScanDirectory.h"
#include "analysis/work/ThreadPool.h"

namespace {

namespace fs = std::filesystem;
namespace corpus = tovrin::corpus;

// The fleet, written once to a temporary folder and removed at exit.
class ScanFleet {
public:
    static const ScanFleet& Get()
    {
        static const ScanFleet fleet;
        return fleet;
    }

    ScanFleet(const ScanFleet&) = delete;
    ScanFleet& operator=(const ScanFleet&) = delete;
    ~ScanFleet()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    const std::string& Folder() const { return folder_; }
    std::size_t Files() const { return manifest_.Entries().size(); }
    std::size_t Bytes() const { return manifest_.TotalBytes(); }

private:
    ScanFleet() : folder_(MakeFolder()), manifest_(corpus::GenerateCorpus(folder_, Options())) {}

    static std::string MakeFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tovrin-scan-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        return pattern;
    }

    static corpus::CorpusOptions Options()
    {
        corpus::CorpusOptions options;
        options.count = 2000;
        options.seed = 2024;
        options.sizeKb = 100;
        options.brokenFraction = 0.05;
        return options;
    }

    std::string folder_;
    corpus::CorpusManifest manifest_;
};

// The heap block of a string, if it left the small-string buffer.
std::size_t HeapBytes(const std::string& text)
{
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

std::size_t HeapBytes(const std::optional<std::string>& text)
{
    return text ? HeapBytes(*text) : 0;
}

// The header make_shared puts before the object: a vtable pointer and two reference counts.
constexpr std::size_t kSharedBlockHeader = 16;

// What one file node keeps: the node in its shared block, its slot in the parent's list, and the
// strings that do not fit in place. Allocator overhead aside.
std::size_t NodeBytes(const tovrin::FileNode& node)
{
    return sizeof(tovrin::FileNode) + kSharedBlockHeader + sizeof(tovrin::FileNodePtr) + HeapBytes(node.Name)
           + HeapBytes(node.FullPath) + HeapBytes(node.Manufacturer) + HeapBytes(node.Chassis) + HeapBytes(node.Os)
           + HeapBytes(node.OsVersion);
}

void SumFileNodes(const tovrin::FileNodeList& nodes, std::size_t& count, std::size_t& bytes)
{
    for (const auto& node : nodes) {
        if (node->IsFile()) {
            ++count;
            bytes += NodeBytes(*node);
        }
        SumFileNodes(node->Children, count, bytes);
    }
}

void LoadAndScanDirectoryFleet(benchmark::State& state)
{
    const ScanFleet& fleet = ScanFleet::Get();
    const tovrin::Culture culture;
    tovrin::ThreadPool pool;
    std::size_t logs = 0;
    std::size_t nodeBytes = 0;
    for (auto _ : state) {
        tovrin::Result<tovrin::FileNodeList> result =
            tovrin::LoadAndScanDirectory(fleet.Folder(), culture, tovrin::WorkContext{pool});
        if (result.Ok()) {
            logs = 0;
            nodeBytes = 0;
            SumFileNodes(result.Value(), logs, nodeBytes);
        } else {
            state.SkipWithError(result.Error().Message.c_str());
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fleet.Files()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fleet.Bytes()));
    state.counters["files"] = static_cast<double>(fleet.Files());
    state.counters["file_nodes"] = static_cast<double>(logs);
    state.counters["bytes_per_file_node"] = logs == 0 ? 0.0 : static_cast<double>(nodeBytes) / static_cast<double>(logs);
}

}  // namespace

BENCHMARK(LoadAndScanDirectoryFleet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
