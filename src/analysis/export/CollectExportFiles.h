#pragma once

#include <vector>

#include "analysis/tree/FileNode.h"

namespace tovrin {

// The export's own collection of the shown logs: for each node in order, the node itself when its
// FullPath ends with ".html" (any ASCII case), then, depth-first, its children. Folders (no path)
// are never appended and always descended into, expanded or not; a node comes before its
// descendants and siblings keep their order.
void CollectExportFiles(const FileNodeList& nodes, std::vector<FileNodePtr>& target);

}  // namespace tovrin
