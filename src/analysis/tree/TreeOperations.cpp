/*
 * Counts, finds and expands nodes of a file tree, walking a NodeSequence at the top and recursing
 * through each node's Children below it. The functions that take a sequence hand each node to a
 * recursive helper, and FindNodeByPathRecursive stops the walk as soon as it finds a match.
 */
#include "analysis/tree/TreeOperations.h"

namespace tovrin {

namespace {

std::int32_t CountFilesOf(const FileNode& node)
{
    // A folder holding one file and a subfolder with two files gives 0 + 1 + 2 = 3.
    return (node.IsFile() ? 1 : 0) + CountFilesRecursive(node.Children);
}

FileNodePtr FindInList(const FileNodeList& nodes, const std::string& path);

FileNodePtr FindFrom(const FileNodePtr& node, const std::string& path)
{
    // A folder's FullPath is never read, so a folder is never returned.
    if (node->IsFile() && *node->FullPath == path)
        return node;
    return FindInList(node->Children, path);
}

FileNodePtr FindInList(const FileNodeList& nodes, const std::string& path)
{
    for (const FileNodePtr& node : nodes) {
        if (FileNodePtr found = FindFrom(node, path))
            return found;
    }
    return nullptr;
}

void SetExpanded(FileNode& node, bool expanded)
{
    node.SetIsExpanded(expanded);
    for (const FileNodePtr& child : node.Children)
        SetExpanded(*child, expanded);
}

}  // namespace

std::int32_t CountFilesRecursive(const NodeSequence& nodes)
{
    std::int32_t count = 0;
    nodes.Walk([&](const FileNodePtr& node) {
        count += CountFilesOf(*node);
        return true;
    });
    return count;
}

std::int32_t CountFilesRecursive(const FileNodeList& nodes)
{
    std::int32_t count = 0;
    for (const FileNodePtr& node : nodes)
        count += CountFilesOf(*node);
    return count;
}

FileNodePtr FindNodeByPathRecursive(const NodeSequence& nodes, const std::optional<std::string>& path)
{
    if (!path || path->empty())
        return nullptr;
    FileNodePtr found;
    nodes.Walk([&](const FileNodePtr& node) {
        found = FindFrom(node, *path);
        // Returning false once a node is found stops the walk, so later roots are not searched.
        return found == nullptr;
    });
    return found;
}

void SetAllNodesExpanded(const NodeSequence& nodes, bool expanded)
{
    nodes.Walk([&](const FileNodePtr& node) {
        SetExpanded(*node, expanded);
        return true;
    });
}

}  // namespace tovrin
