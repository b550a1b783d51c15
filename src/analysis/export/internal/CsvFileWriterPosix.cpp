#include "analysis/export/internal/CsvFileWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "logreading/text/UnicodeText.h"

namespace tovrin {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The path in a message: text, with U+FFFD for bytes of a name that are not UTF-8.
std::string Quoted(const std::filesystem::path& path)
{
    return '"' + ValidUtf8(path.native()) + '"';
}

Failure WriteFailure(std::string_view what, const std::filesystem::path& path, int error)
{
    return Failure::Error(std::string(what) + " " + Quoted(path) + ": " + std::generic_category().message(error));
}

// Writes every piece, going on after partial writes and interrupted calls. 0 or the error number.
int WriteAll(int fd, iovec* pieces, int count)
{
    while (count > 0) {
        const ssize_t written = ::writev(fd, pieces, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        auto left = static_cast<std::size_t>(written);
        for (; count > 0 && left >= pieces->iov_len; ++pieces, --count)
            left -= pieces->iov_len;
        if (count > 0) {
            if (written == 0)
                return EIO;  // no progress and no error: do not spin
            pieces->iov_base = static_cast<char*>(pieces->iov_base) + left;
            pieces->iov_len -= left;
        }
    }
    return 0;
}

// Empties a regular file; other kinds (a device, a pipe) cannot be cut and need not be.
int Empty(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return errno;
    if (S_ISREG(status.st_mode) && status.st_size > 0 && ::ftruncate(fd, 0) != 0)
        return errno;
    return 0;
}

}  // namespace

Result<CsvFileWriter> CsvFileWriter::Open(const std::filesystem::path& path)
{
    // Not O_TRUNC: the file is emptied only once this writer holds the lock.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return WriteFailure("Could not open", path, errno);
    CsvFileWriter file(fd, path);
    // Other errors (a file system without locks) leave the file unlocked: the lock only guards
    // against a second export of ours.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Failure::Error("Could not open " + Quoted(path) + ": another export is writing it");
    if (const int error = Empty(fd); error != 0)
        return WriteFailure("Could not empty", path, error);
    return file;
}

CsvFileWriter::~CsvFileWriter()
{
    if (file_ != kClosed)
        ::close(file_);
}

Result<Done> CsvFileWriter::Write(std::string_view bytes)
{
    iovec pieces[] = {{const_cast<char*>(kByteOrderMark), markWritten_ ? 0u : 3u},
                      {const_cast<char*>(bytes.data()), bytes.size()}};
    if (const int error = WriteAll(file_, pieces, 2); error != 0)
        return WriteFailure("Could not write", path_, error);
    markWritten_ = true;
    return Done{};
}

Result<Done> CsvFileWriter::Close()
{
    // On Linux the descriptor is gone even after EINTR, so it is never closed twice.
    const int fd = file_;
    file_ = kClosed;
    if (::close(fd) != 0)
        return WriteFailure("Could not close", path_, errno);
    return Done{};
}

}  // namespace tovrin
