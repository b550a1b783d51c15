#pragma once

#include <string>
#include <vector>

#include "analysis/scan/BuildTree.h"
#include "analysis/work/WorkContext.h"
#include "logreading/text/Culture.h"

namespace tovrin {

// Reads and summarises every file in parallel, one file reader per thread. A file that cannot be
// read, holds no data dump or fails to parse (bad JSON, a null entry in the way, exhausted memory)
// is left out of the result; no file's failure stops the others. A stopped job reads no further
// file; what it returns then is incomplete.
SummaryLookup ParseLogFiles(std::vector<std::string> paths, const Culture& culture, const WorkContext& work);

}  // namespace tovrin
