#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/detail/DetailRow.h"
#include "logreading/text/Culture.h"

namespace tovrin {

// The rows of the detail view for one log's text, or nothing when the grid is to show no items: the
// text has no data dump, the dump is JSON null, both section lists are absent, the dump breaks a
// reading rule, or a section list or property list holds a JSON null (anywhere: every entry is
// looked at, also one after the last row). AppInfo properties come first, trimmed; then Overview
// properties, whose values are decoded by TransformValue. A property whose shown value is blank gives
// no row; an absent name gives an empty one. Rows keep data order and are neither sorted nor merged.
// Both lists present but without properties give an empty list, which is not nothing.
std::optional<std::vector<DetailRow>> BuildDetailRows(std::string_view logText, const Culture& culture);

// The rows of the log file at a log's full path (the tree's text), or nothing when no regular file
// is there (an error while looking counts as none), it cannot be read (on Windows also while another
// program holds it open for writing: it is opened with read sharing only), or BuildDetailRows gives
// nothing. Reads the file anew on every call: the detail view keeps nothing.
std::optional<std::vector<DetailRow>> ReadDetailRows(const std::string& fullPath, const Culture& culture);

}  // namespace tovrin
