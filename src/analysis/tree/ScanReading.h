#pragma once

#include "analysis/tree/LogCounts.h"
#include "logreading/files/FileStamp.h"

namespace tovrin {

// What the scan read of one log, kept with its node for the refreshes: the values its charts count,
// and the file as it was when the scan read it. A refresh that finds the file with the same stamp
// counts these instead of reading the log again; only a settled stamp vouches for the content.
struct ScanReading {
    LogCounts Counts;
    FileStamp Stamp;
    bool Settled = false;
};

}  // namespace tovrin
