/*
 * Grows a log document toward a byte budget in three stages that share one running budget. The
 * first stage adds installed software rows. The second adds updates released by the log's creation
 * day that the log does not list yet, and the third adds a generated event-log section only if
 * more than 2048 bytes remain. Each stage prices every row with the caller's PropertyCost and
 * reports the bytes it added, which Fill subtracts with a floor of zero. All draws come from one
 * SeededRandom, so the order of the stages and of the draws inside them decides the output for a
 * given seed.
 */
#include "LogBulkFiller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "CalendarDate.h"
#include "ComputerLogBuilder.h"

namespace tovrin::corpus {
namespace {

// Even the fullest machine lacks some of the fleet's software, and a minimal one still has a
// few dozen programs.
constexpr double kMostOfCatalogue = 0.95;
// FillSoftware takes this many titles even when they overrun the budget, so a tiny budget still
// yields 25 rows, or fewer if the 95% cap is lower.
constexpr std::size_t kFewestPrograms = 25;
// This is the chance per software list that one title gets a second row with a different version;
// that extra row is not charged against the budget.
constexpr double kSideBySideChance = 0.03;

struct EventTemplate {
    const char* name;  // source and event id: a bounded set of property names
    const char* level;
    const char* message;  // '#' becomes a random digit
};

// EventLog draws from this table uniformly, and each entry's level and expanded message form the
// property value. Adding or reordering templates changes the events every seed produces.
constexpr EventTemplate kEvents[] = {
    {"Service Control Manager 7036", "Information", "The Windows Update service entered the running state."},
    {"Service Control Manager 7040", "Information", "The start type of the Background Intelligent Transfer Service service was changed from demand start to auto start."},
    {"Service Control Manager 7031", "Error", "The \"Print Spooler\" service terminated unexpectedly. It has done this # time(s). The following corrective action will be taken in 60000 milliseconds: Restart the service."},
    {"Microsoft-Windows-Kernel-Power 41", "Critical", "The system has rebooted without cleanly shutting down first. This error could be caused if the system stopped responding, crashed, or lost power unexpectedly.\r\n\r\nBugcheckCode 0\tPowerButtonTimestamp 0"},
    {"DistributedCOM 10016", "Warning", "The machine-default permission settings do not grant Local Activation permission for the COM Server application with CLSID {2593F8B9-4EAF-457C-B68A-50F6B8EA6B54} to the user NT AUTHORITY\\LOCAL SERVICE SID (S-1-5-19)."},
    {"Microsoft-Windows-WindowsUpdateClient 19", "Information", "Installation Successful: Windows successfully installed the following update: 2026-0# Cumulative Update for Windows (KB50#####)"},
    {"Microsoft-Windows-WindowsUpdateClient 20", "Error", "Installation Failure: Windows failed to install the following update with error 0x800f0###: Security Intelligence Update for Microsoft Defender Antivirus - KB2267602 (Version 1.42#.###.0)."},
    {"Application Error 1000", "Error", "Faulting application name: OUTLOOK.EXE, version: 16.0.17928.20###, time stamp: 0x67###a1c. Faulting module name: ntdll.dll, exception code: 0xc0000005, fault offset: 0x00000000000a#b4e. Faulting application path: C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE"},
    {"Application Hang 1002", "Error", "The program EXCEL.EXE version 16.0.17928.20### stopped interacting with Windows and was closed. To see if more information about the problem is available, check the problem history in the Security and Maintenance control panel."},
    {"Microsoft-Windows-GroupPolicy 1129", "Error", "The processing of Group Policy failed because of lack of network connectivity to a domain controller. This may be a transient condition."},
    {"Microsoft-Windows-GroupPolicy 1502", "Information", "The Group Policy settings for the computer were processed successfully. New settings from # Group Policy objects were detected and applied."},
    {"disk 153", "Warning", "The IO operation at logical block address 0x#a3f1# for Disk 0 (PDO name: \\Device\\0000003#) was retried."},
    {"Schannel 36887", "Error", "A fatal alert was received from the remote endpoint. The TLS protocol defined fatal alert code is 4#."},
    {"Microsoft-Windows-Time-Service 129", "Warning", "NtpClient was unable to set a domain peer to use as a time source because of discovery error. NtpClient will try again in 15 minutes and double the reattempt interval thereafter."},
    {"NETLOGON 5719", "Error", "This computer was not able to set up a secure session with a domain controller in domain CORP due to the following: There are currently no logon servers available to service the logon request."},
    {"Microsoft-Windows-DNS-Client 1014", "Warning", "Name resolution for the name wpad.corp.example.com timed out after none of the configured DNS servers responded. Client PID #### ."},
    {"VSS 8193", "Error", "Volume Shadow Copy Service error: Unexpected error calling routine QueryFullProcessImageNameW.  hr = 0x8007001f, A device attached to the system is not functioning."},
    {"Microsoft-Windows-Security-SPP 16384", "Information", "Successfully scheduled Software Protection service for re-start at 2026-0#-1#T0#:##:##Z. Reason: RulesEngine."},
    {"ESENT 455", "Error", "svchost (####,R,98) TILEREPOSITORYS-1-5-18: Error -1023 (0xfffffc01) occurred while opening logfile C:\\WINDOWS\\system32\\config\\systemprofile\\AppData\\Local\\TileDataLayer\\Database\\EDB.log."},
    {"MsiInstaller 11707", "Information", "Product: Microsoft Edge -- Installation completed successfully."},
    {"MsiInstaller 1035", "Information", "Windows Installer reconfigured the product. Product Name: Microsoft Visual C++ 2015-2022 Redistributable (x64) - 14.40.33810. Product Version: 14.40.33810. Reconfiguration success or error status: 0."},
    {"Microsoft-Windows-Winlogon 7001", "Information", "User Logon Notification for Customer Experience Improvement Program"},
    {"EventLog 6013", "Information", "The system uptime is ###### seconds."},
    {"EventLog 6008", "Error", "The previous system shutdown at 0#:##:## on 0#.0#.2026 was unexpected."},
    {"Microsoft-Windows-Kernel-General 16", "Information", "The access history in hive \\??\\C:\\Users\\jmueller\\AppData\\Local\\Packages\\Microsoft.Windows.Search_cw5n1h2txyewy\\Settings\\settings.dat was cleared updating # keys and creating # modified pages."},
    {"Microsoft-Windows-Kernel-PnP 219", "Warning", "The driver \\Driver\\WudfRd failed to load for the device SWD\\WPDBUSENUM\\_??_USBSTOR#Disk&Ven_&Prod_USB_DISK_2.0&Rev_PMAP#."},
    {"Microsoft-Windows-Defender 1116", "Warning", "Microsoft Defender Antivirus has detected malware or other potentially unwanted software. Name: PUA:Win32/Presenoker. Path: file:_C:\\Users\\Public\\Downloads\\setup_#.exe"},
    {"Microsoft-Windows-Bits-Client 16392", "Warning", "The BITS job \"Font Download\" failed to be transferred: 0x80190194 \"The requested URL does not exist on the server.\""},
    {"Microsoft-Windows-User Profiles Service 1530", "Warning", "Windows detected your registry file is still in use by other applications or services. The file will be unloaded now. DETAIL - # user registry handles leaked from \\Registry\\User\\S-1-5-21-####-####-####-1001:"},
    {"e1dexpress 27", "Warning", "Intel(R) Ethernet Connection (16) I219-LM  Network link is disconnected."},
};

// Replaces each '#' independently with a uniform digit, one draw per mark from left to right, so
// "0x#a3f1#" takes two draws.
std::string ExpandDigits(SeededRandom& random, const char* pattern) {
    std::string text = pattern;
    for (char& c : text)
        if (c == '#') c = static_cast<char>('0' + random.Below(10));
    return text;
}

// Reads a "YYYY-MM-DD" date into a day number; any field sscanf cannot parse keeps its default
// instead of failing.
int DayNumberOf(const std::string& date) {
    int year = 2026, month = 1, day = 1;
    std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day);
    return CalendarDate::FromYmd(year, month, day).DayNumber();
}

}  // namespace

// Only a reference is kept, so the catalogue must outlive the filler.
LogBulkFiller::LogBulkFiller(const SoftwareCatalogue& software) : software_(software) {}

void LogBulkFiller::Fill(LogDocument& document, SeededRandom& random, std::size_t budgetBytes,
                         const PropertyCost& cost) const {
    // The creation day bounds which updates count as released and dates the newest event entry.
    const int createdDay = DayNumberOf(document.createdDate);
    // Subtracts what a stage used, clamping at zero. FillSoftware may overrun the budget to reach
    // its minimum, and a plain unsigned subtraction would then wrap to a huge budget.
    const auto spend = [&budgetBytes](std::size_t used) { budgetBytes = used < budgetBytes ? budgetBytes - used : 0; };
    for (LogSection& section : document.overview)
        if (section.title == ComputerLogBuilder::kSoftwareTitle) spend(FillSoftware(section, random, budgetBytes, cost));
    // Runs after the software stage, so updates only take what the software list left, and the
    // stage is skipped once nothing remains.
    for (LogSection& section : document.overview)
        if (section.title == ComputerLogBuilder::kUpdatesTitle && budgetBytes > 0)
            spend(FillUpdates(section, random, createdDay, budgetBytes, cost));
    // A remainder smaller than a few events is left alone rather than padded.
    if (budgetBytes > 2048) document.overview.push_back(EventLog(random, createdDay, budgetBytes, cost));
}

std::size_t LogBulkFiller::FillSoftware(LogSection& section, SeededRandom& random, std::size_t budgetBytes,
                                        const PropertyCost& cost) const {
    const auto& titles = software_.Titles();
    // The cap is 95% of the catalogue, rounded down: 200 titles allow at most 190, and 10 titles
    // allow 9.
    const auto most = static_cast<std::size_t>(kMostOfCatalogue * static_cast<double>(titles.size()));
    std::vector<std::pair<std::size_t, const std::string*>> chosen;  // title index, version
    std::size_t used = 0;
    // Titles arrive in a popular-first-on-average order. The loop stops, rather than skips, at the
    // first title that would overflow, so a cheaper later title never fills the gap.
    for (const std::size_t index : TitlesByChance(random)) {
        if (chosen.size() >= most) break;
        const std::string& version = random.Pick(titles[index].versions);
        const std::size_t bytes = cost(LogProperty{titles[index].name, version});
        // Until kFewestPrograms titles are chosen the budget is ignored, so used can end above
        // budgetBytes.
        if (chosen.size() >= kFewestPrograms && used + bytes > budgetBytes) break;
        used += bytes;
        // Stores a pointer to the version string held in the catalogue's title, which lives as
        // long as software_.
        chosen.emplace_back(index, &version);
    }
    // Listed by name, as the uninstall list of Windows shows them.
    std::sort(chosen.begin(), chosen.end());
    // With 3% chance one row position is chosen for a second build. Otherwise the value is
    // chosen.size(), which the loop below never reaches, so nothing is added.
    const std::size_t sideBySide = random.Chance(kSideBySideChance) ? random.Below(chosen.size()) : chosen.size();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        section.properties.push_back({titles[chosen[i].first].name, *chosen[i].second});
        // This must follow the push directly, because AddSideBySideBuild reads the installed
        // version from the last property.
        if (i == sideBySide) AddSideBySideBuild(section, titles[chosen[i].first]);
    }
    return used;
}

// Adds updates the machine could have installed (released before the log was written) and does
// not list yet, then lists them all by release date again.
std::size_t LogBulkFiller::FillUpdates(LogSection& section, SeededRandom& random, int createdDay,
                                       std::size_t budgetBytes, const PropertyCost& cost) const {
    const auto& updates = software_.Updates();
    // listed[i] marks updates that end up in the section, either because they are already present
    // by name or because they are added below.
    std::vector<bool> listed(updates.size(), false);
    std::vector<std::size_t> missing;
    // Walks the catalogue in order and ends at the first update dated after createdDay; only
    // updates before that point can be kept or added.
    for (std::size_t i = 0; i < updates.size() && updates[i].dayNumber <= createdDay; ++i) {
        // An update counts as listed when any existing property's name equals its number; values
        // are not compared.
        for (const LogProperty& property : section.properties) listed[i] = listed[i] || property.name == updates[i].number;
        if (!listed[i]) missing.push_back(i);
    }
    std::size_t used = 0;
    // This is a partial Fisher-Yates shuffle: position k takes a random remaining entry, so
    // updates are offered in uniform random order, and the first one that does not fit ends the
    // loop.
    for (std::size_t k = 0; k < missing.size(); ++k) {
        std::swap(missing[k], missing[k + random.Below(missing.size() - k)]);
        const auto& update = updates[missing[k]];
        const std::size_t bytes = cost(LogProperty{update.number, update.date});
        if (used + bytes > budgetBytes) break;
        used += bytes;
        listed[missing[k]] = true;
    }
    // Rebuilds the section in catalogue order with each update's own date as its value. Existing
    // rows whose names match no scanned update are dropped, and their bytes were never part of
    // this budget.
    section.properties.clear();
    for (std::size_t i = 0; i < updates.size(); ++i)
        if (listed[i]) section.properties.push_back({updates[i].number, updates[i].date});
    return used;
}

// Titles in a random order in which popular ones tend to come first (weighted sampling without
// replacement after Efraimidis and Spirakis: sort by log(u) / weight).
std::vector<std::size_t> LogBulkFiller::TitlesByChance(SeededRandom& random) const {
    const auto& titles = software_.Titles();
    std::vector<std::pair<double, std::size_t>> keyed;
    keyed.reserve(titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i)
        keyed.emplace_back(std::log(random.Unit() + 1e-300) / titles[i].popularity, i);
    // Sorts the largest key first; equal keys fall back to index order, so the result never
    // depends on how std::sort arranges ties.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed) order.push_back(entry.second);
    return order;
}

// Two builds of one product installed side by side (an old Java next to a new one): the only
// way a name repeats within the software list, and rarely.
void LogBulkFiller::AddSideBySideBuild(LogSection& section, const SoftwareCatalogue::Title& title) {
    // The installed version is the row FillSoftware just pushed, so no other row may be added
    // between that push and this call.
    const std::string& installed = section.properties.back().value;
    // Adds the first catalogue version that differs from the installed one. A title whose versions
    // all equal the installed one gets no second row.
    for (const std::string& version : title.versions) {
        if (version == installed) continue;
        section.properties.push_back({title.name, version});
        return;
    }
}

LogSection LogBulkFiller::EventLog(SeededRandom& random, int createdDay, std::size_t budgetBytes,
                                   const PropertyCost& cost) {
    LogSection section{"Event Log", {}};
    // Newest first, going back in time a few minutes per entry.
    long long secondsBack = 0;
    std::size_t used = 0;
    // The loop stops only once the budget is reached, so the section ends over budget by up to one
    // entry.
    while (used < budgetBytes) {
        const EventTemplate& event = random.Pick(kEvents);
        // Each entry lies a random gap, drawn by Between(5, 900), before the previous one, so the
        // offset only grows.
        secondsBack += static_cast<long long>(random.Between(5, 900));
        // Turns the running offset into a day and a second of that day, counted back from 86399.
        // After 100 seconds that is createdDay at second 86299; after 90000 seconds it is the day
        // before at second 82799.
        const int day = createdDay - static_cast<int>(secondsBack / 86400);
        const std::string when = CalendarDate::FromDayNumber(day).FormatWithTime(static_cast<int>(86399 - secondsBack % 86400));
        // The template is picked before the gap and the digits are drawn after it; reordering
        // these draws changes every event for a seed.
        LogProperty property{event.name, when + " " + event.level + ": " + ExpandDigits(random, event.message)};
        used += cost(property);
        section.properties.push_back(std::move(property));
    }
    return section;
}

}  // namespace tovrin::corpus
