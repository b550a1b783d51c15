#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SeededRandom.h"

namespace tovrin::corpus {

// The fixed set of software titles (each with a few versions) and update numbers (each with a
// release date) that every log of one corpus draws from. A real fleet installs from a bounded set
// of products, and so the CSV export of a whole corpus has a bounded number of columns.
class SoftwareCatalogue {
public:
    struct Title {
        std::string name;
        std::vector<std::string> versions;  // 2 to 5 builds
        double popularity;                   // in (0, 1]; how many machines carry it
    };
    struct Update {
        std::string number;  // "KB5xxxxxx"
        std::string date;    // "YYYY-MM-DD", release day
        int dayNumber;       // the same date as days since 1970-01-01
    };

    static constexpr std::size_t kTitleCount = 600;
    static constexpr std::size_t kUpdateCount = 300;

    explicit SoftwareCatalogue(std::uint64_t seed);

    // Sorted by name, as inventory tools list installed programs.
    const std::vector<Title>& Titles() const { return titles_; }
    // Sorted by date; later updates carry higher numbers.
    const std::vector<Update>& Updates() const { return updates_; }

private:
    void AddKnownTitles(SeededRandom& random);
    void AddInventedTitles(SeededRandom& random);
    void AddTitle(SeededRandom& random, const std::string& name, const std::string& versionPattern,
                  double popularity);
    void AddUpdates(SeededRandom& random);

    std::vector<Title> titles_;
    std::vector<Update> updates_;
};

}  // namespace tovrin::corpus
