/*
 * Builds scan-shaped FileNode trees by hand for the export tests: a log node takes its name from
 * its path, and a folder node adds up its children's file counts.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analysis/tree/FileNode.h"
#include "logreading/files/NativePath.h"

// Tree nodes as the scan makes them, for the CSV export's tests.
namespace tovrin::test {

inline FileNodePtr LogNode(const std::string& fullPath)
{
    auto node = std::make_shared<FileNode>();
    // With no separator, find_last_of gives npos, and npos + 1 wraps to 0, so "pc.html" becomes
    // its own name.
    node->Name = fullPath.substr(fullPath.find_last_of(std::string{'/', kPathSeparator}) + 1);
    node->FullPath = fullPath;
    node->TotalFiles = 1;
    return node;
}

inline FileNodePtr FolderNode(std::string name, FileNodeList children)
{
    auto node = std::make_shared<FileNode>();
    node->Name = std::move(name);
    node->Children = std::move(children);
    for (const FileNodePtr& child : node->Children)
        node->TotalFiles += child->TotalFiles;
    return node;
}

}  // namespace tovrin::test
