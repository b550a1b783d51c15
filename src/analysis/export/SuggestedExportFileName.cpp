/*
 * Builds the proposed export file name from the build's program name and the given time, each part
 * padded to a fixed width.
 */
#include "analysis/export/SuggestedExportFileName.h"

#include "BuildInfo.h"
#include "analysis/export/internal/FormatExportTime.h"

namespace tovrin {

std::string SuggestedExportFileName(const LocalDateTime& time)
{
    // The raw build name, not ProgramDisplayName, so underscores stay and an empty name is not
    // replaced.
    std::string name(BuildInfo::ProgramName);
    name += "_Export_";
    AppendPadded(name, time.year, 4);
    AppendPadded(name, time.month, 2);
    AppendPadded(name, time.day, 2);
    name += '_';
    AppendPadded(name, time.hour, 2);
    AppendPadded(name, time.minute, 2);
    name += ".csv";
    return name;
}

}  // namespace tovrin
