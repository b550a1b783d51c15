// One log's text to its records, on one core: the data-dump search through the page's markup, then
// the strict JSON reading into LogData. Pages come from the seeded corpus generator.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FolderLayout.h"
#include "LogFileComposer.h"
#include "SoftwareCatalogue.h"
#include "logreading/LogDataReader.h"
#include "logreading/ReadLogData.h"
#include "logreading/data/AllProperties.h"
#include "logreading/json/AppJsonContext.h"
#include "logreading/json/DataDump.h"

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

// Valid generated pages of about the given size in every layout the generator draws (compact JSON,
// a property a line, fully indented; the dump before or after the markup), as a scan meets them.
std::vector<std::string> Pages(std::size_t sizeKb, std::size_t count)
{
    const corpus::SoftwareCatalogue software(1);
    const corpus::FolderLayout folders(1, 1);
    const corpus::LogFileComposer composer(1, sizeKb, software, folders);
    std::vector<std::string> pages;
    for (std::size_t index = 0; pages.size() < count; ++index) {
        std::string bytes = composer.Compose(index, corpus::LogKind::Valid).bytes;
        if (bytes.size() < sizeKb * 1024 * 2)
            pages.push_back(std::move(bytes));
    }
    return pages;
}

std::int64_t TotalBytes(const std::vector<std::string_view>& texts)
{
    std::int64_t bytes = 0;
    for (const std::string_view text : texts)
        bytes += static_cast<std::int64_t>(text.size());
    return bytes;
}

// The two steps of that reading apart, over 32 pages: the search for the dump through each page,
// and the JSON reading of each dump into the flat arrays.
void DataDumpSearch(benchmark::State& state)
{
    const std::vector<std::string> pages = Pages(static_cast<std::size_t>(state.range(0)), 32);
    const std::vector<std::string_view> texts(pages.begin(), pages.end());
    for (auto _ : state) {
        for (const std::string_view text : texts) {
            std::optional<std::string_view> dump = DataDump::Shared().FirstMatch(text);
            benchmark::DoNotOptimize(dump);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(texts));
}

void JsonToFlatData(benchmark::State& state)
{
    const std::vector<std::string> pages = Pages(static_cast<std::size_t>(state.range(0)), 32);
    std::vector<std::string_view> dumps;
    for (const std::string& page : pages)
        dumps.push_back(*DataDump::Shared().FirstMatch(page));
    FlatLogData data;
    for (auto _ : state) {
        for (const std::string_view dump : dumps) {
            if (!AppJsonContext::Default().ReadLogData(dump, data))
                state.SkipWithError("not read");
            benchmark::DoNotOptimize(data);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(dumps));
}

}  // namespace

BENCHMARK(DataDumpSearch)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonToFlatData)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadLogDataToRecords)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LogDataReaderToProperties)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
