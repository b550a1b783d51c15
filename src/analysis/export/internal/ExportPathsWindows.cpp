#include "analysis/export/internal/ExportPaths.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "analysis/scan/FolderChoice.h"
#include "logreading/files/NativePath.h"
#include "logreading/files/WindowsError.h"

namespace tovrin {

namespace {

// The path made absolute by the system: the working folder (a drive's own, for "D:x") put in front,
// "." and ".." applied, "/" turned into "\".
std::wstring FullPath(const std::filesystem::path& path)
{
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            throw std::filesystem::filesystem_error("cannot make the path absolute", path, LastWindowsError());
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);  // the length needed, its terminating zero included
    }
}

}  // namespace

std::vector<std::string> ExportPaths::Names(std::string_view path, bool dropLast)
{
    if (dropLast) {
        // The folder is what comes before the last name, its separator kept ("D:\" for "D:\x.html",
        // not "D:", which is the drive's working folder); "x.html" alone lies in the working folder.
        std::size_t end = path.size();
        while (end > 0 && !IsPathSeparator(path[end - 1]))
            --end;
        path = path.substr(0, end);
    }
    const std::string full = PathText(FullPath(NativePath(path.empty() ? std::string_view(".") : path)));
    const std::size_t rootLength = WindowsRootLength(full);
    std::vector<std::string> names{full.substr(0, rootLength)};
    std::string_view rest = std::string_view(full).substr(rootLength);
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !IsPathSeparator(rest[end]))
            ++end;
        if (end > 0)
            names.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return names;
}

bool ExportPaths::SameName(std::string_view a, std::string_view b)
{
    // As the file system compares names: each character's upper case (the system's table), not
    // the user's language's rules.
    const std::filesystem::path first = NativePath(a);
    const std::filesystem::path second = NativePath(b);
    return ::CompareStringOrdinal(first.c_str(), static_cast<int>(first.native().size()), second.c_str(),
                                  static_cast<int>(second.native().size()), TRUE)
           == CSTR_EQUAL;
}

std::optional<std::string> ExportPaths::PathOnAnotherVolume(const std::vector<std::string>& root,
                                                            const std::vector<std::string>& folder)
{
    if (SameName(root.front(), folder.front()))
        return std::nullopt;
    std::string absolute = folder.front();
    for (std::size_t i = 1; i < folder.size(); ++i)
        absolute += '\\' + folder[i];
    return folder.size() == 1 ? absolute + '\\' : absolute;
}

}  // namespace tovrin
