#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace tovrin {

// A file as the file system describes it while it is open: which file it is, how long, and when
// its content and its metadata last changed. Two equal stamps of one path mean the same, unchanged
// file, unless it was changed again within the file system's timestamp resolution (see Settled).
// On Windows the device is the volume's serial number, the inode the file ID, and the two times
// are the last write time and the change time.
struct FileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Size = 0;
    std::int64_t ModifiedNs = 0;  // since the Unix epoch
    std::int64_t ChangedNs = 0;   // the metadata's change, since the Unix epoch

    bool operator==(const FileStamp&) const = default;

    // Whether the content was last modified at least `margin` before `readAt`. A file modified
    // within the margin (or seemingly after it, by another machine's clock) may change again
    // without a new timestamp on a file system that keeps coarse times: a stamp taken then does not
    // vouch for the content.
    bool Settled(std::chrono::system_clock::time_point readAt, std::chrono::nanoseconds margin) const;
};

// The stamp of the log at path, opened for reading as the refresh reads a log, shared for reading
// only (so a file that the refresh could no longer read gives none), or none when it is not a
// regular file. Throws nothing.
std::optional<FileStamp> StampOfLog(const std::filesystem::path& path) noexcept;

}  // namespace tovrin
