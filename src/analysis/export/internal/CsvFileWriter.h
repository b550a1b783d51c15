#pragma once

#include <filesystem>
#include <string_view>

#include "analysis/work/Result.h"

namespace tovrin {

// The export's file while it is written: created, or emptied when it exists, so that none of its
// old bytes stay; then the UTF-8 byte-order mark and the bytes written, one piece after another.
// Every failure is a Failure whose message says what failed (open, empty, write or close) and
// why; after a failed write the file holds what was written before it.
//
// From opening to closing the file is locked (flock) against other writers that lock it: when
// another export is still writing the same file, opening fails at once, leaving that file
// untouched, instead of emptying it or mixing bytes into it.
class CsvFileWriter {
public:
    static Result<CsvFileWriter> Open(const std::filesystem::path& path);

    CsvFileWriter(CsvFileWriter&& other) noexcept;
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
    CsvFileWriter(int fd, const std::filesystem::path& path) : fd_(fd), path_(path) {}

    int fd_ = -1;
    std::filesystem::path path_;
    bool markWritten_ = false;
};

}  // namespace tovrin
