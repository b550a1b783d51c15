#pragma once

#include <string>

#include "analysis/tree/FileNode.h"
#include "analysis/work/Result.h"
#include "analysis/work/WorkContext.h"
#include "logreading/text/Culture.h"

namespace tovrin {

// The log tree of a folder: lists every log file below it, summarises them in parallel, and builds
// the tree from a second walk of the folder with those summaries. Fails, with a message, when the
// folder does not exist or is not a folder, or when listing a folder fails other than by denied
// access (a denied chosen folder gives an empty tree). Unreadable or broken logs are left out
// silently. Checks the job's stop between folders and between files and then ends as stopped.
// Blocks until done: call it off the UI thread. Shares nothing with other scans; throws nothing.
Result<FileNodeList> LoadAndScanDirectory(const std::string& folder, const Culture& culture,
                                          const WorkContext& work) noexcept;

}  // namespace tovrin
