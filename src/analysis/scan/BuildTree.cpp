#include "analysis/scan/BuildTree.h"

#include <vector>

#include "analysis/scan/internal/FolderListing.h"
#include "analysis/work/ParallelFor.h"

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

class TreeBuilder {
public:
    TreeBuilder(const SummaryLookup& summaries, std::vector<FolderIdentity> ancestors = {})
        : summaries_(summaries), ancestors_(std::move(ancestors))
    {
    }

    FileNodeList Build(const std::string& folder)
    {
        const FolderListing listing = ListFolder(folder);
        if (listing.Error) {
            if (IsAccessDenied(listing.Error))
                return {};
            ThrowListingError(folder, listing.Error);
        }
        if (IsAncestor(ancestors_, listing.Identity))
            return {};
        ancestors_.push_back(listing.Identity);
        FileNodeList nodes;
        for (const FolderEntry& entry : listing.Entries) {
            if (entry.Type == FolderEntry::Kind::Folder)
                AddFolderNode(entry.Name, Build(JoinPath(folder, entry.Name)), nodes);
        }
        AddFileNodes(folder, listing, nodes);
        ancestors_.pop_back();
        return nodes;
    }

    // The chosen folder: its sub-folders' branches are built in parallel (on a share each listing
    // waits for the server) and joined in listing order, the same tree as one walk gives.
    FileNodeList BuildChosenFolder(const std::string& folder)
    {
        const FolderListing listing = ListFolder(folder);
        if (listing.Error) {
            if (IsAccessDenied(listing.Error))
                return {};
            ThrowListingError(folder, listing.Error);
        }
        std::vector<FileNodeList> branches(listing.Entries.size());
        ParallelFor<NoWorkerState>(listing.Entries.size(), [&](std::size_t i, NoWorkerState&) {
            const FolderEntry& entry = listing.Entries[i];
            if (entry.Type == FolderEntry::Kind::Folder)
                branches[i] = TreeBuilder(summaries_, {listing.Identity}).Build(JoinPath(folder, entry.Name));
        });
        FileNodeList nodes;
        for (std::size_t i = 0; i < branches.size(); ++i) {
            if (listing.Entries[i].Type == FolderEntry::Kind::Folder)
                AddFolderNode(listing.Entries[i].Name, std::move(branches[i]), nodes);
        }
        AddFileNodes(folder, listing, nodes);
        return nodes;
    }

private:
    // A sub-folder with no log below it is left out.
    static void AddFolderNode(const std::string& name, FileNodeList children, FileNodeList& nodes)
    {
        if (!children.empty())
            nodes.push_back(MakeFolderNode(name, std::move(children)));
    }

    void AddFileNodes(const std::string& folder, const FolderListing& listing, FileNodeList& nodes) const
    {
        for (const FolderEntry& entry : listing.Entries) {
            if (entry.Type != FolderEntry::Kind::LogFile)
                continue;
            std::string path = JoinPath(folder, entry.Name);
            const auto summary = summaries_.find(path);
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
    return TreeBuilder(summaries).BuildChosenFolder(folder);
}

}  // namespace tovrin
