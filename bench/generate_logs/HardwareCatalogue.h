#pragma once

#include "MachineModel.h"
#include "SeededRandom.h"

namespace tovrin::corpus {

// Manufacturers, models and enclosure codes in the proportions of a typical office fleet:
// a few vendors dominate, a long tail of rare ones, virtual machines, and a little dirt in the
// manufacturer text and the enclosure codes, as real SMBIOS data has.
class HardwareCatalogue {
public:
    MachineModel Draw(SeededRandom& random) const;

private:
    static std::string AddManufacturerDirt(SeededRandom& random, const std::string& manufacturer);
    static int AddChassisDirt(SeededRandom& random, int chassis);
};

}  // namespace tovrin::corpus
