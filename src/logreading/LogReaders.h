#pragma once

#include "logreading/LogDataReader.h"
#include "logreading/files/LogFileReader.h"

namespace tovrin {

// What a worker that reads many logs keeps from one log to the next: the file buffer and the parsed
// arrays.
struct LogReaders {
    LogFileReader File;
    LogDataReader Data;
};

}  // namespace tovrin
