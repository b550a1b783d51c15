#include "analysis/export/internal/ExportPaths.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace tovrin {

namespace {

// Splits a path at "/" and reduces it, appending the names to the given list (which holds the
// working folder's names for a relative path).
void AppendReducedNames(std::string_view path, std::vector<std::string>& names)
{
    while (!path.empty()) {
        const std::size_t end = std::min(path.find('/'), path.size());
        const std::string_view name = path.substr(0, end);
        path.remove_prefix(std::min(end + 1, path.size()));
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            if (!names.empty())  // ".." at the root stays at the root
                names.pop_back();
            continue;
        }
        names.emplace_back(name);
    }
}

}  // namespace

ExportPaths::ExportPaths(std::string_view chosenFolder)
{
    // Stripping the trailing separators and adding exactly one leaves "/" for an empty path.
    const std::size_t end = chosenFolder.find_last_not_of('/');
    const std::string root = end == std::string_view::npos ? std::string("/")
                                                          : std::string(chosenFolder.substr(0, end + 1)) + '/';
    try {
        root_ = Names(root, false);
    } catch (const std::filesystem::filesystem_error&) {
        root_.reset();
    }
}

std::vector<std::string> ExportPaths::Names(std::string_view path, bool dropLast)
{
    if (dropLast) {
        // The folder is what comes before the last name; "x.html" alone lies in the working folder.
        const std::size_t slash = path.find_last_of('/');
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
    }
    std::vector<std::string> names;
    if (!path.starts_with('/'))
        AppendReducedNames(std::filesystem::current_path().native(), names);
    AppendReducedNames(path, names);
    return names;
}

std::string ExportPaths::RelativeFolder(std::string_view fullPath) const
{
    if (!root_)
        throw std::runtime_error("the working folder is unknown");
    const std::vector<std::string>& root = *root_;
    const std::vector<std::string> folder = Names(fullPath, true);
    const auto [rootEnd, folderEnd] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
    std::string relative;
    for (auto step = rootEnd; step != root.end(); ++step)
        relative += relative.empty() ? ".." : "\\..";
    for (auto name = folderEnd; name != folder.end(); ++name) {
        if (!relative.empty())
            relative += '\\';
        relative += *name;
    }
    return relative.empty() ? std::string(".") : relative;
}

std::string_view ExportPaths::FileName(std::string_view fullPath)
{
    const std::size_t slash = fullPath.find_last_of('/');
    return slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1);
}

}  // namespace tovrin
