#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "SeededRandom.h"

namespace tovrin::corpus {

// The folders a corpus spreads its logs over: about one folder per 50 logs, up to three levels
// deep, named the way administrators sort machines (site, building, floor), including names with
// blanks and non-ASCII letters.
class FolderLayout {
public:
    static constexpr std::size_t kLogsPerFolder = 50;

    FolderLayout(std::uint64_t seed, std::size_t logCount);

    // '/'-separated paths relative to the corpus root; parents are listed only when they hold logs.
    const std::vector<std::string>& Folders() const { return folders_; }
    // The folder of one log: one of Folders(), or "" (the corpus root) for a few.
    const std::string& Pick(SeededRandom& random) const;

private:
    void AddSite(SeededRandom& random, const std::string& site);
    void AddBuilding(SeededRandom& random, const std::string& building);

    std::size_t wanted_;
    std::vector<std::string> folders_;
};

}  // namespace tovrin::corpus
