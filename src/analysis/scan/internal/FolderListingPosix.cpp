#include "analysis/scan/internal/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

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

FolderIdentity IdentityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// What a link leads to, filled into the entry; false when the walks leave it out (a broken link, a
// link to a FIFO, socket or device).
bool DescribeTarget(int folderFd, const char* name, FolderEntry& entry, std::error_code& error)
{
    struct stat target {};
    if (::fstatat(folderFd, name, &target, 0) != 0) {
        if (!IsUnreachableEntry(errno))
            error = LastError();
        return false;
    }
    entry.IsLink = true;
    if (S_ISDIR(target.st_mode)) {
        entry.Type = FolderEntry::Kind::Folder;
        entry.Target = IdentityOf(target);
        return true;
    }
    entry.Type = FolderEntry::Kind::LogFile;
    return S_ISREG(target.st_mode);
}

// An entry of a file system that does not tell types while listing: looked at without following
// it first, so that a link is known as one.
bool DescribeUnknown(int folderFd, const char* name, FolderEntry& entry, std::error_code& error)
{
    struct stat status {};
    if (::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (!IsUnreachableEntry(errno))
            error = LastError();
        return false;
    }
    if (S_ISLNK(status.st_mode))
        return DescribeTarget(folderFd, name, entry, error);
    entry.Type = S_ISDIR(status.st_mode) ? FolderEntry::Kind::Folder : FolderEntry::Kind::LogFile;
    return S_ISDIR(status.st_mode) || S_ISREG(status.st_mode);
}

// The entry's kind filled in; false when the walks leave it out (FIFOs, sockets, devices).
bool Describe(int folderFd, const dirent& dirEntry, FolderEntry& entry, std::error_code& error)
{
    switch (dirEntry.d_type) {
    case DT_DIR:
        entry.Type = FolderEntry::Kind::Folder;
        return true;
    case DT_REG:
        entry.Type = FolderEntry::Kind::LogFile;
        return true;
    case DT_LNK:
        return DescribeTarget(folderFd, dirEntry.d_name, entry, error);
    case DT_UNKNOWN:
        return DescribeUnknown(folderFd, dirEntry.d_name, entry, error);
    default:
        return false;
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
        FolderEntry listed{};
        const bool kept = Describe(folderFd, *entry, listed, listing.Error);
        if (listing.Error)
            return;
        if (!kept || (listed.Type == FolderEntry::Kind::LogFile && !HasHtmlExtension(name)))
            continue;
        listed.Name = name;
        listing.Entries.push_back(std::move(listed));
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
    listing.Identity = IdentityOf(identity);
    ReadEntries(folder.get(), listing);
    return listing;
}

std::string CanonicalPath(const std::string& path)
{
    const std::unique_ptr<char, decltype(&::free)> resolved(::realpath(path.c_str(), nullptr), &::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

}  // namespace tovrin
