#include "analysis/scan/BuildTree.h"

#include "analysis/scan/internal/FolderListing.h"
#include "analysis/scan/internal/FolderWalk.h"

namespace tovrin {

namespace {

FileNodePtr MakeFolderNode(const std::string& name, FileNodeList children)
{
    auto node = std::make_shared<FileNode>();
    node->Name = name;
    for (const FileNodePtr& child : children)
        node->TotalFiles += child->TotalFiles;
    node->Children = std::move(children);
    return node;
}

FileNodePtr MakeFileNode(const std::string& name, std::string fullPath, const FileSummary& summary)
{
    auto node = std::make_shared<FileNode>();
    node->Name = name;
    node->FullPath = std::move(fullPath);
    node->Manufacturer = summary.Manufacturer;
    node->Chassis = summary.Chassis;
    node->Os = summary.Os;
    node->OsVersion = summary.OsVersion;
    node->TotalFiles = 1;
    return node;
}

// The nodes of one walked folder; a sub-folder with no log below it is left out.
FileNodeList MakeNodes(const WalkedFolder& folder, const std::string& path, const SummaryLookup& summaries)
{
    FileNodeList nodes;
    for (const WalkedFolder::SubFolder& sub : folder.SubFolders) {
        if (!sub.Content)
            continue;
        FileNodeList children = MakeNodes(*sub.Content, JoinPath(path, sub.Name), summaries);
        if (!children.empty())
            nodes.push_back(MakeFolderNode(sub.Name, std::move(children)));
    }
    for (const std::string& name : folder.LogFiles) {
        std::string fullPath = JoinPath(path, name);
        const auto summary = summaries.find(fullPath);
        if (summary != summaries.end())
            nodes.push_back(MakeFileNode(name, std::move(fullPath), summary->second));
    }
    return nodes;
}

}  // namespace

FileNodeList BuildTree(const std::string& folder, const SummaryLookup& summaries, const WorkContext& work)
{
    const WalkedFolder walked = FolderWalk(folder, FolderWalk::VanishedFolders::Fail, work).Walk();
    return MakeNodes(walked, folder, summaries);
}

}  // namespace tovrin
