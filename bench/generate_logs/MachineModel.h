#pragma once

#include <string>

namespace tovrin::corpus {

// The hardware one log describes, as drawn from the fleet's spread.
struct MachineModel {
    std::string manufacturer;  // as the machine reports it, dirt included ("Dell Inc. ")
    std::string cleanManufacturer;  // the same without dirt, to choose BIOS vendors and serials
    std::string model;
    int chassis = 3;           // SMBIOS enclosure code
    bool isServer = false;
    bool isVirtual = false;
};

}  // namespace tovrin::corpus
