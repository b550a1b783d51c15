#pragma once

#include <string_view>

#include "logreading/data/LogReadResult.h"

namespace tovrin {

// One log's text to its data: the first data dump, trimmed of white space, read as LogData. No data
// dump, an absent LogData (the dump is the JSON literal null), or a failure. Pure and thread-safe.
LogReadResult ReadLogData(std::string_view text);

}  // namespace tovrin
