/*
 * Filters a file tree by category values and gathers the log nodes that remain. FilterTree wraps
 * the root list in a NodeSequence and stacks one lazy FilterNodes view per pair, so the whole
 * chain runs again on each walk. FilterNode recurses: it keeps passing files as the same shared
 * nodes and rebuilds folders as fresh expanded copies that hold only passing descendants. The
 * collect functions walk a sequence or list in pre-order and pick the nodes whose FullPath ends in
 * .html, without regard to case.
 */
#include "analysis/tree/TreeFilter.h"

namespace tovrin {

namespace {

// An exact string comparison of the node's summary value for the category.
bool Passes(const FileNode& file, Category category, const std::string& value)
{
    return file.SummaryValue(category) == value;
}

// The filtered copy of one node, or nullptr when nothing of it passes.
FileNodePtr FilterNode(const FileNodePtr& node, Category category, const std::string& value);

FileNodeList FilterList(const FileNodeList& nodes, Category category, const std::string& value)
{
    FileNodeList passing;
    for (const FileNodePtr& node : nodes) {
        if (FileNodePtr copy = FilterNode(node, category, value))
            passing.push_back(std::move(copy));
    }
    return passing;
}

FileNodePtr FilterNode(const FileNodePtr& node, Category category, const std::string& value)
{
    // A passing file is returned as the same shared node, not a copy.
    if (node->IsFile())
        return Passes(*node, category, value) ? node : nullptr;
    FileNodeList children = FilterList(node->Children, category, value);
    // A folder with no passing descendants is dropped, so empty folders never appear in the
    // result.
    if (children.empty())
        return nullptr;
    auto folder = std::make_shared<FileNode>();
    folder->Name = node->Name;
    folder->FullPath = node->FullPath;
    for (const FileNodePtr& child : children)
        folder->TotalFiles += child->TotalFiles;
    folder->Children = std::move(children);
    folder->SetIsExpanded(true);
    return folder;
}

}  // namespace

NodeSequence FilterNodes(NodeSequence input, Category category, std::string value)
{
    return NodeSequence([input = std::move(input), category, value = std::move(value)](
                            const NodeSequence::Visitor& visit) {
        return input.Walk([&](const FileNodePtr& node) {
            FileNodePtr passing = FilterNode(node, category, value);
            // A node that was filtered out is skipped without calling the visitor, and the walk
            // goes on; only the visitor's false stops the underlying walk.
            return passing == nullptr || visit(passing);
        });
    });
}

NodeSequence FilterTree(std::shared_ptr<const FileNodeList> rootNodes, const FilterPairs& filters)
{
    NodeSequence sequence = NodeSequence::Of(std::move(rootNodes));
    for (const auto& [category, value] : filters)
        sequence = FilterNodes(std::move(sequence), category, value);
    return sequence;
}

std::vector<std::string> GetFilteredFilesUsing(std::shared_ptr<const FileNodeList> rootNodes,
                                               const FilterPairs& filters)
{
    std::vector<std::string> paths;
    // The sequence is walked once here, and the folder copies it creates are dropped once the
    // paths are collected.
    CollectFiles(FilterTree(std::move(rootNodes), filters), paths);
    return paths;
}

bool HasHtmlExtension(std::string_view path)
{
    constexpr std::string_view extension = ".html";
    // A shorter path cannot end with the extension, and the subtraction below needs this guard.
    if (path.size() < extension.size())
        return false;
    const std::string_view end = path.substr(path.size() - extension.size());
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const char c = end[i];
        // Only the ASCII letters A to Z are lowered, so ".HTML" and ".Html" match; no locale rules
        // apply.
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != extension[i])
            return false;
    }
    return true;
}

namespace {

// Calls take(node) for every node below and including the given ones, in pre-order, whose path
// ends with ".html".
template <typename Take>
void ForEachLogNode(const FileNodeList& nodes, Take& take)
{
    for (const FileNodePtr& node : nodes) {
        // Folders are checked too: any node whose path ends in .html is taken, and its children
        // are still visited.
        if (node->FullPath && HasHtmlExtension(*node->FullPath))
            take(*node);
        ForEachLogNode(node->Children, take);
    }
}

template <typename Take>
void ForEachLogNode(const NodeSequence& nodes, Take& take)
{
    nodes.Walk([&](const FileNodePtr& node) {
        if (node->FullPath && HasHtmlExtension(*node->FullPath))
            take(*node);
        ForEachLogNode(node->Children, take);
        return true;
    });
}

}  // namespace

void CollectFiles(const FileNodeList& nodes, std::vector<std::string>& paths)
{
    auto take = [&](const FileNode& node) { paths.push_back(*node.FullPath); };
    ForEachLogNode(nodes, take);
}

void CollectFiles(const NodeSequence& nodes, std::vector<std::string>& paths)
{
    auto take = [&](const FileNode& node) { paths.push_back(*node.FullPath); };
    ForEachLogNode(nodes, take);
}

void CollectFileNodes(const NodeSequence& nodes, std::vector<const FileNode*>& logs)
{
    auto take = [&](const FileNode& node) { logs.push_back(&node); };
    ForEachLogNode(nodes, take);
}

}  // namespace tovrin
