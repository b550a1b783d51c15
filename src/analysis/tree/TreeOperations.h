#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/tree/FileNode.h"
#include "analysis/tree/NodeSequence.h"

namespace tovrin {

// The number of file nodes in the sequence and below its nodes; folders are not counted.
std::int32_t CountFilesRecursive(const NodeSequence& nodes);
std::int32_t CountFilesRecursive(const FileNodeList& nodes);

// The first file node, in pre-order, whose full path equals the path exactly (letter case
// included, separators not normalised); never a folder. An absent or empty path finds nothing
// without walking the sequence.
FileNodePtr FindNodeByPathRecursive(const NodeSequence& nodes, const std::optional<std::string>& path);

// Assigns the flag to every node of the sequence and below, files included, in pre-order; every
// assignment notifies, also when the flag does not change. Showing the new state is the view's job.
void SetAllNodesExpanded(const NodeSequence& nodes, bool expanded);

}  // namespace tovrin
