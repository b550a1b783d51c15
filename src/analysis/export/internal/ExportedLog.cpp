#include "analysis/export/internal/ExportedLog.h"

namespace tovrin {

// Drops the log's bytes and zeroes its sizes, leaving no names and no row.
void ExportedLog::Release() noexcept
{
    bytes_.reset();
    layoutBytes_ = 0;
    fieldBytes_ = 0;
    valueBytes_ = 0;
    folderBytes_ = 0;
    nameEnd_ = 0;
    hasRow_ = false;
}

}  // namespace tovrin
