/*
 * Generates one synthetic computer log as a LogDocument from a seeded random stream. Build draws a
 * machine model, an operating system, a creation day and a user, then calls each section method in
 * turn to fill a LogSection with named string properties. Every method takes its values from the
 * same SeededRandom, so the order in which Build calls them, and the order of draws inside each,
 * fixes the output for a given seed; moving, adding or skipping a draw shifts every value drawn
 * after it. The section methods share only what Build passes down, plus the update list of the
 * software catalogue.
 */
#include "ComputerLogBuilder.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "CalendarDate.h"
#include "WeightedChoice.h"

namespace tovrin::corpus {
namespace {

// Names with umlauts, accents, Japanese script, an apostrophe and inner quotes, so that the
// JSON needs escapes and the reader has to keep UTF-8 intact.
constexpr struct {
    const char* fullName;
    const char* account;
} kPeople[] = {
    {"Jürgen Müller", "jmueller"},       {"José García", "jgarcia"},
    {"Zoë Dupont", "zdupont"},           {"Søren Østergaard", "soestergaard"},
    {"Łukasz Wiśniewski", "lwisniewski"}, {"François Lefèvre", "flefevre"},
    {"Ana Conceição", "aconceicao"},     {"田中 太郎", "t.tanaka"},
    {"佐藤 花子", "h.sato"},             {"Anna Schmidt", "aschmidt"},
    {"Thomas Weber", "tweber"},          {"Maria Rossi", "mrossi"},
    {"John Smith", "jsmith"},            {"Emily Johnson", "ejohnson"},
    {"Michael Brown", "mbrown"},         {"Sarah O'Connor", "soconnor"},
    {"Ahmet Yılmaz", "ayilmaz"},         {"Dmitri Ivanov", "divanov"},
    {"Björn Andersson", "bandersson"},   {"Chloé Martin", "cmartin"},
    {"Lars Nielsen", "lnielsen"},        {"Ewa Nowak", "enowak"},
    {"Peter Müller-Lüdenscheidt", "pmueller2"}, {"Kenji \"Ken\" Watanabe", "kwatanabe"},
    {"Laura Fernández", "lfernandez"},   {"Markus Bauer", "mbauer"},
};

// ComputerSection picks one of these for about a third of computers. The backslashes and quotes
// here are C++ escapes, so the stored text holds single backslashes and plain quotes, which the
// JSON writer must escape again.
constexpr const char* kDescriptions[] = {
    "Empfang", "Buchhaltung 2. OG", "経理部のノートパソコン", "会議室 B の端末", "Lager \"Halle 3\"",
    "Schulungsraum – Platz 4", "Kiosk C:\\Kiosk\\Start", "Réception principale", "Konferenzraum Zürich",
    "Build agent \\\\ci01\\drop", "Label printer PC <Versand>", "CAD & Konstruktion", "Leihgerät",
    // Multi-line and tabbed descriptions, typed into the Windows dialog, need control escapes.
    "Kasse\t3", "Zeile 1\r\nZeile 2 (Empfang)",
};

// Pairs a DNS domain with its short name: ComputerSection writes the DNS form, and UserSection
// puts the short form in front of the account.
struct Domain {
    const char* dnsName;
    const char* netbiosName;
};

constexpr Domain kDomains[] = {
    {"corp.example.com", "CORP"}, {"ad.contoso.local", "CONTOSO"}, {"emea.fabrikam.net", "FABRIKAM"}};

constexpr const char* kWorkstationProcessors[] = {
    "Intel(R) Core(TM) i5-1345U", "Intel(R) Core(TM) i7-1365U", "13th Gen Intel(R) Core(TM) i7-13700",
    "12th Gen Intel(R) Core(TM) i5-12500", "Intel(R) Core(TM) i5-8365U CPU @ 1.60GHz",
    "Intel(R) Core(TM) i7-6600U CPU @ 2.60GHz", "AMD Ryzen 7 PRO 7840U w/ Radeon 780M Graphics",
    "AMD Ryzen 5 PRO 5650U with Radeon Graphics", "Intel(R) Core(TM) Ultra 7 165U",
};

constexpr const char* kServerProcessors[] = {
    "Intel(R) Xeon(R) Gold 6338 CPU @ 2.00GHz", "Intel(R) Xeon(R) Silver 4314 CPU @ 2.40GHz",
    "AMD EPYC 7313 16-Core Processor", "Intel(R) Xeon(R) E-2378G CPU @ 2.80GHz",
};

// Repeated entries double their weight under a uniform Pick, so each of the first two locales
// comes up a quarter of the time.
constexpr const char* kLanguages[] = {"de-DE", "de-DE", "en-US", "en-US", "en-GB", "fr-FR", "ja-JP", "de-CH"};

// Appends, so properties appear in call order, and a repeated name becomes a second property
// rather than replacing the first.
void Add(LogSection& section, std::string name, std::string value) {
    section.properties.push_back({std::move(name), std::move(value)});
}

// Zero-pads to at least width digits and writes longer numbers in full; with width 6, 42 becomes
// "000042" and 1234567 stays as it is.
std::string Padded(std::size_t number, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*zu", width, number);
    return text;
}

// Each character is its own uniform draw from the alphabet, so length fixes how many values this
// takes from the stream.
std::string RandomCharacters(SeededRandom& random, const char* alphabet, int length) {
    const std::string letters = alphabet;
    std::string text;
    for (int i = 0; i < length; ++i) text += letters[random.Below(letters.size())];
    return text;
}

// Below(86400) stays under one day, so the time lies between 00:00:00 and 23:59:59 of the given
// day.
std::string Timestamp(SeededRandom& random, int dayNumber) {
    return CalendarDate::FromDayNumber(dayNumber).FormatWithTime(static_cast<int>(random.Below(86400)));
}

// Six random uppercase hex pairs joined by hyphens, 17 characters in all, e.g. 3F-0A-9C-11-D2-7E.
std::string MacAddress(SeededRandom& random) {
    std::string text;
    for (int pair = 0; pair < 6; ++pair) {
        if (pair > 0) text += '-';
        text += RandomCharacters(random, "0123456789ABCDEF", 2);
    }
    return text;
}

}  // namespace

// The hardware and operating system catalogues are built by their default constructors.
ComputerLogBuilder::ComputerLogBuilder(const SoftwareCatalogue& software) : software_(software) {}

// index is zero-based, and the name uses index + 1 padded to six digits, so index 0 gives
// "PC-000001" or "SRV-000001".
LogDocument ComputerLogBuilder::Build(SeededRandom& random, std::size_t index) const {
    const MachineModel machine = hardware_.Draw(random);
    const OperatingSystem system = systems_.Draw(random, machine.isServer);
    // The creation day falls in the window between these two fixed dates, and every other date in
    // the log is counted back from it.
    const int createdDay = static_cast<int>(random.Between(CalendarDate::FromYmd(2026, 1, 5).DayNumber(),
                                                           CalendarDate::FromYmd(2026, 3, 31).DayNumber()));
    const CalendarDate createdDate = CalendarDate::FromDayNumber(createdDay);
    const Person& user = PickPerson(random, machine.isServer);

    LogDocument document;
    document.computerName = (machine.isServer ? "SRV-" : "PC-") + Padded(index + 1, 6);
    document.createdDate = createdDate.Format();
    // The report is created during working hours, between 7:00 and 19:00 of the creation day.
    const std::string created = createdDate.FormatWithTime(static_cast<int>(random.Between(7 * 3600, 19 * 3600)));
    document.appInfo.push_back(ReportSection(random, created));
    document.overview.push_back(ComputerSection(random, document.computerName, machine, system));
    document.overview.push_back(OperatingSystemSection(random, system, user, createdDay));
    document.overview.push_back(UserSection(random, user, createdDay));
    document.overview.push_back(BiosSection(random, machine));
    document.overview.push_back(NetworkSection(random, machine));
    document.overview.push_back(DrivesSection(random, machine));
    // Inserted empty at this position, so a filled software list ends up between the drives and
    // the updates.
    document.overview.push_back(LogSection{kSoftwareTitle, {}});
    // Depends on the creation day, so only updates released by then can be listed.
    document.overview.push_back(UpdatesSection(random, system, machine.isServer, createdDay));
    return document;
}

LogSection ComputerLogBuilder::ReportSection(SeededRandom& random, const std::string& created) const {
    // Function-local statics are built once, on the first call. The weights add up to 100, so each
    // one reads as a percent.
    static const WeightedChoice<const char*> kToolVersions = {
        {50, "4.2.1"}, {20, "4.2.0"}, {20, "4.1.7"}, {3, "4.3.0-beta.2"}, {7, "3.9.12"}};
    static const char* const kRunAs[] = {"NT AUTHORITY\\SYSTEM", "CORP\\svc-inventory", "CONTOSO\\adm.jmueller"};
    LogSection section{"Report", {}};
    Add(section, "Tool", "Pellune");
    Add(section, "Tool Version", kToolVersions.Pick(random));
    Add(section, "Created", created);
    Add(section, "Command Line",
        random.Chance(0.5) ? "\"C:\\Program Files\\Pellune\\pellune.exe\" /html /out \"\\\\fs01\\inventory$\""
                           : "pellune.exe /html /quiet");
    Add(section, "Run As", random.Pick(kRunAs));
    // Whole seconds plus one decimal digit, e.g. a Between draw of 12 and a Below draw of 7 give
    // "12.7 s".
    Add(section, "Duration", std::to_string(random.Between(2, 40)) + "." + std::to_string(random.Below(10)) + " s");
    return section;
}

LogSection ComputerLogBuilder::ComputerSection(SeededRandom& random, const std::string& name,
                                               const MachineModel& machine, const OperatingSystem& system) const {
    const bool isServer = machine.isServer;
    const std::string role = DomainRole(random, isServer);
    // Roles "0" and "2" count as outside a domain and get WORKGROUP; every other role names the
    // drawn DNS domain.
    const bool inDomain = role != "0" && role != "2";
    // Drawn even for workgroup machines, so the number of draws does not depend on the role.
    const Domain& domain = random.Pick(kDomains);
    // Short-circuit: the chance is drawn only for newer systems, where about 65% of workstations
    // and 5% of servers report the join.
    const bool cloudJoined = system.isWindows10OrLater && random.Chance(isServer ? 0.05 : 0.65);

    LogSection section{"Computer", {}};
    Add(section, "Computer Name", name);
    Add(section, "Manufacturer", machine.manufacturer);
    Add(section, "Model", machine.model);
    Add(section, "Chassis", std::to_string(machine.chassis));
    Add(section, "Serial Number", SerialNumber(random, machine));
    Add(section, "System Type", "x64-based PC");
    Add(section, "Processor", isServer ? random.Pick(kServerProcessors) : random.Pick(kWorkstationProcessors));
    // Servers get multiples of four and workstations get even counts.
    Add(section, "Logical Processors", std::to_string(isServer ? 4 * random.Between(2, 16) : 2 * random.Between(2, 10)));
    Add(section, "RAM", MemoryBytes(random, machine));
    Add(section, "Domain Role", role);
    Add(section, "Join Type", cloudJoined ? "true" : "false");
    Add(section, "Domain", inDomain ? domain.dnsName : "WORKGROUP");
    // Optional, and when drawn it is the last property of the section.
    if (random.Chance(0.35)) Add(section, "Description", random.Pick(kDescriptions));
    return section;
}

LogSection ComputerLogBuilder::OperatingSystemSection(SeededRandom& random, const OperatingSystem& system,
                                                      const Person& owner, int createdDay) const {
    LogSection section{"Operating System", {}};
    Add(section, "OS", system.name);
    Add(section, "OS Version", system.version);
    Add(section, "OS Build", system.build);
    // Parsed as (newer || chance) ? "64-bit" : "32-bit", so newer systems are always 64-bit, and
    // older ones are 64-bit 70% of the time. The chance is drawn only for older systems.
    Add(section, "Architecture", system.isWindows10OrLater || random.Chance(0.7) ? "64-bit" : "32-bit");
    // The install is 30 to 1500 days before creation and the last boot 0 to 20 days before, so the
    // install always falls on an earlier day than the boot.
    Add(section, "Install Date", Timestamp(random, createdDay - static_cast<int>(random.Between(30, 1500))));
    Add(section, "Last Boot", Timestamp(random, createdDay - static_cast<int>(random.Between(0, 20))));
    Add(section, "System Directory", random.Chance(0.7) ? "C:\\WINDOWS\\system32" : "C:\\Windows\\system32");
    Add(section, "Language", random.Pick(kLanguages));
    // The drawn user's full name 60% of the time, otherwise a fixed department string.
    Add(section, "Registered Owner", random.Chance(0.6) ? owner.fullName : "IT-Abteilung");
    // Only the last three digits vary.
    Add(section, "Product ID", "00330-80000-00000-AA" + RandomCharacters(random, "0123456789", 3));
    return section;
}

LogSection ComputerLogBuilder::UserSection(SeededRandom& random, const Person& user, int createdDay) const {
    const Domain& domain = random.Pick(kDomains);
    LogSection section{"User", {}};
    // Short domain name, a backslash, then the account, e.g. CORP\acct.
    Add(section, "User Name", std::string(domain.netbiosName) + "\\" + user.account);
    Add(section, "Full Name", user.fullName);
    // The last logon is up to three days before creation.
    Add(section, "Last Logon", Timestamp(random, createdDay - static_cast<int>(random.Between(0, 3))));
    Add(section, "Profile Path", std::string("C:\\Users\\") + user.account);
    return section;
}

LogSection ComputerLogBuilder::BiosSection(SeededRandom& random, const MachineModel& machine) const {
    const int year = static_cast<int>(random.Between(2017, 2025));
    const int month = static_cast<int>(random.Between(1, 12));
    // Adding fewer than 28 days to the first of the month keeps the day between 1 and 28, so the
    // date never spills into the next month; March plus 27 gives March 28.
    const CalendarDate released = CalendarDate::FromYmd(year, month, 1).PlusDays(static_cast<int>(random.Below(28)));
    LogSection section{"BIOS", {}};
    Add(section, "Manufacturer", BiosVendor(machine));
    Add(section, "BIOS Version", BiosVersion(random, machine));
    Add(section, "Release Date", released.Format());
    Add(section, "SMBIOS Version", random.Chance(0.7) ? "3.4" : "2.8");
    return section;
}

// The BIOS names its own vendor, which on white-box and virtual machines differs from the
// computer's manufacturer: such a log holds two different "Manufacturer" properties.
std::string ComputerLogBuilder::BiosVendor(const MachineModel& machine) {
    // Only the makers compared here name themselves as firmware vendor. Every other maker,
    // including an empty string, gets the fixed generic vendor.
    const std::string& maker = machine.cleanManufacturer;
    if (maker == "Dell Inc." || maker == "LENOVO" || maker == "HP" || maker == "Microsoft Corporation" ||
        maker == "VMware, Inc.")
        return maker;
    return "American Megatrends International, LLC.";
}

// Each vendor numbers its firmware its own way, Lenovo with blanks inside parentheses.
std::string ComputerLogBuilder::BiosVersion(SeededRandom& random, const MachineModel& machine) {
    // The checks run in order. The hypervisor string is used only for virtual machines of that
    // maker, and physical machines of the same maker fall through to the generic pattern.
    const std::string& maker = machine.cleanManufacturer;
    if (maker == "LENOVO")
        return "N3HET" + std::to_string(random.Between(40, 90)) + "W (1." + std::to_string(random.Between(10, 70)) + " )";
    // Padded keeps two digits, so Below(30) gives 00 to 29; a draw of 7 gives "S70 Ver. 01.07.00".
    if (maker == "HP" || maker == "Hewlett-Packard") return "S70 Ver. 01." + Padded(random.Below(30), 2) + ".00";
    if (maker == "VMware, Inc.") return "VMW71.00V.21100432.B64.2301110304";
    if (machine.isVirtual && maker == "Microsoft Corporation") return "Hyper-V UEFI Release v4.1";
    // Generic major.minor.0 pattern, e.g. "2.14.0".
    return std::to_string(random.Between(1, 3)) + "." + std::to_string(random.Between(0, 30)) + ".0";
}

LogSection ComputerLogBuilder::NetworkSection(SeededRandom& random, const MachineModel& machine) const {
    static const char* const kPhysicalAdapters[] = {
        "Intel(R) Ethernet Connection (16) I219-LM", "Intel(R) Wi-Fi 6E AX211 160MHz",
        "Realtek PCIe GbE Family Controller", "Broadcom NetXtreme Gigabit Ethernet"};
    // Drawn for every machine, even virtual ones that replace it on the next line, so the draw
    // count stays the same.
    const char* adapter = random.Pick(kPhysicalAdapters);
    if (machine.isVirtual) adapter = machine.cleanManufacturer == "VMware, Inc." ? "vmxnet3 Ethernet Adapter" : "Microsoft Hyper-V Network Adapter";
    const std::string subnet = "10." + std::to_string(random.Between(1, 60)) + "." + std::to_string(random.Between(0, 255));
    LogSection section{"Network", {}};
    Add(section, "Adapter", adapter);
    Add(section, "MAC Address", MacAddress(random));
    Add(section, "IP Address", subnet + "." + std::to_string(random.Between(10, 250)));
    Add(section, "Subnet Mask", "255.255.255.0");
    Add(section, "Default Gateway", subnet + ".1");
    Add(section, "DNS Servers", "10.0.0.10, 10.0.0.11");
    // Servers are given static addresses.
    Add(section, "DHCP Enabled", machine.isServer ? "false" : "true");
    return section;
}

LogSection ComputerLogBuilder::DrivesSection(SeededRandom& random, const MachineModel& machine) const {
    static const int kDiskSizes[] = {238, 476, 476, 953, 1907};
    LogSection section{"Drives", {}};
    // Workstations have only C:, while servers get several drives lettered upward from C.
    const int driveCount = machine.isServer ? static_cast<int>(random.Between(2, 4)) : 1;
    for (int drive = 0; drive < driveCount; ++drive) {
        const int total = random.Pick(kDiskSizes);
        // Free space stays at least 5 GB from both ends, so a 238 GB disk shows 5 to 233 GB free.
        const int free = static_cast<int>(random.Between(5, total - 5));
        // 'C' + drive gives C, D, E and so on.
        Add(section, std::string(1, static_cast<char>('C' + drive)) + ":",
            "NTFS, " + std::to_string(total) + "." + std::to_string(random.Below(10)) + " GB total, " +
                std::to_string(free) + "." + std::to_string(random.Below(10)) + " GB free");
    }
    return section;
}

LogSection ComputerLogBuilder::UpdatesSection(SeededRandom& random, const OperatingSystem& system, bool isServer,
                                              int createdDay) const {
    // Updates released before the log was written; older systems list far more of them.
    const auto& updates = software_.Updates();
    // Counts the leading updates whose day is not after creation. The scan stops at the first
    // later update, so it relies on Updates() being ordered by day.
    std::size_t eligible = 0;
    while (eligible < updates.size() && updates[eligible].dayNumber <= createdDay) ++eligible;
    // Older systems want 60 to 150 updates, servers 15 to 60 and other workstations 8 to 40.
    const std::size_t wanted = static_cast<std::size_t>(
        !system.isWindows10OrLater ? random.Between(60, 150) : isServer ? random.Between(15, 60) : random.Between(8, 40));
    std::vector<std::size_t> chosen;
    // Each eligible update is kept with chance wanted/eligible, so about wanted updates are
    // listed, and all of them once wanted reaches eligible. For example, 400 eligible and 40
    // wanted keep each update with chance 0.1. The list stays in catalogue order, and nothing is
    // drawn when eligible is zero.
    for (std::size_t i = 0; i < eligible; ++i)
        if (random.Below(eligible) < wanted) chosen.push_back(i);
    LogSection section{kUpdatesTitle, {}};
    // The property name is the update number and the value is its date.
    for (const std::size_t i : chosen) Add(section, updates[i].number, updates[i].date);
    return section;
}

std::string ComputerLogBuilder::MemoryBytes(SeededRandom& random, const MachineModel& machine) {
    // Each table's weights add up to 100.
    static const WeightedChoice<int> kWorkstationGiB = {{4, 4}, {30, 8}, {45, 16}, {18, 32}, {3, 64}};
    static const WeightedChoice<int> kServerGiB = {{15, 32}, {30, 64}, {30, 128}, {20, 256}, {5, 512}};
    static const WeightedChoice<int> kVirtualGiB = {{20, 4}, {35, 8}, {10, 12}, {25, 16}, {5, 24}, {5, 32}};
    // Virtual is checked first, so a virtual server uses the virtual table.
    const int gib = (machine.isVirtual ? kVirtualGiB : machine.isServer ? kServerGiB : kWorkstationGiB).Pick(random);
    // Whole GiB shifted into bytes, e.g. 16 GiB is 17179869184.
    std::uint64_t bytes = static_cast<std::uint64_t>(gib) << 30;
    // Physical machines report what the firmware leaves to Windows: a little less than the
    // installed size, as real inventories show.
    if (!machine.isVirtual && random.Chance(0.25)) bytes -= static_cast<std::uint64_t>(random.Between(64, 2100)) << 20;
    return std::to_string(bytes);
}

std::string ComputerLogBuilder::DomainRole(SeededRandom& random, bool isServer) {
    // Returned as text because ComputerSection compares the role as a string and writes it as a
    // string property.
    static const WeightedChoice<const char*> kWorkstationRoles = {{92, "1"}, {8, "0"}};
    static const WeightedChoice<const char*> kServerRoles = {{80, "3"}, {6, "2"}, {6, "4"}, {8, "5"}};
    return (isServer ? kServerRoles : kWorkstationRoles).Pick(random);
}

std::string ComputerLogBuilder::SerialNumber(SeededRandom& random, const MachineModel& machine) {
    const std::string& maker = machine.cleanManufacturer;
    const char* upper = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    // Maker-specific formats are tried before the virtual check, so a virtual machine from a
    // listed maker gets that maker's format.
    if (maker == "Dell Inc.") return RandomCharacters(random, upper, 7);
    if (maker == "HP" || maker == "Hewlett-Packard") return "5CG" + RandomCharacters(random, upper, 7);
    if (maker == "LENOVO") return "PF" + RandomCharacters(random, upper, 6);
    if (maker == "VMware, Inc.") return "VMware-56 4d " + RandomCharacters(random, "0123456789abcdef", 2) + " 2b 9e 11-" +
                                        RandomCharacters(random, "0123456789abcdef", 2) + " 07 c3 1f 5a";
    // A board whose maker field holds this placeholder repeats it as its serial number.
    if (maker == "To Be Filled By O.E.M.") return "To Be Filled By O.E.M.";
    // Other virtual machines get three four-digit groups, e.g. 1234-5678-9012.
    if (machine.isVirtual) return RandomCharacters(random, "0123456789", 4) + "-" + RandomCharacters(random, "0123456789", 4) + "-" + RandomCharacters(random, "0123456789", 4);
    // Any remaining physical maker gets ten characters.
    return RandomCharacters(random, upper, 10);
}

const ComputerLogBuilder::Person& ComputerLogBuilder::PickPerson(SeededRandom& random, bool isServer) {
    // Built once, on the first call, from the literal table. Both this vector and administrator
    // are statics, so the returned references stay valid for the rest of the program.
    static const std::vector<Person> people = [] {
        std::vector<Person> list;
        for (const auto& person : kPeople) list.push_back({person.fullName, person.account});
        return list;
    }();
    static const Person administrator{"Administrator", "Administrator"};
    // 60% of servers show the local administrator; every other machine gets a uniformly chosen
    // person.
    if (isServer && random.Chance(0.6)) return administrator;
    return random.Pick(people);
}

}  // namespace tovrin::corpus
