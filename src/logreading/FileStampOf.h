#pragma once

#include <sys/stat.h>

#include "logreading/FileStamp.h"

namespace tovrin {

// The stamp of a file that fstat described.
FileStamp StampOf(const struct stat& status);

}  // namespace tovrin
