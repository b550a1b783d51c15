/*
 * Turns paths into the export's folder and file fields. The constructor reduces the chosen folder
 * to its list of names once, and RelativeFolder reduces each log's folder the same way and
 * compares the two lists name by name. FileName only cuts the last name, with no reduction.
 */
#include "analysis/export/internal/ExportPaths.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "logreading/files/NativePath.h"

namespace tovrin {

ExportPaths::ExportPaths(std::string_view chosenFolder)
{
    // Stripping the trailing separators and adding exactly one leaves the root for an empty path,
    // and a drive's root as it is ("D:\").
    std::size_t end = chosenFolder.size();
    while (end > 0 && IsPathSeparator(chosenFolder[end - 1]))
        --end;
    const std::string root = std::string(chosenFolder.substr(0, end)) + kPathSeparator;
    try {
        root_ = Names(root, false);
    } catch (const std::filesystem::filesystem_error&) {
        root_.reset();
    }
}

std::string ExportPaths::RelativeFolder(std::string_view fullPath) const
{
    // root_ is empty only when Names threw for the chosen folder, so every log's call fails the
    // same way.
    if (!root_)
        throw std::runtime_error("the working folder is unknown");
    const std::vector<std::string>& root = *root_;
    const std::vector<std::string> folder = Names(fullPath, true);
    if (std::optional<std::string> elsewhere = PathOnAnotherVolume(root, folder))
        return *std::move(elsewhere);
    // Root home/u/logs and folder home/u/other/a part after u: one ".." for logs, then other and
    // a, giving ..\other\a.
    const auto [rootEnd, folderEnd] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end(), SameName);
    std::string relative;
    for (auto step = rootEnd; step != root.end(); ++step)
        relative += relative.empty() ? ".." : "\\..";
    for (auto name = folderEnd; name != folder.end(); ++name) {
        if (!relative.empty())
            relative += '\\';
        relative += *name;
    }
    // Equal lists leave nothing: the log lies directly in the chosen folder.
    return relative.empty() ? std::string(".") : relative;
}

std::string_view ExportPaths::FileName(std::string_view fullPath)
{
    std::size_t start = fullPath.size();
    while (start > 0 && !IsPathSeparator(fullPath[start - 1]))
        --start;
    return fullPath.substr(start);
}

}  // namespace tovrin
