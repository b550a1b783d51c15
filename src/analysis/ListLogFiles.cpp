/*
 * Lists every file path under a folder at any depth, in listing order, each sub-folder's files
 * appearing where that sub-folder is listed. Folders on the current path are skipped by identity,
 * which stops link loops. An access-denied folder is skipped, and so is a missing sub-folder; the
 * chosen folder missing, or any other listing error, throws.
 */
#include "analysis/ListLogFiles.h"

#include "analysis/FolderListing.h"

namespace tovrin {

namespace {

class LogFileCollector {
public:
    explicit LogFileCollector(std::vector<std::string>& files) : files_(files) {}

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
        // Pushed before the entries and popped after them, so only the current path blocks a
        // folder, not every folder seen.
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
    std::vector<std::string> files;
    LogFileCollector(files).Collect(folder, true);
    return files;
}

}  // namespace tovrin
