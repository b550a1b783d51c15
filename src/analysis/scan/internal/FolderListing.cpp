#include "analysis/scan/internal/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>

#include "analysis/tree/TreeFilter.h"

namespace tovrin {

namespace {

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};
using FolderHandle = std::unique_ptr<DIR, FolderCloser>;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

bool IsHidden(std::string_view name)
{
    return name.starts_with('.');
}

// An entry whose target cannot be looked at is left out like a broken link: it is gone, a link
// loop, or behind a folder we may list but not search. Any other error fails the listing.
bool IsUnreachableEntry(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == EACCES || error == EPERM;
}

// What a link (or an entry of a file system that does not tell types while listing) leads to.
std::optional<FolderEntry::Kind> KindOfTarget(int folderFd, const char* name, std::error_code& error)
{
    struct stat target {};
    if (::fstatat(folderFd, name, &target, 0) != 0) {
        if (!IsUnreachableEntry(errno))
            error = LastError();
        return std::nullopt;
    }
    if (S_ISDIR(target.st_mode))
        return FolderEntry::Kind::Folder;
    if (S_ISREG(target.st_mode))
        return FolderEntry::Kind::LogFile;
    return std::nullopt;
}

// The entry's kind, or nothing when the walks leave it out (FIFOs, sockets, devices).
std::optional<FolderEntry::Kind> KindOf(int folderFd, const dirent& entry, std::error_code& error)
{
    switch (entry.d_type) {
    case DT_DIR:
        return FolderEntry::Kind::Folder;
    case DT_REG:
        return FolderEntry::Kind::LogFile;
    case DT_LNK:
    case DT_UNKNOWN:
        return KindOfTarget(folderFd, entry.d_name, error);
    default:
        return std::nullopt;
    }
}

// Reads the entries of an open folder until its end or an error.
void ReadEntries(DIR* folder, FolderListing& listing)
{
    const int folderFd = ::dirfd(folder);
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(folder);
        if (entry == nullptr) {
            if (errno != 0)
                listing.Error = LastError();
            return;
        }
        const std::string_view name = entry->d_name;
        if (IsHidden(name))
            continue;
        const std::optional<FolderEntry::Kind> kind = KindOf(folderFd, *entry, listing.Error);
        if (listing.Error)
            return;
        if (!kind || (*kind == FolderEntry::Kind::LogFile && !HasHtmlExtension(name)))
            continue;
        listing.Entries.push_back({std::string(name), *kind});
    }
}

}  // namespace

FolderListing ListFolder(const std::string& path)
{
    FolderListing listing;
    const FolderHandle folder(::opendir(path.c_str()));
    if (!folder) {
        listing.Error = LastError();
        return listing;
    }
    struct stat identity {};
    if (::fstat(::dirfd(folder.get()), &identity) != 0) {
        listing.Error = LastError();
        return listing;
    }
    listing.Identity = {static_cast<std::uint64_t>(identity.st_dev), static_cast<std::uint64_t>(identity.st_ino)};
    ReadEntries(folder.get(), listing);
    return listing;
}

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
    throw std::filesystem::filesystem_error("cannot list the folder", std::filesystem::path(path), error);
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    if (!path.ends_with('/'))
        path.push_back('/');
    path.append(name);
    return path;
}

bool IsAncestor(const std::vector<FolderIdentity>& ancestors, const FolderIdentity& folder)
{
    return std::ranges::find(ancestors, folder) != ancestors.end();
}

}  // namespace tovrin
