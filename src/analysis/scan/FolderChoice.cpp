#include "analysis/scan/FolderChoice.h"

#include <algorithm>
#include <cstddef>

namespace tovrin {

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view upper)
{
    return text.size() == upper.size()
           && std::equal(text.begin(), text.end(), upper.begin(), [](char a, char b) {
                  return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
              });
}

std::size_t SegmentEnd(std::string_view path, std::size_t from)
{
    const std::size_t end = path.find_first_of("\\/", from);
    return end == std::string_view::npos ? path.size() : end;
}

// The position after `count` names that start at `position`, one separator between them.
std::size_t SkipNames(std::string_view path, std::size_t position, int count)
{
    for (int index = 0; index < count && position < path.size(); ++index) {
        if (index > 0)
            ++position;
        position = SegmentEnd(path, position);
    }
    return std::min(position, path.size());
}

// "\\?\" and "\\.\": the volume that follows is part of the root, "UNC\server\share" included.
std::size_t DevicePathRootLength(std::string_view path)
{
    const std::size_t volume = 4;
    const std::string_view first = path.substr(volume, SegmentEnd(path, volume) - volume);
    if (EqualsIgnoringAsciiCase(first, "UNC"))
        return SkipNames(path, volume, 3);
    return SkipNames(path, volume, 1);
}

bool IsDevicePath(std::string_view path)
{
    return path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1])
           && (path[2] == '?' || path[2] == '.') && IsSeparator(path[3]);
}

// Whether the names after the root, with "." and ".." applied as the file system does (never
// above the root), leave any folder.
bool LeavesAnyName(std::string_view rest)
{
    int depth = 0;
    for (std::size_t start = 0; start < rest.size();) {
        const std::size_t end = SegmentEnd(rest, start);
        const std::string_view name = rest.substr(start, end - start);
        if (name == "..")
            depth = std::max(depth - 1, 0);
        else if (!name.empty() && name != ".")
            ++depth;
        start = end + 1;
    }
    return depth > 0;
}

}  // namespace

// The separator right after a drive, share or volume belongs to the rest, where empty names are
// skipped anyway.
std::size_t WindowsRootLength(std::string_view path)
{
    if (IsDevicePath(path))
        return DevicePathRootLength(path);
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))
        return SkipNames(path, 2, 2);
    if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':')
        return 2;  // "C:" alone is taken as its drive's root, like "C:\"
    if (!path.empty() && IsSeparator(path[0]))
        return 1;
    return 0;
}

bool IsWindowsRootFolder(std::string_view path)
{
    const std::size_t root = WindowsRootLength(path);
    return root > 0 && !LeavesAnyName(path.substr(root));
}

bool IsRefusedDriveRoot(std::string_view path)
{
    return path.size() >= 2 && (path[0] == 'C' || path[0] == 'c') && path[1] == ':'
           && IsWindowsRootFolder(path);
}

}  // namespace tovrin
