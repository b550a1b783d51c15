#pragma once

#include <string>
#include <variant>

#include "analysis/tree/FileNode.h"

namespace tovrin {

// Why a scan failed, in words for the user.
struct ScanError {
    std::string Message;

    bool operator==(const ScanError&) const = default;
};

// A scan's outcome: the root nodes of the tree (possibly none), or the error that stopped it.
using ScanResult = std::variant<FileNodeList, ScanError>;

}  // namespace tovrin
