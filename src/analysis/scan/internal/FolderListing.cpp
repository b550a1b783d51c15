/*
 * Platform-independent helpers shared by both listing implementations and the walks: error
 * classification, path joining, and the cycle and containment checks.
 */
#include "analysis/scan/internal/FolderListing.h"

#include <algorithm>
#include <filesystem>

#include "logreading/files/NativePath.h"

namespace tovrin {

bool IsAccessDenied(const std::error_code& error)
{
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

bool IsMissing(const std::error_code& error)
{
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

void ThrowListingError(const std::string& path, const std::error_code& error)
{
    throw std::filesystem::filesystem_error("cannot list the folder", NativePath(path), error);
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    // On Linux, "/data" and "x.html" give "/data/x.html", while "/" gives "/x.html" with no
    // doubled separator.
    if (path.empty() || !IsPathSeparator(path.back()))
        path.push_back(kPathSeparator);
    path.append(name);
    return path;
}

bool IsAncestor(const std::vector<FolderIdentity>& ancestors, const FolderIdentity& folder)
{
    return std::ranges::find(ancestors, folder) != ancestors.end();
}

bool IsWithin(std::string_view path, std::string_view folder)
{
    // The prefix must end on a name boundary: "/logs/a" is within "/logs" but "/logs2" is not; a
    // folder that ends in a separator, such as "/", already ends on one.
    if (!path.starts_with(folder))
        return false;
    return path.size() == folder.size() || (!folder.empty() && IsPathSeparator(folder.back()))
           || IsPathSeparator(path[folder.size()]);
}

}  // namespace tovrin
