#include "analysis/export/LocalDateTime.h"

#include <chrono>
#include <ctime>

namespace tovrin {

LocalDateTime LocalNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r, not localtime: exports run on worker threads.
    if (localtime_r(&now, &local) == nullptr)
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace tovrin
