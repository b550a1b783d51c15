#include "analysis/filters/AggregateData.h"

#include <filesystem>
#include <new>
#include <optional>

#include "analysis/work/ParallelFor.h"
#include "logreading/LogReaders.h"
#include "logreading/TransformValue.h"
#include "logreading/UnicodeText.h"

namespace tovrin {

namespace {

// Counts one property; false when it is an absent entry, whose name cannot be read: the counting of
// that log ends there.
bool CountProperty(const std::optional<PropertyView>& property, const Culture& culture, LogCounts& counts)
{
    if (!property)
        return false;
    if (!property->Name || !property->Value)
        return true;
    const std::string_view name = TrimUnicodeWhiteSpace(*property->Name);
    const std::string_view value = TrimUnicodeWhiteSpace(*property->Value);
    const std::optional<Category> category = CategoryOfLogProperty(name);
    if (name.empty() || value.empty() || !category)
        return true;
    if (*category == Category::Chassis)
        counts.Values.emplace_back(*category, TransformValue("Chassis", value, culture));
    else
        counts.Values.emplace_back(*category, value);
    return true;
}

}  // namespace

LogCounts CountLogText(std::string_view text, LogDataReader& reader, const Culture& culture)
{
    LogCounts log;
    if (reader.Read(text) != LogReadOutcome::Data)
        return log;
    reader.Data().AllProperties([&](const std::optional<PropertyView>& property) {
        return CountProperty(property, culture, log);
    });
    return log;
}

LogCounts CountLogText(std::string_view text, const Culture& culture)
{
    LogDataReader reader;
    return CountLogText(text, reader, culture);
}

void MergeCounts(CategoryCounts& total, const LogCounts& log)
{
    for (const auto& [category, value] : log.Values)
        total[category].Add(value);
}

std::vector<LogCounts> CountLogFiles(std::span<const std::string_view> files, const Culture& culture,
                                     const WorkContext& work)
{
    std::vector<LogCounts> perFile(files.size());
    ParallelFor<LogReaders>(work, files.size(), [&](std::size_t i, LogReaders& readers) {
        work.Starting(files[i]);
        try {
            if (const std::optional<std::string_view> text = readers.File.Read(std::filesystem::path(files[i])))
                perFile[i] = CountLogText(*text, readers.Data, culture);
        } catch (const std::bad_alloc&) {
            perFile[i] = {};  // one log too large for memory counts nothing; the others go on
        }
    });
    return perFile;
}

CategoryCounts AggregateData(const std::vector<std::string>& files, const Culture& culture, const WorkContext& work)
{
    const std::vector<std::string_view> paths(files.begin(), files.end());
    CategoryCounts total;
    for (const LogCounts& log : CountLogFiles(paths, culture, work))
        MergeCounts(total, log);
    return total;
}

}  // namespace tovrin
