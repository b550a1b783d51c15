#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

// The folder and file fields of the export's rows. The folder field is the log's folder relative
// to the folder the user chose: "." for a log directly in it, else the folder names below it joined
// by "\" (site1\room2), the same on every platform; a log outside the chosen folder gets ".." steps
// up to the common part, then the names down from there.
//
// Both paths are first made absolute (relative to the working folder) and reduced lexically: empty
// and "." names dropped, ".." taking away the name before it. Trailing separators do not count.
//
// Both fields keep the path's bytes, which on Linux need not be UTF-8, and names compare by them: a
// folder whose name differs from the chosen folder's only in such bytes is another folder. The
// export makes text of the fields only afterwards.
//
// Names compare case-sensitively. Windows compares them without regard to case, but on Linux two
// folders may differ only in letter case, and ignoring it would give such a log a wrong folder field.
class ExportPaths {
public:
    // The chosen folder; every trailing "/" is ignored and an empty path stands for the root.
    explicit ExportPaths(std::string_view chosenFolder);

    // The folder field for a log's full path (the path without its last name). Throws when a path is
    // relative and the working folder cannot be found (it was removed).
    std::string RelativeFolder(std::string_view fullPath) const;

    // The file field: the last name of a full path, as given.
    static std::string_view FileName(std::string_view fullPath);

private:
    // The names of an absolute, lexically reduced path, without the path's last name when dropLast.
    static std::vector<std::string> Names(std::string_view path, bool dropLast);

    // Absent when the chosen folder is relative and the working folder is unknown: then every log's
    // folder field fails, as each log's own failure.
    std::optional<std::vector<std::string>> root_;
};

}  // namespace tovrin
