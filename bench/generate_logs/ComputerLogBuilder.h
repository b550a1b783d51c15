/*
 * Declares the builder that turns a seeded random stream and a computer index into one
 * LogDocument. Build is the only public entry point. Each private section method returns one
 * LogSection, and the static helpers draw single values. The only state is the catalogue members
 * and the software reference, and Build, being const, changes none of them.
 */
#pragma once

#include <cstddef>
#include <string>

#include "HardwareCatalogue.h"
#include "LogDocument.h"
#include "MachineModel.h"
#include "OperatingSystem.h"
#include "OperatingSystemCatalogue.h"
#include "SeededRandom.h"
#include "SoftwareCatalogue.h"

namespace tovrin::corpus {

// Draws the data of one computer's log: the report header, the hardware, operating system,
// user, BIOS, network, drives and installed updates, and an empty "Installed Software" section
// that LogBulkFiller fills up to the log's target size.
class ComputerLogBuilder {
public:
    // Build uses these as section titles, so code that looks up sections by title should use the
    // same constants.
    static constexpr const char* kSoftwareTitle = "Installed Software";
    static constexpr const char* kUpdatesTitle = "Installed Updates";

    explicit ComputerLogBuilder(const SoftwareCatalogue& software);

    LogDocument Build(SeededRandom& random, std::size_t index) const;

private:
    // Both pointers refer to string literals with static storage, so copies and references to a
    // Person never dangle.
    struct Person {
        const char* fullName;
        const char* account;
    };

    LogSection ReportSection(SeededRandom& random, const std::string& created) const;
    LogSection ComputerSection(SeededRandom& random, const std::string& name, const MachineModel& machine,
                               const OperatingSystem& system) const;
    LogSection OperatingSystemSection(SeededRandom& random, const OperatingSystem& system,
                                      const Person& owner, int createdDay) const;
    LogSection UserSection(SeededRandom& random, const Person& user, int createdDay) const;
    LogSection BiosSection(SeededRandom& random, const MachineModel& machine) const;
    LogSection NetworkSection(SeededRandom& random, const MachineModel& machine) const;
    LogSection DrivesSection(SeededRandom& random, const MachineModel& machine) const;
    LogSection UpdatesSection(SeededRandom& random, const OperatingSystem& system, bool isServer,
                              int createdDay) const;

    static std::string MemoryBytes(SeededRandom& random, const MachineModel& machine);
    static std::string DomainRole(SeededRandom& random, bool isServer);
    static std::string SerialNumber(SeededRandom& random, const MachineModel& machine);
    static std::string BiosVendor(const MachineModel& machine);
    static std::string BiosVersion(SeededRandom& random, const MachineModel& machine);
    static const Person& PickPerson(SeededRandom& random, bool isServer);

    // Held by reference, so the catalogue passed to the constructor must outlive the builder.
    const SoftwareCatalogue& software_;
    HardwareCatalogue hardware_;
    OperatingSystemCatalogue systems_;
};

}  // namespace tovrin::corpus
