/*
 * Generates a corpus in a fixed order of steps. It validates the options, assigns every file a
 * kind from its own seeded stream and creates the folder tree. It then composes and writes the
 * files on several threads, and finally writes the manifest. Workers claim file numbers from a
 * shared atomic counter, and each fills only its own manifest slot, so a lock is needed only to
 * record the first failure. Any failure stops the remaining work, is rethrown after all threads
 * join, and leaves the manifest unwritten.
 */
#include "LogCorpusGenerator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "FolderLayout.h"
#include "LogFileComposer.h"
#include "SeededRandom.h"
#include "SoftwareCatalogue.h"

namespace tovrin::corpus {
namespace {

// This stream id is used only for kind assignment, so choosing kinds draws nothing from the
// per-file streams.
constexpr std::uint64_t kKindStream = 0x0DD'C0DEull;

// A request of zero means one thread per hardware thread, or one if that count is unknown. The
// result is capped at the file count and is at least 1: zero requested on 8 cores with 3 files
// gives 3.
unsigned ThreadCount(unsigned requested, std::size_t files) {
    unsigned threads = requested != 0 ? requested : std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(1, files)));
}

// A '/'-separated UTF-8 path below the corpus root as a path of the system: a plain std::string
// would be read in the ANSI code page on Windows.
std::filesystem::path Utf8Path(const std::string& relative) {
    return std::filesystem::path(std::u8string(relative.begin(), relative.end()));
}

}  // namespace

LogCorpusGenerator::LogCorpusGenerator(const CorpusOptions& options) : options_(options) {
    // The range test is written negated so that NaN, which fails both comparisons, is rejected
    // too.
    if (!(options_.brokenFraction >= 0.0 && options_.brokenFraction <= 1.0))
        throw std::invalid_argument("the broken fraction must be between 0 and 1");
    if (options_.sizeKb == 0) throw std::invalid_argument("the log size must be at least 1 KB");
}

std::vector<LogKind> LogCorpusGenerator::AssignKinds() const {
    std::vector<LogKind> kinds(options_.count, LogKind::Valid);
    // Counts the odd files, rounded to nearest: a fraction of 0.1 over 25 files gives 2.5, which
    // llround makes 3.
    const auto oddCount = static_cast<std::size_t>(std::llround(options_.brokenFraction * static_cast<double>(options_.count)));
    SeededRandom random = SeededRandom::ForStream(options_.seed, kKindStream);
    std::vector<LogKind> turns(OddLogKinds().begin(), OddLogKinds().end());
    // Shuffles the order in which the odd kinds take turns; the last slot needs no swap.
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) std::swap(turns[i], turns[i + random.Below(turns.size() - i)]);
    // A partial Fisher-Yates shuffle picks the positions of the odd files.
    std::vector<std::size_t> positions(options_.count);
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    for (std::size_t i = 0; i < oddCount; ++i) {
        std::swap(positions[i], positions[i + random.Below(positions.size() - i)]);
        // The i-th odd file gets turn i modulo the number of kinds, so the counts of any two kinds
        // differ by at most one.
        kinds[positions[i]] = turns[i % turns.size()];
    }
    return kinds;
}

CorpusManifest LogCorpusGenerator::Generate(const std::filesystem::path& outputFolder) const {
    const SoftwareCatalogue software(options_.seed);
    const FolderLayout folders(options_.seed, options_.count);
    const LogFileComposer composer(options_.seed, options_.sizeKb, software, folders);
    const std::vector<LogKind> kinds = AssignKinds();

    std::filesystem::create_directories(outputFolder);
    // Every folder exists before the workers start, so threads never race to create one.
    for (const std::string& folder : folders.Folders()) std::filesystem::create_directories(outputFolder / Utf8Path(folder));

    std::vector<ManifestEntry> entries(options_.count);
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        try {
            // next++ hands out each file number once, and a worker exits as soon as its number
            // reaches the count.
            for (std::size_t i = next++; i < options_.count; i = next++) {
                LogFileComposer::ComposedFile file = composer.Compose(i, kinds[i]);
                WriteFile(outputFolder / Utf8Path(file.entry.relativePath), file.bytes);
                // Each slot is written by exactly one thread, so entries needs no lock.
                entries[i] = std::move(file.entry);
            }
        } catch (...) {
            const std::lock_guard lock(failureLock);
            // Only the first failure is kept; later ones are dropped.
            if (!failure) failure = std::current_exception();
            // Pushes the counter to the end, so the other workers stop after the file they are on.
            next = options_.count;
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread also runs work below.
    for (unsigned t = 1; t < ThreadCount(options_.threads, options_.count); ++t) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);

    CorpusManifest manifest(std::move(entries));
    manifest.Write(outputFolder);
    return manifest;
}

// One write per file: the whole page is built in memory first, which keeps a 2 GB corpus fast.
void LogCorpusGenerator::WriteFile(const std::filesystem::path& path, const std::string& bytes) {
#ifdef _WIN32
    // _wfopen takes the wide path, so names outside the ANSI code page open correctly.
    std::FILE* file = ::_wfopen(path.c_str(), L"wb");
#else
    std::FILE* file = std::fopen(path.c_str(), "wb");
#endif
    if (file == nullptr) throw std::runtime_error("cannot create " + path.string());
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed before any throw, and fclose is checked because buffered bytes may only
    // fail to reach the disk when flushed at close.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) throw std::runtime_error("cannot write " + path.string());
}

CorpusManifest GenerateCorpus(const std::filesystem::path& outputFolder, const CorpusOptions& options) {
    return LogCorpusGenerator(options).Generate(outputFolder);
}

}  // namespace tovrin::corpus
