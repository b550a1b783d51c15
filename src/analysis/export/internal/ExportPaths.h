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
// Both paths are first made absolute (relative to the working folder) and reduced: empty and "."
// names dropped, ".." taking away the name before it. Trailing separators do not count.
//
// On Linux the reduction is lexical and names compare by their bytes, case-sensitively: two folders
// may differ only in letter case there, and ignoring it would give such a log a wrong folder field.
// Both fields keep the path's bytes, which need not be UTF-8: a folder whose name differs from the
// chosen folder's only in such bytes is another folder. The export makes text of the fields only
// afterwards.
//
// On Windows the paths are made absolute by the system's own rule (GetFullPathNameW: "/" is a
// separator too, a drive's own working folder counts), names compare as Windows compares them,
// letter case ignored, and the first name is the root: a drive ("C:") or a share
// ("\\server\share"). A log on another drive or share gets its folder's absolute path, as no
// relative path leads there.
class ExportPaths {
public:
    // The chosen folder; every trailing separator is ignored and an empty path stands for the root.
    explicit ExportPaths(std::string_view chosenFolder);

    // The folder field for a log's full path (the path without its last name). Throws when a path is
    // relative and the working folder cannot be found (it was removed).
    std::string RelativeFolder(std::string_view fullPath) const;

    // The file field: the last name of a full path, as given.
    static std::string_view FileName(std::string_view fullPath);

private:
    // The names of an absolute, reduced path, without the path's last name when dropLast; on
    // Windows the first is the path's root. Throws std::filesystem::filesystem_error when the path
    // cannot be made absolute.
    static std::vector<std::string> Names(std::string_view path, bool dropLast);
    // Whether two names are the same folder's.
    static bool SameName(std::string_view a, std::string_view b);
    // The folder's absolute path when it lies on another drive or share than the root, where no
    // relative path leads; nothing on Linux.
    static std::optional<std::string> PathOnAnotherVolume(const std::vector<std::string>& root,
                                                          const std::vector<std::string>& folder);

    // Absent when the chosen folder is relative and the working folder is unknown: then every log's
    // folder field fails, as each log's own failure.
    std::optional<std::vector<std::string>> root_;
};

}  // namespace tovrin
