#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tovrin {

// One folder as a walk of the logs saw it: its sub-folders and the log files it listed, each in
// the file system's listing order. A sub-folder whose access was denied is empty.
struct WalkedFolder {
    struct SubFolder {
        std::string Name;
        // None when the walk passed the sub-folder over (a link not entered, a folder that vanished
        // or was walked already).
        std::unique_ptr<WalkedFolder> Content;
    };

    std::vector<SubFolder> SubFolders;
    std::vector<std::string> LogFiles;
};

}  // namespace tovrin
