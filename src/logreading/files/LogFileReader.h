#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "logreading/files/FileSharing.h"
#include "logreading/files/FileStamp.h"
#include "logreading/files/RawLogText.h"

namespace tovrin {

class LogFile;

// Reads whole log files as UTF-8 text.
//
// A byte-order mark selects the encoding and is dropped: EF BB BF UTF-8, FF FE 00 00 UTF-32 LE
// (tried before UTF-16 LE, whose mark it begins with), FE FF UTF-16 BE, FF FE UTF-16 LE,
// 00 00 FE FF UTF-32 BE; without a mark the file is UTF-8. Ill-formed input becomes U+FFFD (in
// UTF-8 one per maximal subpart of an ill-formed sequence, as the Unicode standard recommends and
// the WHATWG decoder does), so the text is always valid UTF-8.
//
// Only regular files are read: a named pipe, a device or a folder fails at once. The file's size,
// asked once after opening, sizes the buffer, so that a valid UTF-8 log costs about its own size in
// memory: a buffer grown by doubling as it fills holds up to twice that at its last copy (a 2.2 GB
// log took 4.1 GB). The size is only a hint: the file is read to its end all the same, since it may
// grow while we read or report 0 (some file systems do), and one that shrank is simply shorter.
//
// The reader keeps its buffers from one file to the next: a scan reads thousands of files and a
// fresh large buffer per file costs more in page faults than the reading itself. Use one reader per
// thread. Valid UTF-8, the common case, is read once and handed out in place, without a copy.
class LogFileReader {
public:
    // The text handed out by Read is followed by at least this many readable bytes, all zero, so
    // that a parser may use wide loads up to its end (and may treat the text as NUL-terminated).
    static constexpr std::size_t Padding = 64;

    // The least capacity of the buffers, so that small files do not each ask for a larger one;
    // they grow as needed and never shrink.
    static constexpr std::size_t InitialCapacity = 64 * 1024;

    LogFileReader() = default;
    LogFileReader(const LogFileReader&) = delete;
    LogFileReader& operator=(const LogFileReader&) = delete;
    LogFileReader(LogFileReader&&) noexcept = default;
    LogFileReader& operator=(LogFileReader&&) noexcept = default;

    // The whole file's text, or nothing if it cannot be read (missing, vanished, not a regular
    // file, an I/O error, too large to hold, on Windows held open by another program against the
    // sharing asked for). The view stays valid until the next Read or Release on this reader.
    // Throws nothing; leaves no file open.
    std::optional<std::string_view> Read(const std::filesystem::path& path, FileSharing sharing) noexcept;

    // The file the last successful Read or ReadRaw read, as it was when opened: a later look at the
    // same path with an equal stamp finds the same file unchanged.
    const FileStamp& Stamp() const { return stamp_; }

    // The same file's content with the UTF-8 check left to the caller, who may need only part of
    // it: a file without a byte-order mark or with the UTF-8 one as its bytes, unchecked; UTF-16
    // and UTF-32 converted as by Read. ValidUtf8 of the bytes gives Read's text. Same lifetime,
    // padding and failures as Read.
    std::optional<RawLogText> ReadRaw(const std::filesystem::path& path, FileSharing sharing) noexcept;

    // Gives the buffers back to the system, for a reader that is kept but idle.
    void Release() noexcept;

private:
    std::optional<std::size_t> ReadAll(LogFile& file);
    RawLogText Convert(std::size_t length);

    // The file's bytes as read; holds the text itself when the file is valid UTF-8.
    std::unique_ptr<char[]> raw_;
    std::size_t rawCapacity_ = 0;
    // The converted text, for UTF-16, UTF-32 and ill-formed UTF-8.
    std::unique_ptr<char[]> text_;
    std::size_t textCapacity_ = 0;
    FileStamp stamp_;
};

// The whole file's text as a string of its own, for callers that read a single file.
std::optional<std::string> ReadLogFileText(const std::filesystem::path& path, FileSharing sharing);

namespace detail {

// Read's reading step, apart so that it can be tested with a size that is wrong. Reads the open
// file from where it stands to its end into `buffer`, which holds `capacity` bytes plus
// the reader's padding and is kept from call to call. `sizeHint`, the size the file reported, sizes
// the buffer once: the kept one if it is large enough, else a new one of that size (at least
// InitialCapacity; a kept buffer that was small is at least doubled if that takes at most 1 MiB
// more). Only when the buffer is full and a small probe read finds more does it grow.
// Returns the number of bytes read, or nothing on a read error. Throws std::bad_alloc when the
// buffer cannot grow.
std::optional<std::size_t> ReadToEnd(LogFile& file, std::size_t sizeHint, std::unique_ptr<char[]>& buffer,
                                     std::size_t& capacity);

}  // namespace detail

}  // namespace tovrin
