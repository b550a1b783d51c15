#include "analysis/scan/internal/FolderListing.h"

#include <windows.h>

#include <cwchar>
#include <filesystem>
#include <memory>

#include "analysis/tree/TreeFilter.h"
#include "logreading/files/NativePath.h"
#include "logreading/files/WindowsError.h"
#include "logreading/text/Wtf8.h"

namespace tovrin {

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct FindCloser {
    void operator()(HANDLE find) const { ::FindClose(find); }
};
using FindHandle = std::unique_ptr<void, FindCloser>;

std::string NameText(const wchar_t* name)
{
    return Utf16ToWtf8(std::u16string(name, name + std::wcslen(name)));
}

// Opens a folder (or a file) to look at it, following links: sharing everything, so that nobody
// else is kept from using it meanwhile.
Handle OpenToLookAt(const std::filesystem::path& path)
{
    const HANDLE handle = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

struct Described {
    std::error_code error;
    FolderIdentity identity;
    bool folder = false;
};

Described Describe(const std::filesystem::path& path)
{
    const Handle handle = OpenToLookAt(path);
    BY_HANDLE_FILE_INFORMATION info;
    if (!handle || !::GetFileInformationByHandle(handle.get(), &info))
        return {LastWindowsError(), {}, false};
    const FolderIdentity identity{info.dwVolumeSerialNumber,
                                  static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow};
    return {{}, identity, (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}

// A link whose target cannot be looked at is left out like a broken link on Linux: it is gone,
// a link loop, or behind a folder we may not enter. Any other error fails the listing.
bool IsUnreachable(const std::error_code& error)
{
    return IsMissing(error) || IsAccessDenied(error) || error == WindowsError(ERROR_CANT_RESOLVE_FILENAME)
           || error == WindowsError(ERROR_CANT_ACCESS_FILE);
}

// A folder that is a symbolic link, a junction or a mount point: a reparse point that stands for
// a name elsewhere. Other reparse points (a cloud file's placeholder, a deduplicated folder) are
// the folder itself.
bool IsFolderLink(const WIN32_FIND_DATAW& found)
{
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && IsReparseTagNameSurrogate(found.dwReserved0);
}

// Fills in the entry of a folder link from the folder it leads to; false when it is left out.
bool DescribeLink(const std::filesystem::path& link, FolderEntry& entry, std::error_code& error)
{
    const Described target = Describe(link);
    if (target.error) {
        if (!IsUnreachable(target.error))
            error = target.error;
        return false;
    }
    entry.IsLink = true;
    entry.Target = target.identity;
    return target.folder;
}

// The entry's kind filled in; false when the walks leave it out.
bool Describe(const std::filesystem::path& folder, const WIN32_FIND_DATAW& found, FolderEntry& entry,
              std::error_code& error)
{
    // Skipped as the system's own recursive listing skips them, and a skipped folder is not
    // entered. The attributes are the entry's own, a link's included.
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0)
        return false;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        entry.Type = FolderEntry::Kind::LogFile;
        return true;
    }
    entry.Type = FolderEntry::Kind::Folder;
    return !IsFolderLink(found) || DescribeLink(folder / found.cFileName, entry, error);
}

bool IsDotOrDotDot(const wchar_t* name)
{
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// Every name in the folder: the pattern "*" and the names in full (no short 8.3 names), matched
// against ".html" by our own rule.
void ReadEntries(const std::filesystem::path& folder, FolderListing& listing)
{
    std::wstring pattern = folder.native();
    if (pattern.empty() || (pattern.back() != L'\\' && pattern.back() != L'/'))
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    const HANDLE first = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                            FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE) {
        // No entry at all, not even "." (the root of an empty drive).
        if (::GetLastError() != ERROR_FILE_NOT_FOUND)
            listing.Error = LastWindowsError();
        return;
    }
    const FindHandle find(first);
    do {
        if (IsDotOrDotDot(found.cFileName))
            continue;
        FolderEntry listed{};
        const bool kept = Describe(folder, found, listed, listing.Error);
        if (listing.Error)
            return;
        if (!kept)
            continue;
        listed.Name = NameText(found.cFileName);
        if (listed.Type == FolderEntry::Kind::LogFile && !HasHtmlExtension(listed.Name))
            continue;
        listing.Entries.push_back(std::move(listed));
    } while (::FindNextFileW(find.get(), &found));
    if (::GetLastError() != ERROR_NO_MORE_FILES)
        listing.Error = LastWindowsError();
}

}  // namespace

FolderListing ListFolder(const std::string& path)
{
    FolderListing listing;
    const std::filesystem::path folder = NativePath(path);
    // Which folder it is, and that it is one, as fstat tells of an open folder on Linux.
    const Described described = Describe(folder);
    if (described.error) {
        listing.Error = described.error;
        return listing;
    }
    if (!described.folder) {
        listing.Error = std::make_error_code(std::errc::not_a_directory);
        return listing;
    }
    listing.Identity = described.identity;
    ReadEntries(folder, listing);
    return listing;
}

std::string CanonicalPath(const std::string& path)
{
    const Handle handle = OpenToLookAt(NativePath(path));
    if (!handle)
        return {};
    // The drive letter's form ("\\?\C:\logs"), or the volume's own name for a volume that has no
    // letter; either is the one form of every path to the folder.
    for (const DWORD volumeName : {VOLUME_NAME_DOS, VOLUME_NAME_GUID}) {
        std::wstring canonical(MAX_PATH, L'\0');
        for (;;) {
            const DWORD length = ::GetFinalPathNameByHandleW(handle.get(), canonical.data(),
                                                             static_cast<DWORD>(canonical.size()),
                                                             FILE_NAME_NORMALIZED | volumeName);
            if (length == 0)
                break;
            if (length < canonical.size()) {
                canonical.resize(length);
                return PathText(std::filesystem::path(canonical));
            }
            canonical.resize(length);  // the length needed, its terminating zero included
        }
    }
    return {};
}

}  // namespace tovrin
