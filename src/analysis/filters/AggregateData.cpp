/*
 * Counts the four category properties of log files and merges them into one total. Each file is
 * read raw, parsed for its data dump and counted on its own; the per-file counts are then merged
 * in the order the files were given. Files are read in parallel, each worker with its own readers,
 * but every result goes into its file's own slot, so the merge order never depends on which thread
 * finished first.
 */
#include "analysis/filters/AggregateData.h"

#include <new>
#include <optional>

#include "analysis/work/ParallelFor.h"
#include "logreading/LogReaders.h"
#include "logreading/files/NativePath.h"

namespace tovrin {

LogCounts CountLogText(std::string_view text, LogDataReader& reader, const Culture& culture)
{
    // Any outcome other than Data (no dump, JSON null, bad JSON) counts nothing.
    if (reader.Read(text) != LogReadOutcome::Data)
        return {};
    return CountLogProperties(reader.Data(), culture);
}

LogCounts CountLogText(std::string_view text, const Culture& culture)
{
    // A reader made for this one call; the other overload lets a caller reuse one reader across
    // many texts.
    LogDataReader reader;
    return CountLogText(text, reader, culture);
}

void MergeCounts(CategoryCounts& total, const LogCounts& log)
{
    // CountMap appends values it has not seen, so merging logs in order keeps each value's
    // first-seen order across all logs.
    log.ForEach([&](Category category, std::string_view value) { total[category].Add(value); });
}

LogCounts CountLogFile(std::string_view path, LogReaders& readers, const Culture& culture) noexcept
{
    try {
        // Shared for reading only: a log that another program holds open for writing is refused.
        if (const std::optional<RawLogText> raw = readers.File.ReadRaw(NativePath(path), FileSharing::Read)) {
            // Only a read that yields data is counted.
            if (readers.Data.Read(*raw) == LogReadOutcome::Data)
                return CountLogProperties(readers.Data.Data(), culture);
        }
    } catch (const std::bad_alloc&) {
        // one log too large for memory counts nothing; the others go on
    }
    // Reached for a file that could not be read, had no data, or ran out of memory.
    return {};
}

std::vector<LogCounts> CountLogFiles(std::span<const std::string_view> files, const Culture& culture,
                                     const WorkContext& work)
{
    // One slot per file, written by index, so workers never write the same element.
    std::vector<LogCounts> perFile(files.size());
    ParallelFor<LogReaders>(work, files.size(), [&](std::size_t i, LogReaders& readers) {
        work.Starting(files[i]);
        perFile[i] = CountLogFile(files[i], readers, culture);
    });
    return perFile;
}

CategoryCounts AggregateData(const std::vector<std::string>& files, const Culture& culture, const WorkContext& work)
{
    // Views into files, which outlives this call.
    const std::vector<std::string_view> paths(files.begin(), files.end());
    CategoryCounts total;
    // Merged one file after another, in the order the files were given.
    for (const LogCounts& log : CountLogFiles(paths, culture, work))
        MergeCounts(total, log);
    return total;
}

}  // namespace tovrin
