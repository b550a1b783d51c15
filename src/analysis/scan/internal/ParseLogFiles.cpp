#include "analysis/scan/internal/ParseLogFiles.h"

#include <optional>

#include "analysis/scan/internal/ParseFileSummary.h"
#include "analysis/work/ParallelFor.h"
#include "logreading/LogReaders.h"

namespace tovrin {

namespace {

// Whatever goes wrong with one file costs that file only.
std::optional<FileSummary> ParseLogFile(const std::string& path, LogReaders& readers,
                                        const Culture& culture) noexcept
{
    try {
        const std::optional<std::string_view> text = readers.File.Read(path);
        if (!text)
            return std::nullopt;
        return ParseFileSummary(*text, readers.Data, culture);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

SummaryLookup ParseLogFiles(std::vector<std::string> paths, const Culture& culture, const WorkContext& work)
{
    // One slot per file: the workers write distinct slots and need no lock.
    std::vector<std::optional<FileSummary>> summaries(paths.size());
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
