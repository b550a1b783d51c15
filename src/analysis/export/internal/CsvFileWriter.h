#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "analysis/work/Result.h"

namespace tovrin {

// The export's file while it is written: created, or emptied when it exists, so that none of its
// old bytes stay; then the UTF-8 byte-order mark and the bytes written, one piece after another.
// Every failure is a Failure whose message says what failed (open, empty, write or close) and
// why; after a failed write the file holds what was written before it.
//
// From opening to closing the file is kept from other writers: when another export is still
// writing the same file, opening fails at once, leaving that file untouched, instead of emptying it
// or mixing bytes into it. On Linux the file is locked (flock) against other writers that lock it;
// on Windows it is opened without write sharing, which keeps every other program from writing it
// meanwhile and refuses the file while another program holds it open for writing
// (CsvFileWriterWindows.cpp).
class CsvFileWriter {
public:
    static Result<CsvFileWriter> Open(const std::filesystem::path& path);

    CsvFileWriter(CsvFileWriter&& other) noexcept
        : file_(std::exchange(other.file_, kClosed)), path_(std::move(other.path_)), markWritten_(other.markWritten_)
    {
    }
    CsvFileWriter& operator=(const CsvFileWriter&) = delete;
    // Closes a file that was not closed (after a failure), without a word.
    ~CsvFileWriter();

    // Writes the bytes after those written before, the byte-order mark ahead of the first ones, in
    // as few system calls as the system allows.
    Result<Done> Write(std::string_view bytes);
    // Closes the file. Some file systems report a failed write only here (network shares, a full
    // disk).
    Result<Done> Close();

private:
#ifdef _WIN32
    using Handle = void*;  // HANDLE
    static constexpr Handle kClosed = nullptr;
#else
    using Handle = int;  // file descriptor
    static constexpr Handle kClosed = -1;
#endif
    CsvFileWriter(Handle file, const std::filesystem::path& path) : file_(file), path_(path) {}

    Handle file_ = kClosed;
    std::filesystem::path path_;
    bool markWritten_ = false;
};

}  // namespace tovrin
