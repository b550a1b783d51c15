/*
 * Turns a second walk of the chosen folder into FileNode lists, keeping only logs whose joined
 * path has an entry in the summary lookup. The chosen folder's sub-folders are built in parallel
 * and then joined in listing order, while MakeNodes recurses depth-first below them. In every
 * folder the sub-folder nodes come first and its own log files last. A folder node is made only
 * after its children, so its file count can be summed from theirs.
 */
#include "analysis/scan/BuildTree.h"

#include "analysis/scan/internal/FolderListing.h"
#include "analysis/scan/internal/FolderWalk.h"
#include "analysis/work/ParallelFor.h"

namespace tovrin {

namespace {

FileNodePtr MakeFolderNode(const std::string& name, FileNodeList children)
{
    auto node = std::make_shared<FileNode>();
    node->Name = name;
    // Summed before the move below empties children; e.g. children holding 1, 1 and 3 files give a
    // folder total of 5.
    for (const FileNodePtr& child : children)
        node->TotalFiles += child->TotalFiles;
    node->Children = std::move(children);
    return node;
}

FileNodePtr MakeFileNode(const std::string& name, std::string fullPath, const ScannedLog& log)
{
    auto node = std::make_shared<FileNode>();
    node->Name = name;
    node->FullPath = std::move(fullPath);
    node->Manufacturer = log.Summary.Manufacturer;
    node->Chassis = log.Summary.Chassis;
    node->Os = log.Summary.Os;
    node->OsVersion = log.Summary.OsVersion;
    node->TotalFiles = 1;
    node->Reading = log.Reading;
    return node;
}

FileNodeList MakeNodes(const WalkedFolder& folder, const std::string& path, const SummaryLookup& summaries);

// A sub-folder with no log below it is left out.
void AddFolderNode(const std::string& name, FileNodeList children, FileNodeList& nodes)
{
    if (!children.empty())
        nodes.push_back(MakeFolderNode(name, std::move(children)));
}

void AddFileNodes(const WalkedFolder& folder, const std::string& path, const SummaryLookup& summaries,
                  FileNodeList& nodes)
{
    for (const std::string& name : folder.LogFiles) {
        std::string fullPath = JoinPath(path, name);
        // Found only when the joined path matches a scan key as exact text, so a log without a
        // summary gets no node.
        const auto summary = summaries.find(fullPath);
        if (summary != summaries.end())
            nodes.push_back(MakeFileNode(name, std::move(fullPath), summary->second));
    }
}

// The nodes of one walked folder.
FileNodeList MakeNodes(const WalkedFolder& folder, const std::string& path, const SummaryLookup& summaries)
{
    FileNodeList nodes;
    for (const WalkedFolder::SubFolder& sub : folder.SubFolders) {
        // A null Content, such as a link not entered or a folder passed over, gives no node, not
        // even an empty one.
        if (sub.Content)
            AddFolderNode(sub.Name, MakeNodes(*sub.Content, JoinPath(path, sub.Name), summaries), nodes);
    }
    AddFileNodes(folder, path, summaries, nodes);
    return nodes;
}

}  // namespace

FileNodeList BuildTree(const std::string& folder, const SummaryLookup& summaries, const WorkContext& work)
{
    const WalkedFolder walked = FolderWalk(folder, FolderWalk::VanishedFolders::Fail, work).Walk();
    // The chosen folder's branches are made in parallel, as many nodes are, and joined in order.
    const auto& subFolders = walked.SubFolders;
    // One slot per sub-folder, so each worker writes only its own element and no locking is
    // needed.
    std::vector<FileNodeList> branches(subFolders.size());
    ParallelFor<NoWorkerState>(work, subFolders.size(), [&](std::size_t i, NoWorkerState&) {
        if (subFolders[i].Content)
            branches[i] = MakeNodes(*subFolders[i].Content, JoinPath(folder, subFolders[i].Name), summaries);
    });
    FileNodeList nodes;
    // Joined in index order, so the result follows the listing order whichever worker finished
    // first; empty branches are dropped here.
    for (std::size_t i = 0; i < subFolders.size(); ++i)
        AddFolderNode(subFolders[i].Name, std::move(branches[i]), nodes);
    AddFileNodes(walked, folder, summaries, nodes);
    return nodes;
}

}  // namespace tovrin
