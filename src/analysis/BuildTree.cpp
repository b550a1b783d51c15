/*
 * Builds the tree of folder and file nodes under a folder, keeping only log files that have a
 * summary and folders that end up holding at least one such file. TreeBuilder::Build lists one
 * folder, adds its sub-folders first (each built recursively) and then its files, both in listing
 * order. Its ancestors_ stack holds the identities of the folders on the current path, and a
 * folder already on it is skipped, which stops loops through links. A folder node's TotalFiles is
 * the sum of its children's, so it counts the summarised files beneath it at any depth.
 */
#include "analysis/BuildTree.h"

#include <vector>

#include "analysis/FolderListing.h"

namespace tovrin {

namespace {

FileNodePtr MakeFolderNode(const std::string& name, FileNodeList children)
{
    auto node = std::make_shared<FileNode>();
    node->Name = name;
    // Summed before the move below, which leaves children empty: children with 3 and 1 files give
    // 4.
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
    // A file counts itself once, so folder totals count files, not nodes.
    node->TotalFiles = 1;
    return node;
}

class TreeBuilder {
public:
    explicit TreeBuilder(const SummaryLookup& summaries) : summaries_(summaries) {}

    FileNodeList Build(const std::string& folder)
    {
        const FolderListing listing = ListFolder(folder);
        // An access-denied folder gives an empty list, so its parent adds no node for it; any
        // other error throws.
        if (listing.Error) {
            if (IsAccessDenied(listing.Error))
                return {};
            ThrowListingError(folder, listing.Error);
        }
        // A folder already on the current path gives an empty list instead of recursing forever.
        if (IsAncestor(ancestors_, listing.Identity))
            return {};
        ancestors_.push_back(listing.Identity);
        FileNodeList nodes;
        AddFolderNodes(folder, listing, nodes);
        AddFileNodes(folder, listing, nodes);
        // Popped only after both passes, so the same folder reached again by a path that is not a
        // loop is still walked.
        ancestors_.pop_back();
        return nodes;
    }

private:
    void AddFolderNodes(const std::string& folder, const FolderListing& listing, FileNodeList& nodes)
    {
        for (const FolderEntry& entry : listing.Entries) {
            if (entry.Type != FolderEntry::Kind::Folder)
                continue;
            FileNodeList children = Build(JoinPath(folder, entry.Name));
            // A folder with no summarised files below it gets no node at all.
            if (!children.empty())
                nodes.push_back(MakeFolderNode(entry.Name, std::move(children)));
        }
    }

    void AddFileNodes(const std::string& folder, const FolderListing& listing, FileNodeList& nodes) const
    {
        for (const FolderEntry& entry : listing.Entries) {
            if (entry.Type != FolderEntry::Kind::LogFile)
                continue;
            std::string path = JoinPath(folder, entry.Name);
            const auto summary = summaries_.find(path);
            // A file whose summary could not be made is left out of the tree.
            if (summary != summaries_.end())
                nodes.push_back(MakeFileNode(entry.Name, std::move(path), summary->second));
        }
    }

    const SummaryLookup& summaries_;
    std::vector<FolderIdentity> ancestors_;
};

}  // namespace

FileNodeList BuildTree(const std::string& folder, const SummaryLookup& summaries)
{
    return TreeBuilder(summaries).Build(folder);
}

}  // namespace tovrin
