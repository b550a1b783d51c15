/*
 * Flattens the tree that a FolderWalk returns into full log paths, with vanished sub-folders
 * passed over. Each top sub-folder is joined into paths by its own parallel task, in its own
 * vector; the vectors are appended in sub-folder order, then the chosen folder's own files.
 */
#include "analysis/scan/internal/ListLogFiles.h"

#include <iterator>

#include "analysis/scan/internal/FolderListing.h"
#include "analysis/scan/internal/FolderWalk.h"
#include "analysis/work/ParallelFor.h"

namespace tovrin {

namespace {

// Depth-first: a folder's sub-folders' files come before its own, in listing order; a passed-over
// sub-folder (no content) adds nothing.
void AppendLogFiles(const WalkedFolder& folder, const std::string& path, std::vector<std::string>& files)
{
    for (const WalkedFolder::SubFolder& sub : folder.SubFolders) {
        if (sub.Content)
            AppendLogFiles(*sub.Content, JoinPath(path, sub.Name), files);
    }
    for (const std::string& name : folder.LogFiles)
        files.push_back(JoinPath(path, name));
}

}  // namespace

std::vector<std::string> ListLogFiles(const std::string& folder, const WorkContext& work)
{
    const WalkedFolder walked = FolderWalk(folder, FolderWalk::VanishedFolders::PassOver, work).Walk();
    // The chosen folder's branches are joined into paths in parallel, as there are many.
    const auto& subFolders = walked.SubFolders;
    // One vector per branch, so tasks write distinct slots without a lock, and joining by index
    // gives the same order as one sequential call.
    std::vector<std::vector<std::string>> branches(subFolders.size());
    ParallelFor<NoWorkerState>(work, subFolders.size(), [&](std::size_t i, NoWorkerState&) {
        if (subFolders[i].Content)
            AppendLogFiles(*subFolders[i].Content, JoinPath(folder, subFolders[i].Name), branches[i]);
    });
    std::vector<std::string> files;
    for (std::vector<std::string>& branch : branches)
        files.insert(files.end(), std::make_move_iterator(branch.begin()), std::make_move_iterator(branch.end()));
    for (const std::string& name : walked.LogFiles)
        files.push_back(JoinPath(folder, name));
    return files;
}

}  // namespace tovrin
