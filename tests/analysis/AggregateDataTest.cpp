/*
 * Checks how the four charts (Manufacturer, Chassis, Os, OsVersion) are counted from log pages:
 * one log's text, a merged file list, and refresh counts under filters. The fast results are
 * compared with a slow reference that reads every file again and walks every property, chart by
 * chart. Helpers wrap JSON in a page, flatten counts into text, make scratch folders and build
 * file trees from a generated corpus's manifest. The later tests change, age or hold files between
 * a scan and a refresh, to show that what the scan read is used only while a log's stamp still
 * matches.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CsvExportTestNodes.h"
#include "HeldOpenFile.h"
#include "LogCorpusGenerator.h"
#include "TestCultures.h"
#include "TestWork.h"
#include "analysis/FixtureFolder.h"
#include "analysis/LogPage.h"
#include "analysis/filters/AggregateData.h"
#include "analysis/filters/RefreshCounts.h"
#include "analysis/scan/LoadAndScanDirectory.h"
#include "analysis/tree/TreeFilter.h"
#include "analysis/tree/TreeOperations.h"
#include "logreading/ReadLogData.h"
#include "logreading/TransformValue.h"
#include "logreading/data/AllProperties.h"
#include "logreading/files/FileStamp.h"
#include "logreading/files/LogFileReader.h"
#include "logreading/files/NativePath.h"
#include "logreading/text/UnicodeText.h"

namespace fs = std::filesystem;
using namespace tovrin;

namespace {

// A fixed culture, so chassis decoding does not depend on the machine's locale.
const Culture kEnglish = test::EnglishCulture();

// Puts the JSON inside the data-dump script element that a log page carries; a page without it
// counts nothing, as the first test's last check shows.
std::string Page(std::string_view json)
{
    return "<html><body><script id=\"data-dump\">" + std::string(json) + "</script></body></html>";
}

// One chart's counts written as "value=count" in order, for compact expectations.
std::string Describe(const CountMap& counts)
{
    // Entries are joined by single spaces in the order Entries gives, so two Dell values and one
    // HP value read "Dell=2 HP=1"; an empty chart gives "".
    std::string text;
    for (const auto& [value, count] : counts.Entries())
        text += (text.empty() ? "" : " ") + value + "=" + std::to_string(count);
    return text;
}

std::array<std::string, 4> Describe(const CategoryCounts& counts)
{
    // Always in the chart order Manufacturer, Chassis, Os, OsVersion, the order every expected
    // array in these tests uses.
    return {Describe(counts[Category::Manufacturer]), Describe(counts[Category::Chassis]),
            Describe(counts[Category::Os]), Describe(counts[Category::OsVersion])};
}

// Counting by the rules read literally: each chart's file list on its own, one file after the
// other, every property visited through the records.
CategoryCounts ReferenceAggregate(const std::vector<std::string>& files)
{
    CategoryCounts counts;
    for (const std::string& path : files) {
        // Files that cannot be read, or that hold no log document, add nothing, just as a missing
        // file must add nothing in the fast path.
        const std::optional<std::string> text = ReadLogFileText(NativePath(path), FileSharing::Read);
        if (!text)
            continue;
        const LogReadResult result = ReadLogData(*text);
        if (!std::holds_alternative<LogDocument>(result))
            continue;
        AllProperties(std::get<LogDocument>(result), [&](const std::optional<Property>& p) {
            // Returning false ends the walk at a null entry, so nothing after a null section or
            // property is counted; returning true goes on to the next property.
            if (!p)
                return false;
            if (!p->Name || !p->Value)
                return true;
            // Names must match exactly after Unicode white space is trimmed from both ends: "
            // Manufacturer " counts, but "manufacturer" and "OS  Version" do not.
            const std::string name(TrimUnicodeWhiteSpace(*p->Name));
            const std::string value(TrimUnicodeWhiteSpace(*p->Value));
            if (name.empty() || value.empty())
                return true;
            if (name == "Manufacturer")
                counts[Category::Manufacturer].Add(value);
            else if (name == "Chassis")
                counts[Category::Chassis].Add(TransformValue(std::string("Chassis"), value, kEnglish));
            else if (name == "OS")
                counts[Category::Os].Add(value);
            else if (name == "OS Version")
                counts[Category::OsVersion].Add(value);
            return true;
        });
    }
    return counts;
}

// Each chart counts the files that pass every filter except the one on its own category, and only
// that chart is kept from their full count.
CategoryCounts ReferenceRefresh(const FilterPairs& filters, const std::shared_ptr<const FileNodeList>& tree)
{
    CategoryCounts counts;
    for (const Category chart : kCategories) {
        const auto files = GetFilteredFilesUsing(tree, FiltersWithout(filters, chart));
        counts[chart] = ReferenceAggregate(files)[chart];
    }
    return counts;
}

class TempFolder {
public:
    // A name per process, so test programs running at once do not share a folder; a leftover from
    // an earlier run is removed before use.
    TempFolder() : path_(fs::temp_directory_path() / ("tovrin-aggregate-" + std::to_string(::getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }
    std::string Write(const std::string& name, const std::string& text) const
    {
        const fs::path file = path_ / name;
        // Binary, so the bytes land as given, with no line-end translation on Windows.
        std::ofstream(file, std::ios::binary) << text;
        return PathText(file);
    }

private:
    fs::path path_;
};

// A tree of the generated corpus's readable logs, one folder node per folder, as a scan gives it.
std::shared_ptr<const FileNodeList> TreeOf(const fs::path& root, const corpus::CorpusManifest& manifest)
{
    // Keyed by parent folder path, so each folder gets one node; folder nodes enter the tree in
    // the order their first log appears.
    std::map<std::string, FileNodePtr> folders;
    auto tree = std::make_shared<FileNodeList>();
    for (const corpus::ManifestEntry& entry : manifest.Entries()) {
        // A scan lists neither hidden files nor plain text files, so the tree leaves them out too.
        if (entry.kind == corpus::LogKind::IgnoredHidden || entry.kind == corpus::LogKind::IgnoredText)
            continue;
        const fs::path path = root / entry.relativePath;
        auto file = std::make_shared<FileNode>();
        file->Name = path.filename().string();
        file->FullPath = path.string();
        file->TotalFiles = 1;
        // An empty manufacturer or OS in the manifest leaves the field unset, while the chassis
        // always goes through TransformValue, empty or not.
        if (!entry.manufacturer.empty())
            file->Manufacturer = entry.manufacturer;
        file->Chassis = TransformValue(std::string("Chassis"), entry.chassis, kEnglish);
        if (!entry.os.empty())
            file->Os = entry.os;
        FileNodePtr& folder = folders[path.parent_path().string()];
        if (!folder) {
            folder = std::make_shared<FileNode>();
            folder->Name = path.parent_path().filename().string();
            tree->push_back(folder);
        }
        folder->Children.push_back(file);
        // Counted per added log, so a folder's total equals its number of children.
        folder->TotalFiles += 1;
    }
    return tree;
}

}  // namespace

TEST(AggregateData, CountsEveryMatchingPropertyByItsTrimmedNameAndValue)
{
    struct Case { std::string_view json; std::array<std::string, 4> counts; };
    const Case cases[] = {
        // Every match counts, AppInfo first; names exact after trimming; values trimmed.
        {R"({"AppInfo":[{"Properties":[{"Name":"Manufacturer","Value":"Dell"}]}],
             "Overview":[{"Properties":[{"Name":" Manufacturer ","Value":" Dell "},{"Name":"manufacturer","Value":"x"},
                                        {"Name":"OS","Value":"W11"},{"Name":"OS","Value":"W10"},{"Name":"OS Version","Value":"10.0"},
                                        {"Name":"OS  Version","Value":"y"},{"Name":"Manufacturer","Value":"HP"}]}]})",
         {"Dell=2 HP=1", "", "W11=1 W10=1", "10.0=1"}},
        // Blank or absent values and names count nothing; chassis codes are decoded.
        {R"({"Overview":[{"Properties":[{"Name":"Manufacturer","Value":" \u00A0 "},{"Name":"Manufacturer"},
                                        {"Value":"x"},{"Name":"","Value":"x"},{"Name":"Chassis","Value":" 3 "},
                                        {"Name":"Chassis","Value":"3"},{"Name":"Chassis","Value":"Box"},{"Name":"Chassis","Value":"0"}]}]})",
         {"", "Desktop=2 Box=1 Undefined(0)=1", "", ""}},
        // A null section or property entry ends the log's counting there.
        {R"({"AppInfo":[{"Properties":[{"Name":"OS","Value":"A"}]}, null],
             "Overview":[{"Properties":[{"Name":"OS","Value":"B"}]}]})",
         {"", "", "A=1", ""}},
        {R"({"Overview":[{"Properties":[{"Name":"OS","Value":"A"}, null, {"Name":"OS","Value":"B"}]}]})",
         {"", "", "A=1", ""}},
        // Nothing from a JSON null dump or bad JSON.
        {"null", {"", "", "", ""}},
        {R"({"Overview":[{"Properties":[{"Name":"OS","Value":"A"}]}],})", {"", "", "", ""}},
    };
    // One log's counts are merged into an empty set of charts, giving the same layout that
    // Describe flattens.
    const auto count = [](std::string_view text) {
        CategoryCounts counts;
        MergeCounts(counts, CountLogText(text, kEnglish));
        return Describe(counts);
    };
    for (const Case& c : cases)
        EXPECT_EQ(count(Page(c.json)), c.counts) << c.json;
    EXPECT_EQ(count("<html>no dump</html>"), (std::array<std::string, 4>{}));
}

TEST(AggregateData, MergesFilesInTheirOrderAndSkipsUnreadableOnes)
{
    const TempFolder folder;
    const auto log = [](std::string_view os) {
        return Page(R"({"Overview":[{"Properties":[{"Name":"OS","Value":")" + std::string(os) + R"("}]}]})");
    };
    // missing.html is never written, so it cannot be read and is skipped; a.html and c.html give
    // B=2 and b.html gives A=1.
    const std::vector<std::string> files = {
        folder.Write("a.html", log("B")), folder.Write("b.html", log("A")),
        PathText(folder.Path() / "missing.html"), folder.Write("c.html", log("B")),
    };
    EXPECT_EQ(Describe(AggregateData(files, kEnglish, tovrin::test::TestWork())[Category::Os]), "B=2 A=1");
    // An empty file list gives four empty charts.
    EXPECT_EQ(Describe(AggregateData({}, kEnglish, tovrin::test::TestWork())), (std::array<std::string, 4>{}));
}

TEST(RefreshCounts, EqualsCountingEachChartsFilesOneAfterAnother)
{
    const TempFolder folder;
    corpus::CorpusOptions options;
    options.count = 300;
    options.sizeKb = 8;
    options.brokenFraction = 0.3;
    const corpus::CorpusManifest manifest = corpus::GenerateCorpus(folder.Path(), options);
    const auto tree = TreeOf(folder.Path(), manifest);

    const CategoryCounts all = ComputeRefreshCounts({}, tree, kEnglish, tovrin::test::TestWork()).Value();
    // At least three manufacturers, so a filter on one of them leaves some logs out and the
    // filtered charts truly differ.
    ASSERT_GE(all[Category::Manufacturer].Entries().size(), 3u);
    const std::string& topMaker = all[Category::Manufacturer].Entries()[0].first;
    const std::string& topChassis = all[Category::Chassis].Entries()[0].first;
    // No filter, one filter, two filters given in the opposite of chart order, and a filter that
    // no log passes.
    const FilterPairs cases[] = {
        {},
        {{Category::Manufacturer, topMaker}},
        {{Category::Chassis, topChassis}, {Category::Manufacturer, topMaker}},
        {{Category::Os, "no such system"}},
    };
    for (const FilterPairs& filters : cases) {
        const CategoryCounts fast = ComputeRefreshCounts(filters, tree, kEnglish, tovrin::test::TestWork()).Value();
        // The filter count in the message tells which case failed.
        EXPECT_EQ(Describe(fast), Describe(ReferenceRefresh(filters, tree))) << filters.size();
    }
    // The chart of a filtered category still counts every log; the others only the passing ones.
    const CategoryCounts filtered = ComputeRefreshCounts({{Category::Manufacturer, topMaker}}, tree, kEnglish, tovrin::test::TestWork()).Value();
    // The chart of the filtered category ignores its own filter, so it equals the unfiltered one,
    // while the Os chart counts only that maker's logs.
    EXPECT_EQ(Describe(filtered[Category::Manufacturer]), Describe(all[Category::Manufacturer]));
    EXPECT_NE(Describe(filtered[Category::Os]), Describe(all[Category::Os]));
    // A null tree gives four empty charts rather than an error.
    EXPECT_EQ(Describe(ComputeRefreshCounts({}, nullptr, kEnglish, tovrin::test::TestWork()).Value()), (std::array<std::string, 4>{}));
}

TEST(RefreshCounts, WithTwoFiltersEachChartCountsTheLogsThatPassTheOthers)
{
    //   site1/a.html  Dell  Desktop  Windows 11  23H2
    //   site1/b.html  Dell  Laptop   Windows 10  22H2
    //   site2/c.html  HP    Laptop   Windows 11  23H2
    //   site2/d.html  HP    Desktop  Windows 11  22H2
    //   e.html        Dell  Laptop   Windows 11  22H2
    const test::FixtureFolder folder;
    const auto log = [&](const std::string& path, const char* maker, const char* chassis, const char* os,
                         const char* version) {
        // The page stores the chassis as a code while the node stores the name, as a scan would
        // have recorded it.
        const char* code = std::string_view(chassis) == "Desktop" ? "3" : "9";
        FileNodePtr node = test::LogNode(folder.WriteFile(path, test::SummaryLogPage(maker, code, os, version)));
        node->Manufacturer = maker;
        node->Chassis = chassis;
        node->Os = os;
        node->OsVersion = version;
        return node;
    };
    const auto tree = std::make_shared<const FileNodeList>(FileNodeList{
        test::FolderNode("site1", {log("site1/a.html", "Dell", "Desktop", "Windows 11", "23H2"),
                                   log("site1/b.html", "Dell", "Laptop", "Windows 10", "22H2")}),
        test::FolderNode("site2", {log("site2/c.html", "HP", "Laptop", "Windows 11", "23H2"),
                                   log("site2/d.html", "HP", "Desktop", "Windows 11", "22H2")}),
        log("e.html", "Dell", "Laptop", "Windows 11", "22H2"),
    });

    // The Manufacturer chart counts the Windows 11 logs (a, c, d, e), the Os chart the Dell logs
    // (a, b, e), the other two the logs that pass both (a, e).
    const std::array<std::string, 4> expected = {"Dell=2 HP=2", "Desktop=1 Laptop=1", "Windows 11=2 Windows 10=1",
                                                 "23H2=1 22H2=1"};
    const std::pair<Category, std::string> maker = {Category::Manufacturer, "Dell"};
    const std::pair<Category, std::string> os = {Category::Os, "Windows 11"};
    EXPECT_EQ(Describe(ComputeRefreshCounts({maker, os}, tree, kEnglish, tovrin::test::TestWork()).Value()), expected);
    // The same result with the filters in either order: each chart applies the others as a set.
    EXPECT_EQ(Describe(ComputeRefreshCounts({os, maker}, tree, kEnglish, tovrin::test::TestWork()).Value()), expected);
}

namespace {

// Moves a file's modification time an hour back, as for a log written long before the scan.
void Age(const fs::path& file)
{
    // An hour back puts the file's time well before the scan, so the scan can treat what it read
    // as settled.
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
}

void AgeAll(const fs::path& root)
{
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            Age(entry.path());
    }
}

// Depth first, each node before its children; only file nodes are kept, from any depth.
std::vector<FileNodePtr> LogsOf(const FileNodeList& nodes)
{
    std::vector<FileNodePtr> logs;
    for (const FileNodePtr& node : nodes) {
        if (node->IsFile())
            logs.push_back(node);
        for (FileNodePtr& log : LogsOf(node->Children))
            logs.push_back(std::move(log));
    }
    return logs;
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    // trunc drops the old bytes, so a shorter content leaves no old tail behind.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The same bytes with every letter of the first manufacturer's value changed: the size stays.
std::string SameSizeOtherMaker(std::string bytes)
{
    const std::size_t name = bytes.find("\"Manufacturer\"");
    // The value starts 10 bytes after the start of "Value": ", the length of that text.
    const std::size_t value = name == std::string::npos ? name : bytes.find("\"Value\": \"", name);
    if (value != std::string::npos) {
        for (std::size_t i = value + 10; i < bytes.size() && bytes[i] != '"'; ++i)
            bytes[i] = bytes[i] == 'Q' ? 'R' : 'Q';
    }
    return bytes;
}

#ifdef _WIN32
// The refresh opens each log with read sharing only, and so looks at its stamp: a log that another
// program holds open for writing counts nothing, though the scan, which shares writing too, read
// it; what the scan counted of it is not used, as its stamp cannot be compared.
TEST(RefreshCounts, ALogAnotherProgramHoldsOpenForWritingCountsNothing)
{
    const test::FixtureFolder fixture;
    const std::string held = fixture.WriteFile("held.html", test::SummaryLogPage("Held", "3", "Windows 11", "23H2"));
    const std::string free = fixture.WriteFile("free.html", test::SummaryLogPage("Free", "3", "Windows 11", "23H2"));
    AgeAll(NativePath(fixture.Path()));  // settled: the scan's counts would serve while the stamp is unchanged
    // The holder shares reading and writing, so the scan can still open the file, but an open that
    // shares only reading conflicts with the holder's write access.
    const test::HeldOpenFile holder(held, test::HeldOpenFile::Sharing::ReadWrite);
    const Result<FileNodeList> scanned = LoadAndScanDirectory(fixture.Path(), kEnglish, test::TestWork());
    ASSERT_TRUE(scanned.Ok()) << scanned.Error().Message;
    ASSERT_EQ(CountFilesRecursive(scanned.Value()), 2);

    const auto tree = std::make_shared<const FileNodeList>(scanned.Value());
    const CategoryCounts counts = ComputeRefreshCounts({}, tree, kEnglish, test::TestWork()).Value();
    EXPECT_EQ(Describe(counts[Category::Manufacturer]), "Free=1");
    EXPECT_EQ(Describe(counts[Category::Os]), "Windows 11=1");
    // AggregateData skips the held log in the same way.
    EXPECT_EQ(Describe(AggregateData({held, free}, kEnglish, test::TestWork())[Category::Manufacturer]), "Free=1");
}
#endif

}  // namespace

TEST(RefreshCounts, FromTheScansReadingEqualsReadingEveryLogAgainAlsoAfterChanges)
{
    const TempFolder folder;
    corpus::CorpusOptions options;
    options.count = 300;
    options.sizeKb = 8;
    options.brokenFraction = 0.3;
    corpus::GenerateCorpus(folder.Path(), options);
    AgeAll(folder.Path());
    const Result<FileNodeList> scan = LoadAndScanDirectory(folder.Path().string(), kEnglish, test::TestWork());
    ASSERT_TRUE(scan.Ok());
    const auto tree = std::make_shared<const FileNodeList>(scan.Value());
    const std::vector<FileNodePtr> logs = LogsOf(*tree);
    // At least 40 logs, because the changes below pick every seventh log up to index 35.
    ASSERT_GE(logs.size(), 40u);
    // After AgeAll the scan marks its readings settled, which is what lets the refresh use them
    // without reading again.
    ASSERT_TRUE(logs[0]->Reading && logs[0]->Reading->Settled);

    const CategoryCounts all = ComputeRefreshCounts({}, tree, kEnglish, test::TestWork()).Value();
    const FilterPairs cases[] = {
        {},
        {{Category::Manufacturer, all[Category::Manufacturer].Entries()[0].first}},
        {{Category::Chassis, all[Category::Chassis].Entries()[0].first},
         {Category::Os, all[Category::Os].Entries()[0].first}},
    };
    const auto expectSameAsReadingAgain = [&](const char* when) {
        for (const FilterPairs& filters : cases) {
            EXPECT_EQ(Describe(ComputeRefreshCounts(filters, tree, kEnglish, test::TestWork()).Value()),
                      Describe(ReferenceRefresh(filters, tree)))
                << when << ", " << filters.size() << " filters";
        }
    };
    // Before any change, every log can be counted from the scan's reading.
    expectSameAsReadingAgain("unchanged");

    // Changes of every kind between two refreshes, each to its own log.
    const auto path = [&](std::size_t i) { return fs::path(*logs[i * 7]->FullPath); };
    WriteBytes(path(0), tovrin::test::SummaryLogPage("Changed Maker", "9", "Other OS", "1"));
    // Cut to 100 bytes, which changes its size; the next log is deleted and the one after made
    // unreadable.
    fs::resize_file(path(1), 100);
    fs::remove(path(2));
    fs::permissions(path(3), fs::perms::none);
    {
        // Rewritten at the same size, its modification time put back: only the change time tells.
        const auto time = fs::last_write_time(path(4));
        WriteBytes(path(4), SameSizeOtherMaker(ReadBytes(path(4))));
        fs::last_write_time(path(4), time);
    }
    {
        // Replaced by another file that keeps the old one's time (touch -r, then a rename).
        const fs::path replacement = folder.Path() / "replacement.tmp";
        WriteBytes(replacement, tovrin::test::SummaryLogPage("Replacing Maker", "3", "Another OS", "2"));
        fs::last_write_time(replacement, fs::last_write_time(path(5)));
        fs::rename(replacement, path(5));
    }
    expectSameAsReadingAgain("after changes");
    // Permissions are given back once the checks are done.
    fs::permissions(path(3), fs::perms::owner_all);
}

TEST(RefreshCounts, AnUnchangedLogIsCountedFromTheScansReadingAndAChangedOneReadAgain)
{
    const TempFolder folder;
    const std::string path = folder.Write("pc.html", Page(R"({"Overview": [{"Properties": [
        {"Name": "Manufacturer", "Value": "On Disk"}]}]})"));
    Age(path);
    FileNodePtr log = test::LogNode(path);
    // What a scan that read another content would have kept: only an unread log can count it.
    const ScanReading reading{LogCounts{{{Category::Manufacturer, "From The Scan"}}}, *StampOfLog(NativePath(path)), true};
    log->Reading = std::make_shared<const ScanReading>(reading);
    const auto tree = std::make_shared<const FileNodeList>(FileNodeList{log});
    const auto makers = [&] {
        return Describe(ComputeRefreshCounts({}, tree, kEnglish, test::TestWork()).Value()[Category::Manufacturer]);
    };

    // Stamp unchanged and settled: the scan's counts are used and the file is not read.
    EXPECT_EQ(makers(), "From The Scan=1");
    ScanReading unsettled = reading;  // modified just before the scan read it: read again every time
    unsettled.Settled = false;
    log->Reading = std::make_shared<const ScanReading>(unsettled);
    EXPECT_EQ(makers(), "On Disk=1");
    // The settled reading is put back, so only the time change below forces a new read.
    log->Reading = std::make_shared<const ScanReading>(reading);
    // One second later is enough to change the stamp, and the file is read again.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
    EXPECT_EQ(makers(), "On Disk=1");
}

TEST(LogCounts, KeepsEveryValueWithItsCategoryInOrderWhateverItsLength)
{
    // Lengths of 127 and 128, one on each side of that step, and one far longer.
    const std::string longValues[] = {std::string(127, 'a'), std::string(128, 'b'), std::string(20000, 'c')};
    LogCounts counts;
    std::vector<std::pair<Category, std::string>> added;
    for (const std::string& value : {std::string("Dell"), longValues[0], longValues[1], longValues[2], std::string("x")}) {
        // Categories cycle by position, so the fifth value wraps back to the first category.
        const Category category = kCategories[added.size() % kCategories.size()];
        counts.Add(category, value);
        added.emplace_back(category, value);
    }
    std::vector<std::pair<Category, std::string>> visited;
    counts.ForEach([&](Category category, std::string_view value) { visited.emplace_back(category, value); });
    // ForEach must give every category and value pair back exactly, in the order added.
    EXPECT_EQ(visited, added);
    EXPECT_TRUE(LogCounts().Empty());
}
