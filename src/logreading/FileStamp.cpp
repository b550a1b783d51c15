/*
 * Builds a file's stamp from fstat: device, inode, size, and the modification and status-change
 * times in nanoseconds since the epoch. StampOfLog opens the path read-only and non-blocking, so
 * opening a FIFO does not wait for a writer, then stats the open descriptor and accepts only
 * regular files. Settled tells whether the last modification lies at least a margin before a read
 * time.
 */
#include "logreading/FileStamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "logreading/FileStampOf.h"

namespace tovrin {

namespace {

std::int64_t Nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

FileStamp StampOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

bool FileStamp::Settled(std::chrono::system_clock::time_point readAt, std::chrono::nanoseconds margin) const
{
    const auto readNs = std::chrono::duration_cast<std::chrono::nanoseconds>(readAt.time_since_epoch()).count();
    // With a margin of 2 s, a file modified 1 s before readAt is not settled; one modified 3 s
    // before is.
    return ModifiedNs <= readNs - margin.count();
}

std::optional<FileStamp> StampOfLog(const std::filesystem::path& path) noexcept
{
    int fd;
    // Retries while a signal interrupts the open; any other failure gives no stamp.
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    if (!regular)
        return std::nullopt;
    return StampOf(status);
}

}  // namespace tovrin
