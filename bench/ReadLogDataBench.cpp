// One log's text to its records, on one core: the data-dump search through the page's markup, then
// the strict JSON reading into LogData. Pages come from the seeded corpus generator.

#include <benchmark/benchmark.h>

#include <string>

#include "FolderLayout.h"
#include "LogFileComposer.h"
#include "SoftwareCatalogue.h"
#include "logreading/AllProperties.h"
#include "logreading/LogDataReader.h"
#include "logreading/ReadLogData.h"

namespace {

using namespace tovrin;

// A valid generated page of about the given size.
std::string Page(std::size_t sizeKb)
{
    const corpus::SoftwareCatalogue software(1);
    const corpus::FolderLayout folders(1, 1);
    const corpus::LogFileComposer composer(1, sizeKb, software, folders);
    // Some pages are made ten times larger; take the first of the asked size.
    for (std::size_t index = 0;; ++index) {
        std::string bytes = composer.Compose(index, corpus::LogKind::Valid).bytes;
        if (bytes.size() < sizeKb * 1024 * 2)
            return bytes;
    }
}

void ReadLogDataToRecords(benchmark::State& state)
{
    const std::string page = Page(static_cast<std::size_t>(state.range(0)));
    std::size_t properties = 0;
    AllProperties(std::get<LogDocument>(ReadLogData(page)), [&](const auto&) { ++properties; });
    for (auto _ : state) {
        LogReadResult result = ReadLogData(page);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
    state.counters["page_kb"] = static_cast<double>(page.size()) / 1024;
    state.counters["properties"] = static_cast<double>(properties);
}

// The same reading as the scan, the refresh and the export do it: into a reader kept from one log to
// the next, visiting every property.
void LogDataReaderToProperties(benchmark::State& state)
{
    const std::string page = Page(static_cast<std::size_t>(state.range(0)));
    LogDataReader reader;
    for (auto _ : state) {
        if (reader.Read(page) != LogReadOutcome::Data)
            state.SkipWithError("not read");
        std::size_t bytes = 0;
        reader.Data().AllProperties([&](const std::optional<PropertyView>& p) {
            if (p && p->Value)
                bytes += p->Value->size();
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}

}  // namespace

BENCHMARK(ReadLogDataToRecords)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LogDataReaderToProperties)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
