#pragma once

#include <string>

#include "analysis/scan/internal/WalkedFolder.h"
#include "analysis/work/WorkContext.h"

namespace tovrin {

// The walk that both the scan's listing and the tree's second walk make, so that the two agree.
//
// Every real sub-folder is entered (hidden and system ones aside, which the listing leaves out),
// except a way back to a folder the walk is inside. A link to a folder (on Windows also a junction)
// is passed over when it leads to the chosen folder, into it (those logs are shown under their real
// path) or to a folder that contains it (a way back up). Any other link leads outside, and each
// folder out there is walked at most once per walk: the first link that a sequential depth-first
// walk in listing order meets shows its logs; a later link to the same folder, or to a folder
// already walked below such a target, is passed over, and so is a real folder out there that was
// walked already. The choice never depends on thread timing: the chosen folder's branches are
// listed in parallel, links are decided afterwards in that sequential order. So link mazes, links
// to /proc or /sys and "/" all end.
//
// A folder whose access is denied is empty; the chosen folder's own listing errors (missing, not a
// folder) are thrown as std::filesystem::filesystem_error, as is any other listing error. A
// sub-folder that vanishes during the walk is passed over or thrown, as the caller asks. Between
// folders the walk checks the job's stop; a stopped walk returns what it has.
class FolderWalk {
public:
    enum class VanishedFolders { PassOver, Fail };

    FolderWalk(std::string chosenFolder, VanishedFolders vanished, const WorkContext& work);

    WalkedFolder Walk();

private:
    struct Decisions;

    std::string chosen_;
    VanishedFolders vanished_;
    const WorkContext& work_;
};

}  // namespace tovrin
