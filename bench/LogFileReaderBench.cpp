// Reading log files: LogFileReader against the bare system calls that any reading needs (open, read
// into a reused buffer, close), on the same warm files. The difference is what decoding costs; for
// valid UTF-8 that is the UTF-8 check alone, whose speed depends on how much text is not ASCII.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LogCorpusGenerator.h"
#include "logreading/LogReaders.h"
#include "logreading/files/LogFileReader.h"

namespace {

namespace fs = std::filesystem;
namespace corpus = tovrin::corpus;

enum class Set {
    Logs100K,
    SparseLogs100K,
    Logs1M,
    Logs3M,
    SparseLogs3M,
    Utf16Logs100K,
    BrokenLogs100K,
    GeneratedFleet,
};

// How much of the text is outside ASCII matters: the UTF-8 check is far quicker on pure ASCII
// stretches. German logs have some in every row (names, prices in euros), English ones rarely.
enum class Text { German, English };

enum class Form { Utf8, Utf16Le };

// The benchmark's log files, written once to a temporary folder (so they are in the page cache)
// and removed at exit.
class BenchLogFiles {
public:
    static const BenchLogFiles& Get()
    {
        static const BenchLogFiles files;
        return files;
    }

    BenchLogFiles(const BenchLogFiles&) = delete;
    BenchLogFiles& operator=(const BenchLogFiles&) = delete;

    ~BenchLogFiles()
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    const std::vector<fs::path>& Files(Set set) const { return sets_.at(set); }
    std::int64_t Bytes(Set set) const { return bytes_.at(set); }
    std::size_t LargestFile() const { return largest_; }

private:
    BenchLogFiles()
        : dir_(fs::temp_directory_path()
               / ("tovrin-LogFileReaderBench-" + std::to_string(::getpid())))
    {
        fs::create_directories(dir_);
        Add(Set::Logs100K, 64, 100'000, Text::German);
        Add(Set::SparseLogs100K, 64, 100'000, Text::English);
        Add(Set::Logs1M, 4, 1'000'000, Text::German);
        Add(Set::Logs3M, 2, 3'000'000, Text::German);
        Add(Set::SparseLogs3M, 2, 3'000'000, Text::English);
        Add(Set::Utf16Logs100K, 16, 100'000, Text::English, Form::Utf16Le);
        // A Latin-1 byte in a value, as an old tool writes it: the file must be repaired.
        Add(Set::BrokenLogs100K, 16, 100'000, Text::German, Form::Utf8, "<td>Gr\xF6\xDF" "e</td>");
        AddGeneratedFleet();
    }

    // Logs as a scan meets them: more of them than the processor's caches hold, so that both
    // sides read from memory, as in a scan of thousands of logs.
    void AddGeneratedFleet()
    {
        corpus::CorpusOptions options;
        options.count = 1000;
        const corpus::CorpusManifest manifest = corpus::GenerateCorpus(dir_ / "fleet", options);
        for (const corpus::ManifestEntry& entry : manifest.Entries()) {
            sets_[Set::GeneratedFleet].push_back(dir_ / "fleet" / entry.relativePath);
            bytes_[Set::GeneratedFleet] += static_cast<std::int64_t>(entry.bytes);
            largest_ = std::max(largest_, entry.bytes);
        }
    }

    static std::string Row(std::size_t row, Text text)
    {
        static const char* const kGerman[] = {"Schraube M8 × 40", "Mutter M8", "Unterlegscheibe",
                                              "Kabelbinder 200 mm", "Dübel Ø 6", "Winkel 90°",
                                              "ネジ", "Scharnier"};
        static const char* const kEnglish[] = {"Hex bolt M8 x 40", "Nut M8", "Washer",
                                               "Cable tie 200 mm", "Wall plug 6 mm", "Angle 90",
                                               "Hinge", "Café table"};
        const bool german = text == Text::German;
        const char* const name = german ? kGerman[row % std::size(kGerman)]
                                        : kEnglish[row % std::size(kEnglish)];
        return "<tr><td class=\"id\">" + std::to_string(100'000 + row)
               + "</td><td class=\"name\">" + name + "</td><td class=\"qty\">"
               + std::to_string(row * 7 % 1000) + "</td><td class=\"price\">"
               + std::to_string(row % 97) + (german ? ",50 €" : ".50 USD") + "</td></tr>\n";
    }

    // Markup as in real inventory logs.
    static std::string Html(std::size_t size, std::size_t seed, Text text)
    {
        std::string html = "<html><head><meta charset=\"utf-8\"><title>Inventory</title></head>"
                           "<body><table class=\"inventory\">\n";
        for (std::size_t row = seed; html.size() < size; ++row)
            html += Row(row, text);
        return html + "</table></body></html>\n";
    }

    static std::string Utf16Le(const std::string& ascii)
    {
        std::string bytes = "\xFF\xFE";
        for (const char c : ascii) {
            // The markup is what matters here; wide characters become '?' to keep this simple.
            bytes += static_cast<unsigned char>(c) < 0x80 ? c : '?';
            bytes += '\0';
        }
        return bytes;
    }

    void Add(Set set, int count, std::size_t size, Text text, Form form = Form::Utf8,
             const std::string& fault = "")
    {
        for (int i = 0; i < count; ++i) {
            std::string html = Html(size, static_cast<std::size_t>(i) * 1000, text);
            if (!fault.empty())
                html.insert(html.size() / 2, fault);
            if (form == Form::Utf16Le)
                html = Utf16Le(html);
            const fs::path path =
                dir_ / (std::to_string(static_cast<int>(set)) + "-" + std::to_string(i) + ".html");
            std::ofstream(path, std::ios::binary).write(html.data(), std::ssize(html));
            sets_[set].push_back(path);
            bytes_[set] += std::ssize(html);
            largest_ = std::max(largest_, html.size());
        }
    }

    fs::path dir_;
    std::map<Set, std::vector<fs::path>> sets_;
    std::map<Set, std::int64_t> bytes_;
    std::size_t largest_ = 0;
};

void PlainRead(benchmark::State& state, Set set)
{
    const BenchLogFiles& files = BenchLogFiles::Get();
    const std::size_t capacity = files.LargestFile() + 1;
    const std::unique_ptr<char[]> buffer(new char[capacity]);
    for (auto _ : state) {
        for (const fs::path& path : files.Files(set)) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
            std::size_t length = 0;
            for (ssize_t got; (got = ::read(fd, buffer.get() + length, capacity - length)) > 0;)
                length += static_cast<std::size_t>(got);
            ::close(fd);
            benchmark::DoNotOptimize(length);
            benchmark::DoNotOptimize(buffer.get());
        }
    }
    state.SetBytesProcessed(state.iterations() * files.Bytes(set));
}

void LogFileReaderRead(benchmark::State& state, Set set)
{
    const BenchLogFiles& files = BenchLogFiles::Get();
    tovrin::LogFileReader reader;
    for (auto _ : state) {
        for (const fs::path& path : files.Files(set)) {
            auto text = reader.Read(path, tovrin::FileSharing::ReadWrite);
            if (!text)
                state.SkipWithError("could not read a log");
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetBytesProcessed(state.iterations() * files.Bytes(set));
}

enum class Reading { CheckedText, RawBytes };

// One log's whole reading as a scan worker does it, file to properties: the checked text and its
// reading, against the raw bytes and the reading that checks the dump alone.
void ReadLogs(benchmark::State& state, Reading reading)
{
    const BenchLogFiles& files = BenchLogFiles::Get();
    tovrin::LogReaders readers;
    for (auto _ : state) {
        for (const fs::path& path : files.Files(Set::GeneratedFleet)) {
            if (reading == Reading::RawBytes) {
                if (const auto raw = readers.File.ReadRaw(path, tovrin::FileSharing::ReadWrite))
                    benchmark::DoNotOptimize(readers.Data.Read(*raw));
            } else if (const auto text = readers.File.Read(path, tovrin::FileSharing::ReadWrite)) {
                benchmark::DoNotOptimize(readers.Data.Read(*text));
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * files.Bytes(Set::GeneratedFleet));
}

}  // namespace

BENCHMARK_CAPTURE(ReadLogs, fleet_1000_checked_text, Reading::CheckedText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadLogs, fleet_1000_raw_bytes, Reading::RawBytes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainRead, fleet_1000, Set::GeneratedFleet);
BENCHMARK_CAPTURE(LogFileReaderRead, fleet_1000, Set::GeneratedFleet);
BENCHMARK_CAPTURE(PlainRead, 64x100KB, Set::Logs100K);
BENCHMARK_CAPTURE(LogFileReaderRead, 64x100KB, Set::Logs100K);
BENCHMARK_CAPTURE(PlainRead, 64x100KB_sparse, Set::SparseLogs100K);
BENCHMARK_CAPTURE(LogFileReaderRead, 64x100KB_sparse, Set::SparseLogs100K);
BENCHMARK_CAPTURE(PlainRead, 4x1MB, Set::Logs1M);
BENCHMARK_CAPTURE(LogFileReaderRead, 4x1MB, Set::Logs1M);
BENCHMARK_CAPTURE(PlainRead, 2x3MB, Set::Logs3M);
BENCHMARK_CAPTURE(LogFileReaderRead, 2x3MB, Set::Logs3M);
BENCHMARK_CAPTURE(PlainRead, 2x3MB_sparse, Set::SparseLogs3M);
BENCHMARK_CAPTURE(LogFileReaderRead, 2x3MB_sparse, Set::SparseLogs3M);
// The slow paths, for reference: a conversion and a repair into the second buffer.
BENCHMARK_CAPTURE(PlainRead, 16x100KB_utf16, Set::Utf16Logs100K);
BENCHMARK_CAPTURE(LogFileReaderRead, 16x100KB_utf16, Set::Utf16Logs100K);
BENCHMARK_CAPTURE(PlainRead, 16x100KB_broken, Set::BrokenLogs100K);
BENCHMARK_CAPTURE(LogFileReaderRead, 16x100KB_broken, Set::BrokenLogs100K);
