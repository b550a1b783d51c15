#pragma once

#include <string>
#include <vector>

namespace tovrin {

// The full path of every log file (a regular file named "*.html", ASCII case ignored) at any depth
// below a folder, each the folder path exactly as given joined with the names below it by "/".
// Hidden entries and entries that are neither folders nor regular files are skipped, and a skipped
// folder is not entered. Links to folders are entered, except one leading back to a folder the walk
// is inside. Sub-folders whose access is denied or that vanish during the walk are passed over; a
// chosen folder whose access is denied has no files.
// Throws std::filesystem::filesystem_error when the chosen folder does not exist or is not a folder,
// and for any other error while listing.
std::vector<std::string> ListLogFiles(const std::string& folder);

}  // namespace tovrin
