#pragma once

#include "OperatingSystem.h"
#include "SeededRandom.h"

namespace tovrin::corpus {

// Windows editions and versions in the proportions of a fleet in early 2026: Windows 10 and 11
// on workstations, Windows Server 2016 to 2025 on servers, and a few stragglers.
class OperatingSystemCatalogue {
public:
    OperatingSystem Draw(SeededRandom& random, bool forServer) const;
};

}  // namespace tovrin::corpus
