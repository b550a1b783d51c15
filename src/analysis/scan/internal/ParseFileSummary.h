#pragma once

#include "logreading/LogDataReader.h"

#include <optional>
#include <string_view>

#include "analysis/tree/FileSummary.h"
#include "logreading/text/Culture.h"

namespace tovrin {

// The summary of one log's text, or nothing when the text holds no data dump or reading it fails.
// Each value comes from the first property, AppInfo sections before Overview sections, whose whole
// name equals "Manufacturer", "Chassis", "OS" or "OS Version" without regard to ASCII case (not
// trimmed; an absent name matches nothing), taken raw, an absent value staying absent; Chassis is
// then decoded. A dump that is JSON null gives three absent values and an empty Chassis.
// Reaching a null property entry or a null section while one of the four is still sought fails
// the log, since that search would have to look at it; one after all four were found does not.
// Thread-safe; the reader (one per thread) is only reused memory. The raw form takes a file's
// content as LogFileReader::ReadRaw gives it, whose UTF-8 is checked where it is used.
std::optional<FileSummary> ParseFileSummary(const RawLogText& raw, LogDataReader& reader, const Culture& culture);
std::optional<FileSummary> ParseFileSummary(std::string_view text, LogDataReader& reader, const Culture& culture);
std::optional<FileSummary> ParseFileSummary(std::string_view text, const Culture& culture);

}  // namespace tovrin
