#include "analysis/export/internal/CsvFileWriter.h"

#include <windows.h>

#include <algorithm>

#include "logreading/files/NativePath.h"
#include "logreading/files/WindowsError.h"
#include "logreading/text/UnicodeText.h"

namespace tovrin {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The path in a message: text, with U+FFFD for a name that is not valid UTF-16.
std::string Quoted(const std::filesystem::path& path)
{
    return '"' + ValidUtf8(PathText(path)) + '"';
}

Failure WriteFailure(std::string_view what, const std::filesystem::path& path, DWORD error)
{
    return Failure::Error(std::string(what) + " " + Quoted(path) + ": " + WindowsError(error).message());
}

// Writes all the bytes, going on after partial writes. 0 or the error.
DWORD WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        // WriteFile counts in 32 bits.
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), piece, &written, nullptr))
            return ::GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;  // no progress and no error: do not spin
        bytes.remove_prefix(written);
    }
    return 0;
}

}  // namespace

Result<CsvFileWriter> CsvFileWriter::Open(const std::filesystem::path& path)
{
    // Shared for reading only: no one else may write the file while we do, and a second export of
    // it, or a file another program holds open for writing, is refused here with a sharing
    // violation, before anything is emptied. Opened as it is (OPEN_ALWAYS), then emptied:
    // CREATE_ALWAYS would refuse a hidden file.
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return WriteFailure("Could not open", path, ::GetLastError());
    CsvFileWriter file(handle, path);
    // The file pointer stands at the start: the end moved there cuts the file to nothing.
    if (!::SetEndOfFile(handle))
        return WriteFailure("Could not empty", path, ::GetLastError());
    return file;
}

CsvFileWriter::~CsvFileWriter()
{
    if (file_ != kClosed)
        ::CloseHandle(file_);
}

Result<Done> CsvFileWriter::Write(std::string_view bytes)
{
    // Two calls where Linux gathers the pieces into one: WriteFileGather takes only whole pages of
    // a file opened without buffering.
    DWORD error = markWritten_ ? 0 : WriteAll(file_, kByteOrderMark);
    if (error == 0)
        error = WriteAll(file_, bytes);
    if (error != 0)
        return WriteFailure("Could not write", path_, error);
    markWritten_ = true;
    return Done{};
}

Result<Done> CsvFileWriter::Close()
{
    const HANDLE file = file_;
    file_ = kClosed;
    if (!::CloseHandle(file))
        return WriteFailure("Could not close", path_, ::GetLastError());
    return Done{};
}

}  // namespace tovrin
