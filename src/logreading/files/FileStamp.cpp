#include "logreading/files/FileStamp.h"

#include "logreading/files/LogFile.h"

namespace tovrin {

bool FileStamp::Settled(std::chrono::system_clock::time_point readAt, std::chrono::nanoseconds margin) const
{
    const auto readNs = std::chrono::duration_cast<std::chrono::nanoseconds>(readAt.time_since_epoch()).count();
    return ModifiedNs <= readNs - margin.count();
}

std::optional<FileStamp> StampOfLog(const std::filesystem::path& path) noexcept
{
    // Shared for reading only, as the refresh opens a log to read it: a log that another program
    // holds open for writing gives no stamp, as it could not be read.
    const std::optional<LogFile> file = LogFile::Open(path, FileSharing::Read);
    if (!file)
        return std::nullopt;
    return file->Stamp();
}

}  // namespace tovrin
