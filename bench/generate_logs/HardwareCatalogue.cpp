/*
 * Draws one machine's hardware identity. A manufacturer is picked by its fleet weight, then a
 * model within it, then an enclosure code from that model's list, and finally there is a small
 * chance of altered manufacturer text or an altered enclosure code. Weights are relative: only
 * their ratio within the manufacturer table, or within one manufacturer's models, matters. The
 * table and the weighted manufacturer choice are built on first use and then only read. Every step
 * draws from the shared random stream in a fixed order, so a seed reproduces the same machines
 * only while that order stays the same.
 */
#include "HardwareCatalogue.h"

#include <cctype>
#include <vector>

#include "WeightedChoice.h"

namespace tovrin::corpus {
namespace {

// Role sets isVirtual and isServer in Draw; a Workstation is neither.
enum class Role { Workstation, Server, Virtual };

struct ModelEntry {
    const char* name;
    double weight;
    // A repeated code is drawn more often: {10, 10, 10, 9} gives 10 three times in four.
    std::vector<int> chassisCodes;  // one of them, equally likely
    Role role;
};

struct ManufacturerEntry {
    const char* name;
    double weight;
    std::vector<ModelEntry> models;
};

const std::vector<ManufacturerEntry>& Manufacturers() {
    // Built on the first call and never modified afterwards, so the entry addresses stored by
    // PickManufacturer stay valid for the whole run. As an example, Dell's model weights add up to
    // 41.5, so "Latitude 5440" is chosen for 8 in every 41.5 Dell draws.
    static const std::vector<ManufacturerEntry> table = {
        {"Dell Inc.", 35, {
            {"Latitude 5440", 8, {10, 10, 10, 9}, Role::Workstation},
            {"Latitude 7440", 6, {10}, Role::Workstation},
            {"Latitude 5550", 4, {10}, Role::Workstation},
            {"Latitude 7350 Detachable", 1, {30}, Role::Workstation},
            {"Latitude 9440 2-in-1", 1, {31}, Role::Workstation},
            {"Latitude E7470", 2, {9}, Role::Workstation},
            {"OptiPlex 7010", 5, {3, 3, 4}, Role::Workstation},
            {"OptiPlex Micro 7020", 3, {35}, Role::Workstation},
            {"OptiPlex 7090", 3, {3}, Role::Workstation},
            {"OptiPlex 5000", 2, {3, 6}, Role::Workstation},
            {"OptiPlex All-in-One 7410", 1, {13}, Role::Workstation},
            {"Precision 3660", 1, {7}, Role::Workstation},
            {"Precision 5680", 1, {10}, Role::Workstation},
            {"XPS 13 9315", 1, {10, 9}, Role::Workstation},
            {"PowerEdge R750", 1.2, {23}, Role::Server},
            {"PowerEdge R650", 0.8, {23}, Role::Server},
            {"PowerEdge T350", 0.5, {7}, Role::Server},
        }},
        {"HP", 17, {
            {"HP EliteBook 840 G10 Notebook PC", 6, {10}, Role::Workstation},
            {"HP EliteBook 860 16 inch G10 Notebook PC", 3, {10}, Role::Workstation},
            {"HP ProBook 450 15.6 inch G10 Notebook PC", 4, {10}, Role::Workstation},
            {"HP Elite x360 1040 14 inch G10 2-in-1 Notebook PC", 1, {31}, Role::Workstation},
            {"HP EliteDesk 800 G6 Small Form Factor PC", 4, {3, 4}, Role::Workstation},
            {"HP ProDesk 400 G7 Microtower PC", 3, {6}, Role::Workstation},
            {"HP Elite Mini 800 G9 Desktop PC", 2, {35}, Role::Workstation},
            {"HP EliteOne 800 G8 24 All-in-One PC", 1, {13}, Role::Workstation},
            {"HP Z2 Tower G9 Workstation Desktop PC", 1, {7}, Role::Workstation},
            {"ProLiant DL380 Gen10", 1, {23}, Role::Server},
            {"ProLiant DL360 Gen10 Plus", 0.7, {23}, Role::Server},
            {"ProLiant ML350 Gen10", 0.3, {7}, Role::Server},
        }},
        {"Hewlett-Packard", 8, {
            {"HP EliteBook 840 G3", 4, {10}, Role::Workstation},
            {"HP ProBook 650 G1", 2, {10}, Role::Workstation},
            {"HP EliteDesk 800 G1 SFF", 3, {4}, Role::Workstation},
            {"HP Compaq Elite 8300 SFF", 2, {4}, Role::Workstation},
            {"HP Z420 Workstation", 1, {6}, Role::Workstation},
        }},
        {"LENOVO", 20, {
            {"20XW0026GE", 4, {10}, Role::Workstation},
            {"21HD003LGE", 5, {10}, Role::Workstation},
            {"21CB007NGE", 3, {10}, Role::Workstation},
            {"20W0005JGE", 2, {10}, Role::Workstation},
            {"82KU00H4GE", 1, {10}, Role::Workstation},
            {"21DA0011GE", 1, {31}, Role::Workstation},
            {"11JN000KGE", 3, {35}, Role::Workstation},
            {"11DT0037GE", 3, {3}, Role::Workstation},
            {"11T60019GE", 1, {7}, Role::Workstation},
            {"30E00079GE", 1, {7}, Role::Workstation},
            {"11CE0034GE", 1, {13}, Role::Workstation},
            {"7X06A0BJEA", 0.5, {23}, Role::Server},
        }},
        {"Microsoft Corporation", 5, {
            {"Surface Pro 9", 2, {9}, Role::Workstation},
            {"Surface Pro 8", 1, {9}, Role::Workstation},
            {"Surface Laptop 5", 2, {9}, Role::Workstation},
            {"Surface Go 3", 0.5, {9}, Role::Workstation},
            {"Surface Laptop Studio", 0.5, {9}, Role::Workstation},
            {"Virtual Machine", 4, {3}, Role::Virtual},
        }},
        {"VMware, Inc.", 4, {
            {"VMware Virtual Platform", 2, {1}, Role::Virtual},
            {"VMware7,1", 3, {1}, Role::Virtual},
            {"VMware20,1", 1, {1}, Role::Virtual},
        }},
        {"ASUSTeK COMPUTER INC.", 2.5, {
            {"ExpertBook B9400CEA_B9400CEA", 2, {10}, Role::Workstation},
            {"ZenBook UX425EA_UX425EA", 1, {10}, Role::Workstation},
            {"ASUS ExpertCenter D700SD_CZ", 1, {3}, Role::Workstation},
            {"ROG Strix G513QM_G513QM", 0.5, {10}, Role::Workstation},
        }},
        {"Acer", 2, {
            {"TravelMate P214-53", 2, {10}, Role::Workstation},
            {"Aspire A515-56", 1, {10}, Role::Workstation},
            {"Extensa 215-54", 1, {10}, Role::Workstation},
            {"Veriton X4680G", 1, {3}, Role::Workstation},
        }},
        {"FUJITSU", 2, {
            {"LIFEBOOK U7411", 2, {10}, Role::Workstation},
            {"LIFEBOOK E5511", 1, {10}, Role::Workstation},
            {"ESPRIMO D7010", 2, {3}, Role::Workstation},
            {"CELSIUS W5011", 0.5, {7}, Role::Workstation},
            {"PRIMERGY RX2540 M6", 0.5, {23}, Role::Server},
        }},
        {"FUJITSU CLIENT COMPUTING LIMITED", 1, {
            {"LIFEBOOK U7512", 2, {10}, Role::Workstation},
            {"ESPRIMO P9010", 1, {6}, Role::Workstation},
        }},
        {"Apple Inc.", 0.3, {{"MacBookPro16,1", 1, {9}, Role::Workstation}}},
        {"Gigabyte Technology Co., Ltd.", 0.2, {{"B550 AORUS ELITE V2", 1, {3}, Role::Workstation}}},
        {"Micro-Star International Co., Ltd.", 0.2, {{"MS-7C91", 1, {3}, Role::Workstation}}},
        {"Panasonic Corporation", 0.2, {{"CF-33-1", 1, {30, 31}, Role::Workstation}}},
        {"Getac", 0.1, {{"B360", 1, {9}, Role::Workstation}}},
        {"Intel(R) Client Systems", 0.2, {{"NUC11PAHi5", 1, {35}, Role::Workstation}}},
        {"To Be Filled By O.E.M.", 0.2, {{"To Be Filled By O.E.M.", 1, {3, 2}, Role::Workstation}}},
        {"System manufacturer", 0.2, {{"System Product Name", 1, {3}, Role::Workstation}}},
        {"Samsung Electronics Co., Ltd.", 0.1, {{"960XGL", 1, {10}, Role::Workstation}}},
        {"Dynabook Inc.", 0.15, {{"dynabook TECRA A40-J", 1, {10}, Role::Workstation}}},
        {"Wortmann AG", 0.2, {{"TERRA PC-BUSINESS 6000", 1, {3}, Role::Workstation}}},
        {"MEDION", 0.1, {{"E15301", 1, {10}, Role::Workstation}}},
        {"Bürotechnik Hähnel GmbH", 0.15, {{"BT-Office 5 \"Silent\"", 1, {3}, Role::Workstation}}},
        {"Xen", 0.2, {{"HVM domU", 1, {1}, Role::Virtual}}},
        {"QEMU", 0.2, {{"Standard PC (Q35 + ICH9, 2009)", 1, {1}, Role::Virtual}}},
    };
    return table;
}

const ManufacturerEntry& PickManufacturer(SeededRandom& random) {
    // Built once from the table, holding pointers into it. A manufacturer's chance is its weight
    // divided by the sum of all the manufacturer weights.
    static const WeightedChoice<const ManufacturerEntry*> choice = [] {
        WeightedChoice<const ManufacturerEntry*> table;
        for (const ManufacturerEntry& entry : Manufacturers()) table.Add(entry.weight, &entry);
        return table;
    }();
    return *choice.Pick(random);
}

const ModelEntry& PickModel(SeededRandom& random, const ManufacturerEntry& manufacturer) {
    double total = 0;
    for (const ModelEntry& model : manufacturer.models) total += model.weight;
    // A linear walk over running weights. For Acer (weights 2, 1, 1, 1, total 5), a unit draw of
    // 0.5 gives a target of 2.5. That is not below 2, so 2 is subtracted; the remaining 0.5 is
    // below 1, which selects "Aspire A515-56".
    double target = random.Unit() * total;
    for (const ModelEntry& model : manufacturer.models) {
        if (target < model.weight) return model;
        target -= model.weight;
    }
    // Reached only when the target is still not below the last model's remaining weight, for
    // instance through floating-point rounding; the last model is used then.
    return manufacturer.models.back();
}

std::string Lowercase(std::string text) {
    // Each byte goes through unsigned char first, because std::tolower on a negative char, as
    // bytes above 0x7F are on many platforms, is undefined. Under the default C locale only ASCII
    // letters change.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Uppercase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

MachineModel HardwareCatalogue::Draw(SeededRandom& random) const {
    const ManufacturerEntry& manufacturer = PickManufacturer(random);
    const ModelEntry& model = PickModel(random, manufacturer);
    MachineModel machine;
    machine.cleanManufacturer = manufacturer.name;
    // cleanManufacturer keeps the table text unaltered next to the possibly altered manufacturer
    // string.
    machine.manufacturer = AddManufacturerDirt(random, manufacturer.name);
    machine.model = model.name;
    // The chassis code is picked before its dirt roll. Swapping the two would change every later
    // draw for the same seed.
    machine.chassis = AddChassisDirt(random, random.Pick(model.chassisCodes));
    machine.isVirtual = model.role == Role::Virtual;
    // Most virtual machines are servers; the rest are virtual desktops.
    machine.isServer = model.role == Role::Server || (machine.isVirtual && random.Chance(0.7));
    return machine;
}

std::string HardwareCatalogue::AddManufacturerDirt(SeededRandom& random, const std::string& manufacturer) {
    // Real SMBIOS strings carry padding blanks and each vendor's own casing; the dashboard has to
    // cope with "Dell Inc. " and "dell inc." in the same fleet.
    const double roll = random.Unit();
    // One unit draw is split into cumulative bands. Below 0.012 one trailing blank is added
    // (1.2%), up to 0.016 two blanks (0.4%), up to 0.022 the text is lowercased (0.6%), and up to
    // 0.026 uppercased (0.4%). The remaining 97.4% stay unchanged.
    if (roll < 0.012) return manufacturer + " ";
    if (roll < 0.016) return manufacturer + "  ";
    if (roll < 0.022) return Lowercase(manufacturer);
    if (roll < 0.026) return Uppercase(manufacturer);
    return manufacturer;
}

int HardwareCatalogue::AddChassisDirt(SeededRandom& random, int chassis) {
    // Cumulative bands again: 0.8% become 2, 0.6% become 1, 0.2% become 0, 0.2% become 99, and
    // 98.2% keep the drawn code.
    const double roll = random.Unit();
    if (roll < 0.008) return 2;   // Unknown
    if (roll < 0.014) return 1;   // Other
    if (roll < 0.016) return 0;   // out of range: not a defined code
    if (roll < 0.018) return 99;  // out of range
    return chassis;
}

}  // namespace tovrin::corpus
