#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tovrin {

// A folder's identity on this machine (device and inode; on Windows the volume's serial number and
// the file ID), the same whichever path reaches it, so a walk can tell that a link leads back to a
// folder it is already inside.
struct FolderIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;

    bool operator==(const FolderIdentity&) const = default;
};

// One entry of a folder that a walk of the logs looks at: a sub-folder, or a file named "*.html".
struct FolderEntry {
    enum class Kind { Folder, LogFile };

    std::string Name;
    Kind Type;
    // A link to a folder (on Windows a folder that is a symbolic link, a junction or another
    // reparse point that stands for a name elsewhere): the walks decide whether to enter it by where
    // it leads.
    bool IsLink = false;
    // For a link to a folder, the folder it leads to.
    FolderIdentity Target;
};

// One folder's entries as the scan and the tree walk see them.
struct FolderListing {
    // Set when the folder could not be listed; the walks decide what each error means.
    std::error_code Error;
    FolderIdentity Identity;
    std::vector<FolderEntry> Entries;
};

// Lists a folder in the order the file system gives (never sorted). Left out: "." and "..", hidden
// and system entries, links that lead nowhere, and files whose names do not end with ".html" (ASCII
// case ignored). A link to a folder is a folder, a link to a regular file is a file. File-system
// errors are returned, not thrown.
//
// Linux has no hidden or system attributes: a name starting with "." is hidden, and an entry that
// is neither a folder nor a regular file once links are followed (FIFOs, sockets, devices) counts
// as system (opening a FIFO would block the scan). Windows gives both attributes with the listing
// (FolderListingWindows.cpp).
FolderListing ListFolder(const std::string& path);

// The listing failed because access to the folder is denied.
bool IsAccessDenied(const std::error_code& error);
// The listing failed because the folder is gone (or is no longer a folder).
bool IsMissing(const std::error_code& error);

// Throws std::filesystem::filesystem_error for a folder that could not be listed.
[[noreturn]] void ThrowListingError(const std::string& path, const std::error_code& error);

// A path below a folder: the folder's path exactly as given, the platform's separator ("/", on
// Windows "\") unless it already ends in a separator, then the name. The scan's keys and the tree's
// paths are made the same way, so they compare as text.
std::string JoinPath(std::string_view folder, std::string_view name);

// Whether a folder is one of the walk's ancestors (a way back to it would never end).
bool IsAncestor(const std::vector<FolderIdentity>& ancestors, const FolderIdentity& folder);

// The path of a folder with every link on the way resolved, in the one form that the system gives
// for every path that reaches the folder; empty when it cannot be resolved.
std::string CanonicalPath(const std::string& path);

// Whether a path is a folder or lies below it; both are canonical.
bool IsWithin(std::string_view path, std::string_view folder);

}  // namespace tovrin
