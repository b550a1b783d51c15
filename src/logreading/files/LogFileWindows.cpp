#include "logreading/files/LogFile.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace tovrin {

namespace {

std::uint64_t Join(DWORD high, DWORD low)
{
    return static_cast<std::uint64_t>(high) << 32 | low;
}

// A file time counts 100 ns from 1601; the stamp counts ns from 1970.
std::int64_t UnixNanoseconds(const LARGE_INTEGER& fileTime)
{
    constexpr std::int64_t kFrom1601To1970 = 116'444'736'000'000'000;
    return (fileTime.QuadPart - kFrom1601To1970) * 100;
}

}  // namespace

std::optional<LogFile> LogFile::Open(const std::filesystem::path& path, FileSharing sharing) noexcept
{
    // Deleting and renaming are never shared: the log stays where it is while we read it. Without
    // FILE_FLAG_BACKUP_SEMANTICS a folder is not opened at all.
    const DWORD share = sharing == FileSharing::ReadWrite ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    return LogFile(handle);
}

LogFile::~LogFile()
{
    if (open_)
        ::CloseHandle(handle_);
}

std::optional<FileStamp> LogFile::Stamp() const noexcept
{
    // A disk file that is no folder: not a pipe, a console or another device.
    BY_HANDLE_FILE_INFORMATION info;
    FILE_BASIC_INFO times;
    if (::GetFileType(handle_) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle_, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
        || !::GetFileInformationByHandleEx(handle_, FileBasicInfo, &times, sizeof times))
        return std::nullopt;
    return FileStamp{info.dwVolumeSerialNumber, Join(info.nFileIndexHigh, info.nFileIndexLow),
                     Join(info.nFileSizeHigh, info.nFileSizeLow), UnixNanoseconds(times.LastWriteTime),
                     UnixNanoseconds(times.ChangeTime)};
}

std::optional<std::size_t> LogFile::ReadSome(char* out, std::size_t size) noexcept
{
    // ReadFile counts in 32 bits; the caller reads on until the end.
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(handle_, out, wanted, &got, nullptr))
        return std::nullopt;
    return got;
}

}  // namespace tovrin
