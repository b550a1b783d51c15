#include "analysis/scan/internal/ListLogFiles.h"

#include "analysis/scan/internal/FolderListing.h"
#include "analysis/scan/internal/FolderWalk.h"

namespace tovrin {

namespace {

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
    std::vector<std::string> files;
    AppendLogFiles(walked, folder, files);
    return files;
}

}  // namespace tovrin
