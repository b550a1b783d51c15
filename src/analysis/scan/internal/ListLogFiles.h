#pragma once

#include <string>
#include <vector>

#include "analysis/work/WorkContext.h"

namespace tovrin {

// The full path of every log file (a regular file named "*.html", ASCII case ignored) at any depth
// below a folder, each the folder path exactly as given joined with the names below it by the
// platform's separator (JoinPath). The folders are those of FolderWalk: hidden and system entries
// are skipped (a skipped folder is not entered; see ListFolder), links to folders are entered by its
// rule, sub-folders whose access is denied or that vanish during the walk are passed over, and a
// chosen folder whose access is denied has no files.
// Throws std::filesystem::filesystem_error when the chosen folder does not exist or is not a folder,
// and for any other error while listing. A stopped job gets what was listed so far.
std::vector<std::string> ListLogFiles(const std::string& folder, const WorkContext& work);

}  // namespace tovrin
