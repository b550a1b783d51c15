/*
 * Walks the nodes depth-first, appending each node whose path ends in .html before recursing into
 * its children, folders included.
 */
#include "analysis/export/CollectExportFiles.h"

#include "analysis/tree/TreeFilter.h"

namespace tovrin {

void CollectExportFiles(const FileNodeList& nodes, std::vector<FileNodePtr>& target)
{
    for (const FileNodePtr& node : nodes) {
        if (node->FullPath && HasHtmlExtension(*node->FullPath))
            target.push_back(node);
        CollectExportFiles(node->Children, target);
    }
}

}  // namespace tovrin
