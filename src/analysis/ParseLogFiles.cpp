#include "analysis/ParseLogFiles.h"

#include <optional>

#include "analysis/ParallelFor.h"
#include "analysis/ParseFileSummary.h"
#include "logreading/LogFileReader.h"

namespace tovrin {

namespace {

// Whatever goes wrong with one file costs that file only.
std::optional<FileSummary> ParseLogFile(const std::string& path, LogFileReader& reader,
                                        const Culture& culture) noexcept
{
    try {
        const std::optional<std::string_view> text = reader.Read(path);
        if (!text)
            return std::nullopt;
        return ParseFileSummary(*text, culture);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

SummaryLookup ParseLogFiles(std::vector<std::string> paths, const Culture& culture)
{
    // One slot per file: the workers write distinct slots and need no lock.
    std::vector<std::optional<FileSummary>> summaries(paths.size());
    ParallelFor<LogFileReader>(paths.size(), [&](std::size_t index, LogFileReader& reader) {
        summaries[index] = ParseLogFile(paths[index], reader, culture);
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
