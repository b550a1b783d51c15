#pragma once

#include <span>
#include <utility>

#include <string>
#include <string_view>
#include <vector>

#include "analysis/filters/CountMap.h"
#include "analysis/tree/Category.h"
#include "analysis/tree/LogCounts.h"
#include "analysis/work/WorkContext.h"
#include "logreading/LogDataReader.h"
#include "logreading/LogReaders.h"
#include "logreading/text/Culture.h"

namespace tovrin {

// The counts of one log's text: every property whose trimmed name is exactly "Manufacturer",
// "Chassis", "OS" or "OS Version" and whose trimmed value is not empty counts once under its
// trimmed value (the chassis decoded), in AppInfo-then-Overview order. A log without a data dump,
// with a JSON null or bad JSON counts nothing; a null section or property entry ends the counting
// where it is met, and what was counted before stays.
LogCounts CountLogText(std::string_view text, LogDataReader& reader, const Culture& culture);
LogCounts CountLogText(std::string_view text, const Culture& culture);

// The counts of one log file, read with the given readers; a file that cannot be read counts nothing.
LogCounts CountLogFile(std::string_view path, LogReaders& readers, const Culture& culture) noexcept;

// The counts of each log file, read in parallel; a file that cannot be read counts nothing. A
// stopped job reads no further file.
std::vector<LogCounts> CountLogFiles(std::span<const std::string_view> files, const Culture& culture,
                                     const WorkContext& work);

// The four category counts over the log files, in the order given: the same as counting the files
// one after another, but the files are read in parallel and their counts merged in order. A file
// that cannot be read counts nothing.
CategoryCounts AggregateData(const std::vector<std::string>& files, const Culture& culture, const WorkContext& work);

// Adds one log's counts to a running total, keeping the first-seen order of the values.
void MergeCounts(CategoryCounts& total, const LogCounts& log);

}  // namespace tovrin
