#include "logreading/files/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace tovrin {

namespace {

std::int64_t Nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp StampOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

}  // namespace

std::optional<LogFile> LogFile::Open(const std::filesystem::path& path, FileSharing) noexcept
{
    // The programs writing the logs keep writing while we read. POSIX has no share modes to ask
    // for, so the sharing is not used: a read-only open never stands in a writer's way, and what we
    // get is whatever the file holds as we read it to its end.
    int fd;
    do
        // Non-blocking: should a listed log be replaced by a named pipe before it is read, the read
        // fails or ends at once instead of waiting forever for a writer. Regular files ignore it.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    return LogFile(fd);
}

LogFile::~LogFile()
{
    if (open_)
        ::close(handle_);
}

std::optional<FileStamp> LogFile::Stamp() const noexcept
{
    struct stat status {};
    if (::fstat(handle_, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return StampOf(status);
}

std::optional<std::size_t> LogFile::ReadSome(char* out, std::size_t size) noexcept
{
    ssize_t got;
    do
        got = ::read(handle_, out, size);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        return std::nullopt;
    return static_cast<std::size_t>(got);
}

}  // namespace tovrin
