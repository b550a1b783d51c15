#pragma once

#include <filesystem>
#include <string_view>

#include "analysis/work/Result.h"

namespace tovrin {

// Writes an export's text to a file: the UTF-8 byte-order mark, then the text (already UTF-8), in
// as few system calls as the system allows. An existing file is emptied first, so none of its old
// bytes stay. Done when the file was written and closed, else a failure whose message says what
// failed (open, write or close) and why; throws nothing. After a failed write the file holds what
// was written before it.
//
// While it writes, the file is locked (flock) against other writers that lock it: when another
// export is still writing the same file, this one fails at once, leaving that file untouched,
// instead of emptying it or mixing bytes into it.
Result<Done> WriteCsvFile(const std::filesystem::path& path, std::string_view text) noexcept;

}  // namespace tovrin
