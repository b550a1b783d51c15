#include "analysis/export/internal/ExportPaths.h"

#include <algorithm>
#include <filesystem>

#include "logreading/files/NativePath.h"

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

std::vector<std::string> ExportPaths::Names(std::string_view path, bool dropLast)
{
    if (dropLast) {
        // The folder is what comes before the last name; "x.html" alone lies in the working folder.
        const std::size_t slash = path.find_last_of('/');
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
    }
    std::vector<std::string> names;
    if (!path.starts_with('/'))
        AppendReducedNames(PathText(std::filesystem::current_path()), names);
    AppendReducedNames(path, names);
    return names;
}

bool ExportPaths::SameName(std::string_view a, std::string_view b)
{
    return a == b;
}

std::optional<std::string> ExportPaths::PathOnAnotherVolume(const std::vector<std::string>&,
                                                            const std::vector<std::string>&)
{
    return std::nullopt;  // one tree of folders: a relative path leads everywhere
}

}  // namespace tovrin
