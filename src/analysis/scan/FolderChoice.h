#pragma once

#include <cstddef>
#include <string_view>

namespace tovrin {

// The title of the folder picker that starts every analysis.
inline constexpr std::string_view kFolderPickerTitle = "Select Folder containing Pellune HTML Logs";

// What the banner says when the root of drive C: is chosen.
inline constexpr std::string_view kDriveRootRefusal =
    "The C: drive root cannot be scanned. Please select the specific folder where Pellune logs are "
    "saved.";

// How much of a path is its root by the Windows path rules: the drive of "C:\x" ("C:"), the server
// and share of "\\server\share\x", the volume of a device path ("\\?\C:", "\\?\UNC\server\share"),
// or the separator of a path rooted on the current drive ("\x"); 0 for a path that is not rooted.
std::size_t WindowsRootLength(std::string_view path);

// Whether a folder has no parent folder by the Windows path rules: the root of a drive ("C:\",
// "d:/", "C:"), of a network share ("\\server\share") or of a device path ("\\?\C:\"), also with
// repeated separators, "." steps or ".." steps that lead back to it. A path that is not rooted
// names a folder below the current one and so has a parent; a rooted path without a drive ("/")
// is the root of the current drive. The rules apply to the text alone, on every platform.
bool IsWindowsRootFolder(std::string_view path);

// Whether a chosen folder is refused: it has no parent folder and its path starts with "C:" or
// "c:". Every other drive root and every share root is accepted, as is every folder below C:\.
bool IsRefusedDriveRoot(std::string_view path);

}  // namespace tovrin
