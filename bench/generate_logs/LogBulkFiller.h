#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "LogDocument.h"
#include "SeededRandom.h"
#include "SoftwareCatalogue.h"

namespace tovrin::corpus {

// Gives a log its size. The installed software list grows until the log reaches its target.
// A software list cannot grow past the catalogue (a title appears once per machine), so a log
// larger than that lists more of the released updates, and one larger still (the few logs ten
// times the usual size) gets event-log entries, as servers with long histories do.
class LogBulkFiller {
public:
    // The bytes one property adds to the written page (tables and data dump together).
    using PropertyCost = std::function<std::size_t(const LogProperty&)>;

    explicit LogBulkFiller(const SoftwareCatalogue& software);

    void Fill(LogDocument& document, SeededRandom& random, std::size_t budgetBytes, const PropertyCost& cost) const;

private:
    std::size_t FillSoftware(LogSection& section, SeededRandom& random, std::size_t budgetBytes,
                             const PropertyCost& cost) const;
    std::size_t FillUpdates(LogSection& section, SeededRandom& random, int createdDay, std::size_t budgetBytes,
                            const PropertyCost& cost) const;
    std::vector<std::size_t> TitlesByChance(SeededRandom& random) const;
    static void AddSideBySideBuild(LogSection& section, const SoftwareCatalogue::Title& title);
    static LogSection EventLog(SeededRandom& random, int createdDay, std::size_t budgetBytes,
                               const PropertyCost& cost);

    const SoftwareCatalogue& software_;
};

}  // namespace tovrin::corpus
