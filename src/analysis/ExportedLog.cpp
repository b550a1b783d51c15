/*
 * Empties a log's record; swapping with empty strings frees their memory rather than keeping it.
 */
#include "analysis/ExportedLog.h"

namespace tovrin {

void ExportedLog::Release() noexcept
{
    std::string().swap(layout_);
    std::string().swap(fields_);
    valueBytes_ = 0;
    folderBytes_ = 0;
    hasRow_ = false;
}

}  // namespace tovrin
