#pragma once

#include <string>

#include "LogKind.h"

namespace tovrin::corpus {

// One written file as the manifest records it. The four values are those of the first
// "Manufacturer", "Chassis", "OS" and "OS Version" properties, exactly as written, and are empty
// when the file carries no readable data dump or is to be ignored.
struct ManifestEntry {
    std::string relativePath;  // '/'-separated, below the output folder
    LogKind kind = LogKind::Valid;
    std::string manufacturer;
    std::string chassis;
    std::string os;
    std::string osVersion;
    std::size_t bytes = 0;  // file size; not part of the manifest file
};

}  // namespace tovrin::corpus
