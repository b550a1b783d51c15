/*
 * Counts, per chart category, the values of four log properties over many log files. Each file is
 * read and counted in parallel into its own record, and the records are then merged in file order
 * into one total. A log that does not read as a document, or that runs out of memory, counts
 * nothing. Within a log, counting stops at the first absent property entry. Chassis values are
 * transformed with the culture before they are counted; the others are counted as trimmed text.
 */
#include "analysis/AggregateData.h"

#include <new>
#include <optional>

#include "analysis/ParallelFor.h"
#include "logreading/AllProperties.h"
#include "logreading/LogFileReader.h"
#include "logreading/ReadLogData.h"
#include "logreading/TransformValue.h"
#include "logreading/UnicodeText.h"

namespace tovrin {

namespace {

// The chart a log property counts in, by its trimmed name (exact, case-sensitive), or -1.
int CategoryOfProperty(std::string_view name)
{
    if (name == "Manufacturer")
        return 0;
    if (name == "Chassis")
        return 1;
    if (name == "OS")
        return 2;
    if (name == "OS Version")
        return 3;
    return -1;
}

// Counts one property; false when it is an absent entry, whose name cannot be read: the counting of
// that log ends there.
bool CountProperty(const std::optional<Property>& property, const Culture& culture, CategoryCounts& counts)
{
    if (!property)
        return false;
    // An entry with no name or no value is skipped, but the log's counting goes on.
    if (!property->Name || !property->Value)
        return true;
    const std::string_view name = TrimUnicodeWhiteSpace(*property->Name);
    const std::string_view value = TrimUnicodeWhiteSpace(*property->Value);
    const int category = CategoryOfProperty(name);
    // A name or value that is empty after trimming, or a name outside the four, is not counted.
    if (name.empty() || value.empty() || category < 0)
        return true;
    // Chassis values go through TransformValue under the name "Chassis", so the counted key is the
    // transformed text, not the raw value.
    if (category == 1)
        counts[1].Add(TransformValue(std::optional<std::string_view>("Chassis"), value, culture));
    else
        counts[static_cast<std::size_t>(category)].Add(value);
    return true;
}

}  // namespace

LogCounts CountLogText(std::string_view text, const Culture& culture)
{
    LogCounts log;
    const LogReadResult result = ReadLogData(text);
    const auto* document = std::get_if<LogDocument>(&result);
    // Text that does not read as a LogDocument leaves the default, empty counts.
    if (document == nullptr)
        return log;
    AllProperties(*document, [&](const std::optional<Property>& property) {
        return CountProperty(property, culture, log.Counts);
    });
    return log;
}

void MergeCounts(CategoryCounts& total, const CategoryCounts& log)
{
    // Each value's count is added to the total: a log with Dell counted 2 raises the total's Dell
    // by 2.
    for (std::size_t category = 0; category < total.size(); ++category) {
        for (const auto& [value, count] : log[category].Entries())
            total[category].Add(value, count);
    }
}

std::vector<LogCounts> CountLogFiles(const std::vector<std::string>& files, const Culture& culture)
{
    std::vector<LogCounts> perFile(files.size());
    // Each task writes only its own slot of perFile, so the vector is sized first and needs no
    // lock. A file whose Read returns nothing keeps its empty record.
    ParallelFor<LogFileReader>(files.size(), [&](std::size_t i, LogFileReader& reader) {
        try {
            if (const std::optional<std::string_view> text = reader.Read(files[i]))
                perFile[i] = CountLogText(*text, culture);
        } catch (const std::bad_alloc&) {
            perFile[i] = {};  // one log too large for memory counts nothing; the others go on
        }
    });
    return perFile;
}

CategoryCounts AggregateData(const std::vector<std::string>& files, const Culture& culture)
{
    CategoryCounts total;
    for (const LogCounts& log : CountLogFiles(files, culture))
        MergeCounts(total, log.Counts);
    return total;
}

}  // namespace tovrin
