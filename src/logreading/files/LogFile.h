#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <utility>

#include "logreading/files/FileSharing.h"
#include "logreading/files/FileStamp.h"

namespace tovrin {

// A log file open for reading: the platform's part of reading a log (LogFilePosix.cpp for POSIX,
// LogFileWindows.cpp for Windows). Closed when the object goes.
class LogFile {
public:
    // Opens an existing file for reading with the sharing asked for. Nothing when it cannot be
    // opened: missing, access denied, or (Windows) held open by another program against that
    // sharing. Never waits for a writer. Throws nothing.
    static std::optional<LogFile> Open(const std::filesystem::path& path, FileSharing sharing) noexcept;

    LogFile(LogFile&& other) noexcept : handle_(other.handle_), open_(std::exchange(other.open_, false)) {}
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // The open file's stamp, or nothing when it is not a regular file (a folder, a named pipe, a
    // device) or the system cannot describe it.
    std::optional<FileStamp> Stamp() const noexcept;

    // Reads up to `size` bytes from where the file stands: how many were read, 0 at its end, or
    // nothing on a read error. An interrupted read is retried.
    std::optional<std::size_t> ReadSome(char* out, std::size_t size) noexcept;

private:
#ifdef _WIN32
    using Handle = void*;  // HANDLE
#else
    using Handle = int;  // file descriptor
#endif
    explicit LogFile(Handle handle) : handle_(handle) {}

    Handle handle_;
    bool open_ = true;
};

}  // namespace tovrin
