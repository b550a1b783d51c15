#include "analysis/scan/internal/ListLogFiles.h"

#include <iterator>

#include "analysis/scan/internal/FolderListing.h"
#include "analysis/work/ParallelFor.h"

namespace tovrin {

namespace {

class LogFileCollector {
public:
    LogFileCollector(std::vector<std::string>& files, std::vector<FolderIdentity> ancestors = {})
        : files_(files), ancestors_(std::move(ancestors))
    {
    }

    void Collect(const std::string& folder, bool isChosenFolder)
    {
        const FolderListing listing = ListFolder(folder);
        if (listing.Error) {
            // A sub-folder may vanish while we walk; the chosen folder must be there.
            if (IsAccessDenied(listing.Error) || (!isChosenFolder && IsMissing(listing.Error)))
                return;
            ThrowListingError(folder, listing.Error);
        }
        if (IsAncestor(ancestors_, listing.Identity))
            return;
        ancestors_.push_back(listing.Identity);
        for (const FolderEntry& entry : listing.Entries) {
            std::string path = JoinPath(folder, entry.Name);
            if (entry.Type == FolderEntry::Kind::Folder)
                Collect(path, false);
            else
                files_.push_back(std::move(path));
        }
        ancestors_.pop_back();
    }

private:
    std::vector<std::string>& files_;
    std::vector<FolderIdentity> ancestors_;
};

}  // namespace

std::vector<std::string> ListLogFiles(const std::string& folder)
{
    const FolderListing listing = ListFolder(folder);
    if (listing.Error) {
        if (IsAccessDenied(listing.Error))
            return {};
        ThrowListingError(folder, listing.Error);
    }
    // The chosen folder's sub-folders are walked in parallel (on a share each listing waits for
    // the server) and their lists joined in listing order, as one walk would give them.
    std::vector<std::vector<std::string>> parts(listing.Entries.size());
    ParallelFor<NoWorkerState>(listing.Entries.size(), [&](std::size_t i, NoWorkerState&) {
        const FolderEntry& entry = listing.Entries[i];
        if (entry.Type == FolderEntry::Kind::Folder)
            LogFileCollector(parts[i], {listing.Identity}).Collect(JoinPath(folder, entry.Name), false);
        else
            parts[i].push_back(JoinPath(folder, entry.Name));
    });
    std::vector<std::string> files;
    for (std::vector<std::string>& part : parts)
        files.insert(files.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    return files;
}

}  // namespace tovrin
