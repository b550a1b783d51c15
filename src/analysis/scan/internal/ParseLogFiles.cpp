#include "analysis/scan/internal/ParseLogFiles.h"

#include <chrono>
#include <optional>

#include "analysis/scan/internal/ParseFileSummary.h"
#include "analysis/tree/LogCounts.h"
#include "analysis/work/ParallelFor.h"
#include "logreading/LogReaders.h"
#include "logreading/files/NativePath.h"

namespace tovrin {

namespace {

// A modification closer than this before the scan read a log leaves its stamp unsettled: file
// systems that keep coarse times (two seconds on some) may not show a change made right after.
constexpr std::chrono::seconds kSettleMargin{2};

// Whatever goes wrong with one file costs that file only.
std::optional<ScannedLog> ParseLogFile(const std::string& path, LogReaders& readers, const Culture& culture) noexcept
{
    try {
        // Shared for reading and writing: a log that its program is still writing is read as it
        // stands.
        const std::optional<RawLogText> raw = readers.File.ReadRaw(NativePath(path), FileSharing::ReadWrite);
        if (!raw)
            return std::nullopt;
        const auto readAt = std::chrono::system_clock::now();
        std::optional<FileSummary> summary = ParseFileSummary(*raw, readers.Data, culture);
        if (!summary)
            return std::nullopt;
        // The refresh's counts come from the same reading: it then need not read the log again.
        const FileStamp& stamp = readers.File.Stamp();
        return ScannedLog(std::move(*summary),
                          std::make_shared<const ScanReading>(ScanReading{CountLogProperties(readers.Data.Data(), culture),
                                                                          stamp, stamp.Settled(readAt, kSettleMargin)}));
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

SummaryLookup ParseLogFiles(std::vector<std::string> paths, const Culture& culture, const WorkContext& work)
{
    // One slot per file: the workers write distinct slots and need no lock.
    std::vector<std::optional<ScannedLog>> summaries(paths.size());
    ParallelFor<LogReaders>(work, paths.size(), [&](std::size_t index, LogReaders& readers) {
        work.Starting(paths[index]);
        summaries[index] = ParseLogFile(paths[index], readers, culture);
    });
    SummaryLookup lookup;
    lookup.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (summaries[i])
            lookup.insert_or_assign(std::move(paths[i]), std::move(*summaries[i]));
    }
    return lookup;
}

}  // namespace tovrin
