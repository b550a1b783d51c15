#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/tree/Category.h"
#include "analysis/tree/NodeSequence.h"

namespace tovrin {

// The nodes of input that pass the filter category = value, produced lazily when the result is
// walked: a log node passes when its summary value for the category equals the value exactly, and is
// produced as the very same node; a folder is replaced by a new, expanded folder node whose children
// are its filtered children (filtered at once when it is reached), or left out when none pass.
NodeSequence FilterNodes(NodeSequence input, Category category, std::string value);

// The tree filtered by every pair, in the pairs' order (which does not change the result).
NodeSequence FilterTree(std::shared_ptr<const FileNodeList> rootNodes, const FilterPairs& filters);

// The full paths of the logs in the tree that pass every filter, in pre-order (a node before its
// children). No tree yet gives none.
std::vector<std::string> GetFilteredFilesUsing(std::shared_ptr<const FileNodeList> rootNodes,
                                               const FilterPairs& filters);

// Appends, in pre-order, the full path of every node whose path ends with ".html" (any case).
void CollectFiles(const NodeSequence& nodes, std::vector<std::string>& paths);
void CollectFiles(const FileNodeList& nodes, std::vector<std::string>& paths);

// Appends, in the same order, the nodes whose paths CollectFiles would append.
void CollectFileNodes(const NodeSequence& nodes, std::vector<const FileNode*>& logs);

// Whether a path ends with ".html", the letters compared without regard to ASCII case.
bool HasHtmlExtension(std::string_view path);

}  // namespace tovrin
