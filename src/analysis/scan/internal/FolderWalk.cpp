#include "analysis/scan/internal/FolderWalk.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "analysis/scan/internal/FolderListing.h"
#include "analysis/work/ParallelFor.h"

namespace tovrin {

namespace {

struct FolderIdentityHash {
    std::size_t operator()(const FolderIdentity& folder) const noexcept
    {
        return std::hash<std::uint64_t>()(folder.Inode * 31 + folder.Device);
    }
};

// A link to a folder met while the chosen folder's branches were listed, decided afterwards.
struct PendingLink {
    WalkedFolder* parent;
    std::size_t index;  // in the parent's SubFolders
    std::string path;
    FolderIdentity target;
};

// The listing of one folder, or nothing when the walk passes it over; throws what the walk does
// not absorb. A folder whose access is denied keeps its error and has no entries: it is empty.
std::optional<FolderListing> ListForWalk(const std::string& path, FolderWalk::VanishedFolders vanished,
                                         const WorkContext& work)
{
    work.Starting(path);
    FolderListing listing = ListFolder(path);
    if (!listing.Error || IsAccessDenied(listing.Error))
        return listing;
    if (IsMissing(listing.Error) && vanished == FolderWalk::VanishedFolders::PassOver)
        return std::nullopt;
    ThrowListingError(path, listing.Error);
}

// Lists one branch of the chosen folder: every real folder below it, links left for later.
class BranchLister {
public:
    BranchLister(FolderWalk::VanishedFolders vanished, const WorkContext& work, FolderIdentity chosen)
        : vanished_(vanished), work_(work), ancestors_{chosen}
    {
    }

    std::unique_ptr<WalkedFolder> List(const std::string& path)
    {
        auto folder = std::make_unique<WalkedFolder>();
        if (work_.StopRequested())
            return folder;
        const std::optional<FolderListing> listing = ListForWalk(path, vanished_, work_);
        if (!listing)
            return nullptr;
        if (listing->Error)
            return folder;
        if (IsAncestor(ancestors_, listing->Identity))
            return nullptr;
        ancestors_.push_back(listing->Identity);
        for (const FolderEntry& entry : listing->Entries)
            Add(path, entry, *folder);
        ancestors_.pop_back();
        return folder;
    }

    // Adds one entry of a listed folder, in listing order.
    void Add(const std::string& path, const FolderEntry& entry, WalkedFolder& folder)
    {
        if (entry.Type == FolderEntry::Kind::LogFile) {
            folder.LogFiles.push_back(entry.Name);
            return;
        }
        std::string child = JoinPath(path, entry.Name);
        if (entry.IsLink) {
            pending_.push_back({&folder, folder.SubFolders.size(), std::move(child), entry.Target});
            folder.SubFolders.push_back({entry.Name, nullptr});
            return;
        }
        std::unique_ptr<WalkedFolder> content = List(child);
        folder.SubFolders.push_back({entry.Name, std::move(content)});
    }

    // The links met, in the order a sequential depth-first walk meets them.
    std::vector<PendingLink>& Pending() { return pending_; }

private:
    FolderWalk::VanishedFolders vanished_;
    const WorkContext& work_;
    std::vector<FolderIdentity> ancestors_;
    std::vector<PendingLink> pending_;
};

}  // namespace

// The sequential part of a walk: which links are entered, and the walks of the folders outside.
struct FolderWalk::Decisions {
    FolderIdentity chosenIdentity;
    std::string chosenCanonical;
    FolderWalk::VanishedFolders vanished;
    const WorkContext& work;
    std::unordered_set<FolderIdentity, FolderIdentityHash> walked;

    bool ShouldEnter(const std::string& link, const FolderIdentity& target) const
    {
        if (target == chosenIdentity || walked.contains(target))
            return false;
        const std::string canonical = CanonicalPath(link);
        if (canonical.empty())
            return false;
        return !IsWithin(canonical, chosenCanonical) && !IsWithin(chosenCanonical, canonical);
    }

    std::unique_ptr<WalkedFolder> WalkOutside(const std::string& path)
    {
        auto folder = std::make_unique<WalkedFolder>();
        if (work.StopRequested())
            return folder;
        const std::optional<FolderListing> listing = ListForWalk(path, vanished, work);
        if (!listing)
            return nullptr;
        if (listing->Error)
            return folder;
        if (!walked.insert(listing->Identity).second)
            return nullptr;
        for (const FolderEntry& entry : listing->Entries) {
            if (entry.Type == FolderEntry::Kind::LogFile) {
                folder->LogFiles.push_back(entry.Name);
                continue;
            }
            const std::string child = JoinPath(path, entry.Name);
            const bool enter = !entry.IsLink || ShouldEnter(child, entry.Target);
            folder->SubFolders.push_back({entry.Name, enter ? WalkOutside(child) : nullptr});
        }
        return folder;
    }

    void Decide(std::vector<PendingLink>& links)
    {
        for (PendingLink& link : links) {
            if (work.StopRequested())
                return;
            if (ShouldEnter(link.path, link.target))
                link.parent->SubFolders[link.index].Content = WalkOutside(link.path);
        }
    }
};

FolderWalk::FolderWalk(std::string chosenFolder, VanishedFolders vanished, const WorkContext& work)
    : chosen_(std::move(chosenFolder)), vanished_(vanished), work_(work)
{
}

WalkedFolder FolderWalk::Walk()
{
    work_.Starting(chosen_);
    const FolderListing listing = ListFolder(chosen_);
    if (listing.Error) {
        if (IsAccessDenied(listing.Error))
            return {};
        ThrowListingError(chosen_, listing.Error);
    }
    // The chosen folder's branches are listed in parallel (on a share each listing waits for the
    // server); each keeps its links in the order it met them.
    const std::vector<FolderEntry>& entries = listing.Entries;
    std::vector<std::unique_ptr<WalkedFolder>> branches(entries.size());
    std::vector<std::vector<PendingLink>> branchLinks(entries.size());
    ParallelFor<NoWorkerState>(work_, entries.size(), [&](std::size_t i, NoWorkerState&) {
        if (entries[i].Type != FolderEntry::Kind::Folder || entries[i].IsLink)
            return;
        BranchLister lister(vanished_, work_, listing.Identity);
        branches[i] = lister.List(JoinPath(chosen_, entries[i].Name));
        branchLinks[i] = std::move(lister.Pending());
    });

    WalkedFolder root;
    std::vector<PendingLink> links;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FolderEntry& entry = entries[i];
        if (entry.Type == FolderEntry::Kind::LogFile) {
            root.LogFiles.push_back(entry.Name);
        } else if (entry.IsLink) {
            links.push_back({&root, root.SubFolders.size(), JoinPath(chosen_, entry.Name), entry.Target});
            root.SubFolders.push_back({entry.Name, nullptr});
        } else {
            root.SubFolders.push_back({entry.Name, std::move(branches[i])});
            links.insert(links.end(), branchLinks[i].begin(), branchLinks[i].end());
        }
    }

    std::string canonical = CanonicalPath(chosen_);
    Decisions decisions{listing.Identity, canonical.empty() ? chosen_ : std::move(canonical), vanished_, work_, {}};
    decisions.Decide(links);
    return root;
}

}  // namespace tovrin
