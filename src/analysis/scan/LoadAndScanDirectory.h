#pragma once

#include <string>

#include "analysis/scan/ScanResult.h"
#include "logreading/Culture.h"

namespace tovrin {

// The log tree of a folder: lists every log file below it, summarises them in parallel, and builds
// the tree from a second walk of the folder with those summaries. Fails, with a message, when the
// folder does not exist or is not a folder, or when listing a folder fails other than by denied
// access (a denied chosen folder gives an empty tree). Unreadable or broken logs are left out
// silently. Blocks until done: call it off the UI thread. Shares nothing with other scans; throws
// nothing.
ScanResult LoadAndScanDirectory(const std::string& folder, const Culture& culture) noexcept;

}  // namespace tovrin
