/*
 * Builds the titles and updates that a corpus draws from, once per seed. The constructor takes its
 * own generator stream. It fills titles_ with every known product, then with invented vendor and
 * product names up to kTitleCount, sorts them by name, and then fills updates_. Each title gets
 * versions expanded from a digit pattern. Each update pairs a distinct KB number with a release
 * day, and both lists are sorted so that numbers rise with dates. The draws happen in this fixed
 * order, so adding, removing or moving a table entry or a step changes everything drawn after it.
 */
#include "SoftwareCatalogue.h"

#include <algorithm>
#include <set>

#include "CalendarDate.h"

namespace tovrin::corpus {
namespace {

// A real product name with the pattern its versions are expanded from; popularity is copied into
// Title unchanged.
struct KnownTitle {
    const char* name;
    const char* versionPattern;  // '#' is a random digit, '@' a random non-zero digit
    double popularity;
};

// Products found on real office fleets, including names with "&", quotes, non-ASCII letters and
// versions inside the name, because those are what trips up readers and exporters.
constexpr KnownTitle kKnownTitles[] = {
    {"Microsoft Edge", "13#.0.2###.##", 0.98},
    {"Microsoft Edge Update", "1.3.1##.##", 0.95},
    {"Microsoft Edge WebView2 Runtime", "13#.0.2###.##", 0.93},
    {"Google Chrome", "13#.0.6###.##", 0.70},
    {"Mozilla Firefox (x64 de)", "13#.0.#", 0.25},
    {"Mozilla Firefox (x64 en-US)", "13#.0.#", 0.20},
    {"Mozilla Firefox ESR (x64 de)", "128.#.0", 0.08},
    {"Mozilla Maintenance Service", "13#.0", 0.40},
    {"Mozilla Thunderbird (x64 de)", "12#.#.#", 0.10},
    {"7-Zip 23.01 (x64)", "23.01", 0.45},
    {"7-Zip 24.08 (x64)", "24.08", 0.30},
    {"Adobe Acrobat Reader DC - Deutsch", "24.00#.2####", 0.55},
    {"Adobe Acrobat (64-bit)", "24.00#.2####", 0.20},
    {"Adobe Refresh Manager", "1.8.0", 0.30},
    {"Adobe Genuine Service", "8.#.0.##", 0.15},
    {"VLC media player", "3.0.2#", 0.35},
    {"Notepad++ (64-bit x64)", "8.#.#", 0.30},
    {"Microsoft Office Professional Plus 2019 - de-de", "16.0.10###.200##", 0.20},
    {"Microsoft Office Professional Plus 2016", "16.0.4266.1001", 0.10},
    {"Microsoft 365 Apps for enterprise - de-de", "16.0.17###.20###", 0.45},
    {"Microsoft 365 Apps for enterprise - en-us", "16.0.17###.20###", 0.25},
    {"Microsoft OneDrive", "24.2##.10##.000#", 0.90},
    {"Microsoft Teams", "24###.###.####.####", 0.70},
    {"Teams Machine-Wide Installer", "1.#.0.#####", 0.40},
    {"Microsoft Update Health Tools", "5.7#.0.0", 0.85},
    {"Microsoft Intune Management Extension", "1.8#.###.0", 0.35},
    {"Microsoft Visual C++ 2010  x64 Redistributable - 10.0.40219", "10.0.40219", 0.45},
    {"Microsoft Visual C++ 2010  x86 Redistributable - 10.0.40219", "10.0.40219", 0.45},
    {"Microsoft Visual C++ 2012 Redistributable (x64) - 11.0.61030", "11.0.61030.0", 0.50},
    {"Microsoft Visual C++ 2012 Redistributable (x86) - 11.0.61030", "11.0.61030.0", 0.50},
    {"Microsoft Visual C++ 2013 Redistributable (x64) - 12.0.40664", "12.0.40664.0", 0.60},
    {"Microsoft Visual C++ 2013 Redistributable (x86) - 12.0.40664", "12.0.40664.0", 0.60},
    {"Microsoft Visual C++ 2015-2022 Redistributable (x64) - 14.40.33810", "14.40.33810.0", 0.80},
    {"Microsoft Visual C++ 2015-2022 Redistributable (x86) - 14.40.33810", "14.40.33810.0", 0.75},
    {"Microsoft Visual C++ 2015-2019 Redistributable (x64) - 14.29.30139", "14.29.30139.0", 0.30},
    {"Microsoft .NET Runtime - 8.0.11 (x64)", "8.0.11.34221", 0.50},
    {"Microsoft .NET Runtime - 6.0.36 (x64)", "6.0.36.34217", 0.40},
    {"Microsoft Windows Desktop Runtime - 8.0.11 (x64)", "8.0.11.34221", 0.45},
    {"Microsoft ASP.NET Core 8.0.11 - Shared Framework (x64)", "8.0.11.24521", 0.15},
    {"Microsoft .NET Framework 4.8.1 Targeting Pack", "4.8.09032", 0.10},
    {"Microsoft Visual Studio Code", "1.9#.#", 0.25},
    {"Microsoft Visual Studio Installer", "3.1#.2###.####", 0.10},
    {"Visual Studio Professional 2022", "17.1#.#", 0.06},
    {"Windows Software Development Kit - Windows 10.0.22621.2428", "10.1.22621.2428", 0.05},
    {"Microsoft SQL Server 2019 LocalDB", "15.0.4###.#", 0.08},
    {"Microsoft SQL Server Management Studio - 20.2", "20.2.30.0", 0.06},
    {"Microsoft ODBC Driver 17 for SQL Server", "17.10.#.1", 0.20},
    {"Microsoft OLE DB Driver for SQL Server", "18.7.#.0", 0.12},
    {"Microsoft Access database engine 2016 (English)", "16.0.5044.1000", 0.10},
    {"Microsoft Power BI Desktop (x64)", "2.13#.###.0", 0.08},
    {"Microsoft Project Professional 2021 - de-de", "16.0.14332.20###", 0.04},
    {"Microsoft Visio Professional 2021 - de-de", "16.0.14332.20###", 0.05},
    {"Microsoft GameInput", "10.1.26100.####", 0.40},
    {"Microsoft Policy Platform", "68.1.1010.0", 0.20},
    {"Microsoft Monitoring Agent", "10.20.18###.0", 0.05},
    {"Microsoft Azure AD Connect", "2.3.##.0", 0.01},
    {"Microsoft Remote Desktop", "1.2.5###.0", 0.10},
    {"Remote Desktop Connection Manager", "2.9#", 0.04},
    {"Windows PC Health Check", "3.#.2###.####", 0.30},
    {"Update for Windows 10 for x64-based Systems (KB5001716)", "8.94.0.0", 0.30},
    {"Java 8 Update 401 (64-bit)", "8.0.4010.10", 0.20},
    {"Java 8 Update 431", "8.0.4310.11", 0.15},
    {"Java(TM) SE Development Kit 17.0.12 (64-bit)", "17.0.12.0", 0.05},
    {"Eclipse Temurin JRE with Hotspot 21.0.5+11 (x64)", "21.0.5.11", 0.08},
    {"Python 3.12.7 (64-bit)", "3.12.7150.0", 0.08},
    {"Python 3.11.9 (64-bit)", "3.11.9150.0", 0.05},
    {"Python Launcher", "3.12.7150.0", 0.10},
    {"Git", "2.4#.#", 0.10},
    {"PuTTY release 0.81 (64-bit)", "0.81.0.0", 0.10},
    {"WinSCP 6.3.5", "6.3.5", 0.08},
    {"FileZilla 3.67.1", "3.67.1", 0.06},
    {"KeePass Password Safe 2.57", "2.57", 0.10},
    {"KeePassXC", "2.7.#", 0.05},
    {"Wireshark 4.2.5 x64", "4.2.5", 0.03},
    {"Npcap", "1.7#", 0.03},
    {"WinRAR 7.01 (64-bit)", "7.01.0", 0.06},
    {"PDF24 Creator", "11.2#.#", 0.12},
    {"PDFCreator", "5.#.#", 0.06},
    {"Foxit PDF Reader", "2024.#.#.#####", 0.06},
    {"IrfanView 4.67 (64-bit)", "4.67", 0.05},
    {"GIMP 2.10.38", "2.10.38", 0.03},
    {"Paint.NET", "5.0.1#", 0.04},
    {"Greenshot 1.2.10.6", "1.2.10.6", 0.08},
    {"ShareX", "16.1.0", 0.03},
    {"TeamViewer", "15.5#.#", 0.25},
    {"AnyDesk", "8.#.#", 0.06},
    {"Zoom Workplace (64-bit)", "6.#.#####", 0.20},
    {"Webex", "44.#.#.####", 0.06},
    {"Cisco Secure Client - AnyConnect VPN", "5.1.#.##", 0.15},
    {"Cisco Secure Client - Diagnostics and Reporting Tool", "5.1.#.##", 0.10},
    {"FortiClient VPN", "7.4.#.####", 0.08},
    {"GlobalProtect", "6.2.#", 0.06},
    {"Citrix Workspace 2409", "24.9.0.##", 0.20},
    {"Citrix Workspace(DV)", "24.9.0.##", 0.15},
    {"VMware Tools", "12.#.#.########", 0.06},
    {"VMware Horizon Client", "8.13.#.########", 0.05},
    {"Oracle VM VirtualBox 7.0.20", "7.0.20", 0.02},
    {"Intel(R) Chipset Device Software", "10.1.19###.####", 0.40},
    {"Intel(R) Management Engine Components", "2###.#.##.####", 0.30},
    {"Intel(R) Serial IO", "30.100.2###.#", 0.20},
    {"Intel(R) Wireless Bluetooth(R)", "23.#0.0.#", 0.25},
    {"Intel(R) PROSet/Wireless Software", "23.#0.0", 0.15},
    {"Intel(R) Graphics Driver", "31.0.101.####", 0.25},
    {"Intel(R) Rapid Storage Technology", "19.5.#.####", 0.12},
    {"Realtek High Definition Audio Driver", "6.0.9###.1", 0.35},
    {"Realtek Audio Driver", "6.0.9###.1", 0.20},
    {"Realtek Card Reader", "10.0.22###.####", 0.15},
    {"NVIDIA Graphics Driver 552.22", "552.22", 0.08},
    {"NVIDIA HD Audio Driver 1.3.40.14", "1.3.40.14", 0.08},
    {"NVIDIA PhysX System Software 9.23.1019", "9.23.1019", 0.05},
    {"AMD Software", "24.#.#", 0.05},
    {"Synaptics Pointing Device Driver", "19.5.##.##", 0.15},
    {"Dell SupportAssist", "4.#.#.#####", 0.25},
    {"Dell SupportAssist OS Recovery Plugin for Dell Update", "5.5.#.#####", 0.20},
    {"Dell SupportAssist Remediation", "5.5.#.#####", 0.18},
    {"Dell Command | Update for Windows Universal", "5.#.0", 0.22},
    {"Dell Optimizer Service", "4.2.#.0", 0.12},
    {"Dell Peripheral Manager", "1.7.#", 0.10},
    {"Dell Trusted Device Agent", "5.#.0.#", 0.10},
    {"Dell Power Manager Service", "3.1#.0", 0.08},
    {"HP Support Assistant", "9.3#.##.0", 0.15},
    {"HP Wolf Security", "4.6.#.####", 0.12},
    {"HP Wolf Security - Console", "11.1.#.####", 0.12},
    {"HP Notifications", "1.1.##.1", 0.10},
    {"HP Connection Optimizer", "2.0.1#.0", 0.08},
    {"HP Sure Recover", "2.#.#.##", 0.07},
    {"HP Hotkey UWP Service", "2.0.##.#", 0.06},
    {"HP Image Assistant", "5.2.#.##", 0.04},
    {"Lenovo Vantage Service", "3.1#.##.0", 0.12},
    {"Lenovo System Update", "5.08.0#.##", 0.10},
    {"Lenovo Commercial Vantage", "20.2###.####.0", 0.08},
    {"ThinkPad UltraNav Driver", "19.3.##.##", 0.05},
    {"Surface Pro 9 - Update", "24.0#.##.0", 0.02},
    {"Fujitsu DeskUpdate", "5.2.##.##", 0.03},
    {"ASUS System Control Interface", "3.1.##.0", 0.02},
    {"Logitech Options+", "1.8#.####", 0.08},
    {"Logi Tune", "3.#.###", 0.05},
    {"Jabra Direct", "6.1#.#####", 0.05},
    {"Poly Lens Desktop", "1.3.#", 0.03},
    {"Plantronics Hub Software", "3.2#.#####.#####", 0.03},
    {"Bitdefender Endpoint Security Tools", "7.9.1#.###", 0.10},
    {"Sophos Endpoint Agent", "2024.#.#.#", 0.12},
    {"Trend Micro Apex One Security Agent", "14.0.1####", 0.05},
    {"CrowdStrike Windows Sensor", "7.1#.1####.0", 0.10},
    {"Microsoft Defender for Endpoint", "10.8#.####.####", 0.15},
    {"ESET Endpoint Security", "11.1.20##.#", 0.06},
    {"Kaspersky Endpoint Security for Windows", "12.6.0.###", 0.03},
    {"SentinelOne Agent", "23.4.#.###", 0.04},
    {"Veeam Agent for Microsoft Windows", "6.2.0.###", 0.03},
    {"Acronis Cyber Protect Agent", "24.#.####", 0.02},
    {"Microsoft Configuration Manager Client", "5.00.9###.1000", 0.30},
    {"Configuration Manager Client", "5.00.9###.1000", 0.10},
    {"Local Administrator Password Solution", "6.2.0.0", 0.20},
    {"Windows Admin Center", "2.#.2.#####", 0.02},
    {"Microsoft Azure Connected Machine Agent", "1.4#.0####.####", 0.03},
    {"Qualys Cloud Security Agent", "6.#.0.##", 0.04},
    {"Tenable Nessus Agent (x64)", "10.7.#.#####", 0.03},
    {"Splunk Universal Forwarder", "9.3.#.0", 0.03},
    {"Zabbix Agent 2 (64-bit)", "7.0.#.2400", 0.02},
    {"SAP GUI for Windows 8.00 Patchlevel 1#", "8.00.1#", 0.08},
    {"SAP Business Client 8.0", "8.00.0##", 0.04},
    {"DATEV Arbeitsplatz", "14.#.####.####", 0.04},
    {"DATEV Basis-Installation", "14.#.####", 0.04},
    {"Lexware büro easy 2024", "24.0#.00.###", 0.02},
    {"WISO Steuer 2025", "32.0#.####", 0.02},
    {"ELSTER Datenübermittlung", "2.#.#", 0.02},
    {"Sage 50 Comptabilité 2024", "30.#.#.###", 0.02},
    {"Ciel Compta Évolution", "24.#.#", 0.01},
    {"Lexware Lohn & Gehalt 2025", "29.0#.##.###", 0.02},
    {"AT&T Global Network Client", "10.#.#.####", 0.02},
    {"Barnes & Noble NOOK for PC", "2.5.#.###", 0.005},
    {"Procter & Gamble \"Brand Central\" Uploader", "3.#.#", 0.005},
    {"ジャストシステム ATOK 2024", "33.0.#.#", 0.01},
    {"日本語 IME 辞書ツール", "1.0.#.#", 0.01},
    {"Autodesk DWG TrueView 2025 - English", "25.0.##.0", 0.04},
    {"Autodesk Desktop App", "7.0.##.##", 0.03},
    {"AutoCAD LT 2025 - English", "V.214.0.0", 0.02},
    {"SOLIDWORKS eDrawings 2024 SP0", "32.0.####", 0.02},
    {"Bentley View CONNECT Edition", "10.1#.##.##", 0.01},
    {"LibreOffice 24.8.3.2", "24.8.3.2", 0.06},
    {"Apache OpenOffice 4.1.15", "4.115.9813", 0.02},
    {"Spotify", "1.2.5#.###.g########", 0.04},
    {"Slack (Machine)", "4.4#.##", 0.05},
    {"Mattermost (x64)", "5.#.#", 0.01},
    {"Signal", "7.3#.0", 0.01},
    {"Steam", "2.10.91.91", 0.01},
    {"Windows Subsystem for Linux", "2.3.2#.0", 0.04},
    {"Docker Desktop", "4.3#.#", 0.03},
    {"Node.js", "20.1#.#", 0.04},
    {"WinMerge 2.16.44.0 x64", "2.16.44.0", 0.05},
    {"Beyond Compare 4.4.7", "4.4.7.28397", 0.02},
    {"Sysinternals Process Monitor \\ Tools", "3.9#", 0.005},
    {"Everything 1.4.1.1026 (x64)", "1.4.1.1026", 0.04},
    {"Total Commander 64-bit (Remove or Repair)", "11.0#", 0.03},
    {"CCleaner", "6.2#", 0.02},
    {"Brother MFL-Pro Suite MFC-L2710DW", "1.0.#.0", 0.04},
    {"Canon Drucker-Deinstallationsprogramm", "1.0.#.#", 0.03},
    {"HP Smart Universal Printing", "1.#.0.####", 0.04},
    {"Kyocera Product Library", "3.#.###", 0.03},
    {"Xerox Desktop Print Experience", "7.1##.#.#", 0.02},
    {"RICOH Printer Driver Packager NX", "1.#.#", 0.01},
    {"FinePrint", "11.3#", 0.02},
    {"Fujitsu PaperStream IP (TWAIN)", "3.#.0.####", 0.02},
    {"ScanSnap Home", "2.2#.#", 0.02},
    {"Microsoft Windows Desktop Runtime - 6.0.36 (x64)", "6.0.36.34217", 0.30},
    {"Microsoft Windows Desktop Runtime - 6.0.36 (x86)", "6.0.36.34217", 0.20},
    {"Microsoft Web Deploy 4.0", "10.0.####", 0.01},
    {"IIS URL Rewrite Module 2", "7.2.1993", 0.02},
    {"Windows Server Update Services 3.0 SP2", "3.2.7600.256", 0.005},
};

// AddInventedTitles draws a vendor, a product and a suffix on their own and joins them. 40 vendors
// times 40 products times 14 distinct suffixes give 22,400 possible names, far more than the loop
// needs, so retries on duplicates stay rare.
constexpr const char* kInventedVendors[] = {
    "Contoso", "Fabrikam", "Northwind", "Tailspin", "Adatum", "Litware", "Proseware", "Wingtip",
    "Woodgrove", "Humongous", "Lucerne", "Coho", "Trey Research", "Alpine", "Blue Yonder",
    "Margie's", "Wide World", "Fourth Coffee", "Southridge", "Relecloud", "VanArsdel", "Lamna",
    "Nod Publishers", "Bellows College", "Datum", "Fincher", "Orlen Systems", "Quanta Soft",
    "Brightwater", "Kestrel", "Halvorsen", "Mürz & Partner", "Ørsted Labs", "Vireo", "Polaris Data",
    "Ironbark", "Saltmarsh", "Tidewell", "Grünwald IT", "Keystone",
};

constexpr const char* kInventedProducts[] = {
    "Asset Viewer", "Label Designer", "Payroll Client", "Time Tracker", "Print Connector",
    "Scan Service", "Device Agent", "Report Builder", "Barcode Toolkit", "Smart Card Middleware",
    "VPN Client", "Backup Agent", "PDF Toolkit", "Document Capture", "CAD Viewer",
    "Remote Support", "Fleet Monitor", "License Manager", "Data Bridge", "Kiosk Shell",
    "Dictation Suite", "Signature Pad Driver", "Archive Client", "Workflow Designer",
    "Inventory Scanner", "Meeting Room Panel", "Badge Printer Utility", "Telephony Connector",
    "Mail Archiver", "Expense Manager", "Help Desk Agent", "Font Manager", "Color Calibrator",
    "Terminal Emulator", "Map Viewer", "Lab Data Station", "ERP Client", "CRM Outlook Add-in",
    "Teleprompter", "Audit Collector",
};

// The empty string appears three times, so a name has no suffix 3 times in 16. Each other suffix
// carries its own leading separator.
constexpr const char* kInventedSuffixes[] = {
    "", "", "", " (x64)", " (x86)", " 2022", " 2024", " 2025", " Runtime", " Service",
    " - Deutsch", " Language Pack - French", " Add-in for Outlook", " SDK", " Plugin",
    " \"Classic\"",
};

// Each pattern has at least three '#', so 1000 or more expansions, and AddTitle's 20 attempts
// almost always reach the wanted number of distinct versions.
constexpr const char* kInventedVersionPatterns[] = {
    "#.#.###", "##.#.#.####", "202#.#.#", "#.##", "#.#.#", "1#.0.##.0", "#.##.####.#",
};

// Replaces each '#' with a digit 0-9 and each '@' with 1-9, one draw per placeholder, and leaves
// other characters as they are; "13#.0" may become "134.0". A pattern without placeholders comes
// back unchanged and uses no draws.
std::string ExpandPattern(SeededRandom& random, const std::string& pattern) {
    std::string text = pattern;
    for (char& c : text) {
        if (c == '#') c = static_cast<char>('0' + random.Below(10));
        else if (c == '@') c = static_cast<char>('1' + random.Below(9));
    }
    return text;
}

// The update days: each month's Patch Tuesday (the second Tuesday), plus an out-of-band day.
std::vector<int> UpdateReleaseDays(SeededRandom& random, std::size_t count) {
    std::vector<int> days;
    const CalendarDate first = CalendarDate::FromYmd(2021, 1, 1);
    const CalendarDate last = CalendarDate::FromYmd(2026, 3, 31);
    for (std::size_t i = 0; i < count; ++i) {
        // The uniform day only chooses the month, so each month in the range is weighted by its
        // number of days.
        const CalendarDate anyDay =
            CalendarDate::FromDayNumber(static_cast<int>(random.Between(first.DayNumber(), last.DayNumber())));
        const CalendarDate monthStart = CalendarDate::FromYmd(anyDay.Year(), anyDay.Month(), 1);
        // Days from the first of the month to the first date whose Weekday() is 2; the +7 keeps
        // the value non-negative before % 7. If the 1st has weekday 4, (2 - 4 + 7) % 7 = 5, so
        // that weekday falls on the 6th, and the +7 below gives the 13th.
        const int firstTuesday = (2 - monthStart.Weekday() + 7) % 7;
        // The Chance draw always happens. 85% of the time the day is one week after firstTuesday;
        // otherwise Below draws any offset 0-27, which every month has, so the date never spills
        // into the next month.
        const int offset = random.Chance(0.85) ? firstTuesday + 7 : static_cast<int>(random.Below(28));
        days.push_back(monthStart.PlusDays(offset).DayNumber());
    }
    // Sorted so that AddUpdates can pair the i-th smallest KB number with the i-th earliest day;
    // equal days are kept.
    std::sort(days.begin(), days.end());
    return days;
}

}  // namespace

SoftwareCatalogue::SoftwareCatalogue(std::uint64_t seed) {
    // A fixed stream of its own makes the catalogue depend only on the seed.
    SeededRandom random = SeededRandom::ForStream(seed, 0x50F7'CA7A'1000ull);
    AddKnownTitles(random);
    AddInventedTitles(random);
    // Sorting uses no draws, so it leaves the random sequence unchanged. std::string compares
    // bytes as unsigned, so uppercase sorts before lowercase, and names that start with UTF-8
    // non-ASCII letters, such as the Japanese ones, sort after all ASCII names.
    std::sort(titles_.begin(), titles_.end(),
              [](const Title& a, const Title& b) { return a.name < b.name; });
    AddUpdates(random);
}

void SoftwareCatalogue::AddTitle(SeededRandom& random, const std::string& name,
                                 const std::string& versionPattern, double popularity) {
    // Versions start empty and popularity is stored as given.
    Title title{name, {}, popularity};
    // Between includes both ends, so 2, 3, 4 or 5, drawn before any version.
    const std::size_t wanted = static_cast<std::size_t>(random.Between(2, 5));
    // A pattern without '#' yields one build only; retrying a few times keeps the loop bounded.
    for (int attempt = 0; attempt < 20 && title.versions.size() < wanted; ++attempt) {
        std::string version = ExpandPattern(random, versionPattern);
        // Repeats are dropped, so versions stay distinct and keep the order they were first drawn
        // in. A pattern with few expansions, such as "3.0.2#" with ten, may need several attempts.
        if (std::find(title.versions.begin(), title.versions.end(), version) == title.versions.end())
            title.versions.push_back(std::move(version));
    }
    titles_.push_back(std::move(title));
}

// Known titles come first and in table order. Each one uses one draw for its version count plus
// one draw per placeholder in each attempt.
void SoftwareCatalogue::AddKnownTitles(SeededRandom& random) {
    for (const KnownTitle& known : kKnownTitles)
        AddTitle(random, known.name, known.versionPattern, known.popularity);
}

void SoftwareCatalogue::AddInventedTitles(SeededRandom& random) {
    // Holds every known name, so an invented name never repeats a known title or an earlier
    // invented one.
    std::set<std::string> names;
    for (const Title& title : titles_) names.insert(title.name);
    // kTitleCount counts the known titles too, so only the remainder is invented.
    while (titles_.size() < kTitleCount) {
        std::string name = std::string(random.Pick(kInventedVendors)) + " " +
                           random.Pick(kInventedProducts) +
                           random.Pick(kInventedSuffixes);
        // A repeated name has used three Pick draws and adds no title; the loop just draws again.
        if (!names.insert(name).second) continue;
        // Line-of-business software is rare on any one machine: popularity skews low.
        const double popularity = 0.01 + 0.6 * random.Unit() * random.Unit();
        // The version pattern is drawn after the popularity, and AddTitle's draws follow it.
        AddTitle(random, name, random.Pick(kInventedVersionPatterns), popularity);
    }
}

void SoftwareCatalogue::AddUpdates(SeededRandom& random) {
    // Draws numbers from 5000000 to 5059999 until kUpdateCount distinct ones are held. The set
    // drops repeats and gives them back in ascending order.
    std::set<std::uint64_t> numbers;
    while (numbers.size() < kUpdateCount) numbers.insert(5000000 + random.Below(60000));
    // The days are drawn after the numbers, from the same generator, and come back sorted. There
    // are exactly kUpdateCount of them, so days[i++] stays in range.
    const std::vector<int> days = UpdateReleaseDays(random, kUpdateCount);
    std::size_t i = 0;
    // Both sequences ascend, so pairing them by position gives the Updates() order: the smallest
    // number gets the earliest day, and a later day never gets a lower number.
    for (const std::uint64_t number : numbers) {
        const CalendarDate date = CalendarDate::FromDayNumber(days[i++]);
        // date and dayNumber both come from the same CalendarDate, so the two fields always
        // describe the same day.
        updates_.push_back({"KB" + std::to_string(number), date.Format(), date.DayNumber()});
    }
}

}  // namespace tovrin::corpus
