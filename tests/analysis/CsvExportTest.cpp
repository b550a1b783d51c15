#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#endif
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "CsvExportTestNodes.h"
#include "ExportedCsvText.h"
#include "FixtureFolder.h"
#include "HeldOpenFile.h"
#include "LogPage.h"
#include "TestCultures.h"
#include "analysis/export/ProgramDisplayName.h"
#include "analysis/export/internal/CsvFileWriter.h"
#include "analysis/scan/LoadAndScanDirectory.h"
#include "logreading/files/NativePath.h"
#ifdef _WIN32
#include "logreading/files/WindowsError.h"
#endif

using namespace tovrin;
using test::FolderNode;
using test::LogNode;
using test::LogPage;

namespace {

constexpr LocalDateTime kExportTime{2026, 4, 18, 9, 5, 7};

LocalDateTime FixedClock()
{
    return kExportTime;
}

// The first line for the fixed clock, in the English culture, without its line end.
std::string FirstLine(std::string_view exportTime = "2026/04/18 09:05:07")
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + string chains.
    std::string line = "\"";
    line += ProgramDisplayName();
    line += "\",\"Version: ";
    line += ProgramVersion();
    line += "\",\"Exported: ";
    line += exportTime;
    line += '"';
    return line;
}

// The lines of a CSV text, each followed by CR LF.
std::string Lines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines)
        (text += line) += "\r\n";
    return text;
}

// A data dump with one AppInfo section and one Overview section, from the sections' property lists.
std::string Dump(std::string_view appInfoProperties, std::string_view overviewProperties)
{
    return R"({"AppInfo": [{"Title": "Report", "Properties": [)" + std::string(appInfoProperties)
           + R"(]}], "Overview": [{"Title": "Computer", "Properties": [)" + std::string(overviewProperties) + "]}]}";
}

class CsvExport : public testing::Test {
protected:
    // Writes a log below the fixture folder and returns its node.
    FileNodePtr Log(std::string_view relative, std::string_view dump) const
    {
        return LogNode(folder_.WriteFile(relative, LogPage(dump)));
    }

    // The exported file's text after its byte-order mark ("" for no file).
    std::string Export(const FileNodeList& nodes, const std::string& chosen) const
    {
        return test::ExportedText(nodes, chosen, Output(), test::EnglishCulture(), FixedClock).value_or("");
    }
    std::string Export(const FileNodeList& nodes) const { return Export(nodes, folder_.Path()); }

    // Where the exports go: beside the logs, not among them.
    std::string Output() const { return output_.Path("export.csv"); }

    test::FixtureFolder folder_;
    test::FixtureFolder output_;
};

TEST_F(CsvExport, TreeWithoutLogsGivesNoFile)
{
    const FileNodePtr text = LogNode(folder_.WriteFile("notes.txt", LogPage("{}")));
    const std::vector<FileNodeList> trees = {
        {},
        {FolderNode("empty", {})},
        {FolderNode("site", {text, FolderNode("room", {})})},
    };
    for (const FileNodeList& tree : trees) {
        EXPECT_EQ(test::ExportedText(tree, folder_.Path(), Output(), test::EnglishCulture(), FixedClock), std::nullopt);
        // Nor is a file that exists changed.
        const std::string existing = output_.WriteFile("existing.csv", "old");
        EntryGate gate;
        EXPECT_TRUE(ExportCsvFile(tree, folder_.Path(), existing, test::EnglishCulture(), FixedClock, test::TestWork(), gate).Ok());
        EXPECT_EQ(test::FileBytes(existing), "old");
    }
}

TEST_F(CsvExport, WritesFirstLineHeaderAndOneRowPerLog)
{
    const FileNodeList tree = {
        FolderNode("site1", {FolderNode("room2", {Log("site1/room2/PC-2.html", Dump(R"({"Name": "Tool", "Value": "Pellune"})",
                                                                              R"({"Name": "Manufacturer", "Value": "Dell"})"))})}),
        Log("PC-1.HTML", Dump("", R"({"Name": "Manufacturer", "Value": "HP"}, {"Name": "OS", "Value": "Windows 11"})")),
    };
    EXPECT_EQ(Export(tree), Lines({FirstLine(),
                                   R"("FolderPath","FileName","Tool","Manufacturer","OS")",
                                   R"("site1\room2","PC-2.html","Pellune","Dell",)",
                                   R"(".","PC-1.HTML",,"HP","Windows 11")"}));
}

TEST_F(CsvExport, FolderFieldsAreRelativeToTheChosenFolder)
{
    const FileNodeList tree = {Log("a/b/in-b.html", "{}"), Log("a/in-a.html", "{}"), Log("a/c/in-c.html", "{}"),
                               Log("top.html", "{}")};
    struct Case {
        std::string chosen;
        std::vector<std::string_view> folders;  // of the four logs
    };
    const Case cases[] = {
        {folder_.Path("a"), {"b", ".", "c", ".."}},
        // Trailing separators do not count.
        {folder_.Path("a") + "/", {"b", ".", "c", ".."}},
        {folder_.Path("a") + "///", {"b", ".", "c", ".."}},
        // Logs outside the chosen folder: ".." steps up to the common part, then down.
        {folder_.Path("a/b"), {".", "..", R"(..\c)", R"(..\..)"}},
        {folder_.Path("a/c/d"), {R"(..\..\b)", R"(..\..)", "..", R"(..\..\..)"}},
        {folder_.Path(), {R"(a\b)", "a", R"(a\c)", "."}},
    };
    for (const Case& c : cases) {
        std::string expected = Lines({FirstLine(), R"("FolderPath","FileName")"});
        const char* names[] = {"in-b.html", "in-a.html", "in-c.html", "top.html"};
        for (std::size_t i = 0; i < 4; ++i)
            ((((expected += '"') += c.folders[i]) += "\",\"") += names[i]) += "\"\r\n";
        EXPECT_EQ(Export(tree, c.chosen), expected) << c.chosen;
    }
}

// Names that are not ASCII are written as they are, in UTF-8 (on Windows from the system's UTF-16).
TEST_F(CsvExport, NonAsciiFileAndFolderNamesAreWrittenAsUtf8)
{
    const std::string dump = Dump("", R"({"Name": "Manufacturer", "Value": "Dell"})");
    const FileNodeList tree = {Log("Düsseldorf-東京/Größe/PC-Ünïcödé-\U0001F600.html", dump),
                               Log("Düsseldorf-東京/pc.html", dump), Log("Zürich/pc.html", dump)};
    EXPECT_EQ(Export(tree, folder_.Path("Düsseldorf-東京")),
              Lines({FirstLine(), R"("FolderPath","FileName","Manufacturer")",
                     "\"Größe\",\"PC-Ünïcödé-\U0001F600.html\",\"Dell\"", "\".\",\"pc.html\",\"Dell\"",
                     "\"..\\Zürich\",\"pc.html\",\"Dell\""}));
}

#ifndef _WIN32
// A name that is not UTF-8 becomes text (one U+FFFD per maximal ill-formed subpart) only once the
// folder field is made: a folder whose name differs from the chosen one only in such a byte is
// another folder.
TEST_F(CsvExport, FileAndFolderNamesThatAreNotUtf8BecomeText)
{
    const std::string dump = Dump("", R"({"Name": "Manufacturer", "Value": "Dell"})");
    const FileNodeList tree = {Log("caf\xE9/pc\xFF.html", dump), Log("caf\xE9/pc\xFE.html", dump),
                               Log("caf\xE8/sub\xC3/pc\xE2\x82.html", dump)};
    EXPECT_EQ(Export(tree, folder_.Path("caf\xE9")),
              Lines({FirstLine(), R"("FolderPath","FileName","Manufacturer")",
                     "\".\",\"pc\uFFFD.html\",\"Dell\"", "\".\",\"pc\uFFFD.html\",\"Dell\"",
                     "\"..\\caf\uFFFD\\sub\uFFFD\",\"pc\uFFFD.html\",\"Dell\""}));
}
#endif

TEST_F(CsvExport, NamesAreTrimmedAndCompareExactly)
{
    const FileNodeList tree = {
        Log("one.html", Dump(R"({"Name": "Manufacturer", "Value": "Dell"}, {"Name": "OS", "Value": "Windows 10"})",
                             R"({"Name": " Manufacturer\u00A0", "Value": "Lenovo"}, {"Name": "X", "Value": "1"},)"
                             R"({"Name": "X", "Value": "  "})")),
        Log("two.html", Dump("", R"({"Name": "Os", "Value": "Linux"})")),
    };
    // The later value wins, a blank one too; "OS" and "Os" are different columns.
    EXPECT_EQ(Export(tree), Lines({FirstLine(),
                                   R"("FolderPath","FileName","Manufacturer","OS","X","Os")",
                                   R"(".","one.html","Lenovo","Windows 10",,)",
                                   R"(".","two.html",,,,"Linux")"}));
}

TEST_F(CsvExport, AbsentAndBlankNamesGiveNoColumn)
{
    const FileNodeList tree = {Log("pc.html", Dump(R"({"Value": "no name"}, {"Name": null, "Value": "null name"},)"
                                                   R"({"Name": "", "Value": "empty"}, {"Name": " \t\u3000", "Value": "blank"})",
                                                   R"({"Name": "Kept", "Value": "yes"})"))};
    EXPECT_EQ(Export(tree), Lines({FirstLine(), R"("FolderPath","FileName","Kept")", R"(".","pc.html","yes")"}));
}

TEST_F(CsvExport, ValuesAreDecodedAndQuoted)
{
    const FileNodeList tree = {Log("pc.html", Dump(R"({"Name": "Chassis", "Value": " 3 "}, {"Name": "Blank", "Value": " "},)"
                                                   R"({"Name": "Absent"}, {"Name": "Model", "Value": "15\" \"Pro\", 2024"},)"
                                                   R"({"Name": "Notes", "Value": "line 1\r\nline 2\n"})",
                                                   R"({"Name": "FolderPath", "Value": "C:\\logs"}, {"Name": "FileName", "Value": "x"})"))};
    EXPECT_EQ(Export(tree),
              Lines({FirstLine(),
                     R"("FolderPath","FileName","Chassis","Blank","Absent","Model","Notes","FolderPath","FileName")",
                     // TransformValue trims: the line breaks inside the value stay, those at its end go.
                     "\".\",\"pc.html\",\"Desktop\",,,\"15\"\" \"\"Pro\"\", 2024\",\"line 1\r\nline 2\",\"C:\\logs\",\"x\""}));
}

TEST_F(CsvExport, LogsWithoutDataGiveNoRow)
{
    const FileNodeList tree = {
        Log("no-sections.html", "{}"),
        Log("null.html", "null"),
        Log("bad-json.html", R"({"AppInfo": [{"Title": "x",}]})"),
        LogNode(folder_.WriteFile("no-dump.html", "<html><body>no data</body></html>")),
        LogNode(folder_.Path("deleted-since-the-scan.html")),
        Log("data.html", Dump(R"({"Name": "A", "Value": "1"})", "")),
    };
    EXPECT_EQ(Export(tree), Lines({FirstLine(), R"("FolderPath","FileName","A")", R"(".","no-sections.html",)",
                                   R"(".","data.html","1")"}));
}

TEST_F(CsvExport, FailingLogKeepsTheNamesItMetBeforeTheFailure)
{
    const FileNodeList tree = {
        // A null property entry fails the log where it stands.
        Log("null-property.html", Dump(R"({"Name": "A", "Value": "1"})", R"({"Name": "B", "Value": "2"}, null, {"Name": "C"})")),
        // A null section entry fails the log before the sections after it.
        Log("null-section.html", R"({"AppInfo": [{"Properties": [{"Name": "D"}]}, null, {"Properties": [{"Name": "E"}]}],)"
                                 R"( "Overview": [{"Properties": [{"Name": "F"}]}]})"),
        Log("good.html", Dump(R"({"Name": "B", "Value": "b"})", "")),
    };
    EXPECT_EQ(Export(tree), Lines({FirstLine(), R"("FolderPath","FileName","A","B","D")", R"(".","good.html",,"b",)"}));
}

TEST_F(CsvExport, EveryLogFailingLeavesFirstLineAndHeader)
{
    const FileNodeList tree = {Log("a.html", Dump(R"({"Name": "A"})", "null")),
                               LogNode(folder_.Path("gone.html"))};
    EXPECT_EQ(Export(tree), Lines({FirstLine(), R"("FolderPath","FileName","A")"}));
}

TEST_F(CsvExport, HeaderFollowsTreeOrderThenAppInfoBeforeOverview)
{
    // Overview comes first in the JSON text, yet AppInfo's names come first.
    const std::string dump = R"({"Overview": [{"Properties": [{"Name": "O1"}, {"Name": "O2"}]}],)"
                             R"( "AppInfo": [{"Properties": [{"Name": "A1"}]}, {"Properties": [{"Name": "A2"}]}]})";
    const FileNodeList tree = {FolderNode("sub", {Log("sub/z.html", Dump(R"({"Name": "Z"})", ""))}),
                               Log("a.html", dump)};
    EXPECT_EQ(Export(tree), Lines({FirstLine(), R"("FolderPath","FileName","Z","A1","A2","O1","O2")",
                                   R"("sub","z.html",,,,,)", R"(".","a.html",,,,,)"}));
}

TEST_F(CsvExport, ExportTimeFollowsTheCultureAndIsTakenAfterReading)
{
    int reads = 0;
    const auto clock = [&] {
        ++reads;
        return LocalDateTime{2025, 1, 31, 14, 5, 0};
    };
    const std::string text =
        test::ExportedText({Log("a.html", "{}")}, folder_.Path(), Output(), test::GermanCulture(), clock).value_or("");
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), FirstLine("2025.01.31 14:05:00"));
}

#ifdef _WIN32
// The export opens each log with read sharing only: a log that another program holds open for
// writing gives no row, though the scan, which shares writing too, reads it.
TEST_F(CsvExport, LogAnotherProgramHoldsOpenForWritingGivesNoRow)
{
    const FileNodeList tree = {Log("held.html", Dump(R"({"Name": "A", "Value": "1"})", "")),
                               Log("free.html", Dump(R"({"Name": "B", "Value": "2"})", ""))};
    const test::HeldOpenFile held(folder_.Path("held.html"), test::HeldOpenFile::Sharing::ReadWrite);
    EXPECT_EQ(Export(tree), Lines({FirstLine(), R"("FolderPath","FileName","B")", R"(".","free.html","2")"}));
}

// A drive's root is scanned whole, its logs' paths joined without a doubled separator, and their
// folder fields start from it; seen from a folder on another drive, the folders are given whole.
// The tests' script lends a drive to this test alone (TOVRIN_TEST_SPARE_DRIVE, "D:" under Wine,
// where a drive is a link in the prefix).
TEST_F(CsvExport, DriveRootIsScannedAndItsFoldersStartFromIt)
{
    const char* drive = std::getenv("TOVRIN_TEST_SPARE_DRIVE");
    if (drive == nullptr)
        GTEST_SKIP() << "No drive to spare: TOVRIN_TEST_SPARE_DRIVE names none.";
    const std::string root = std::string(drive) + "\\";
    const std::filesystem::path site = NativePath(root + "Site1");
    std::filesystem::remove_all(site);
    std::filesystem::create_directory(site);
    const std::string log = root + "Site1\\pc.html";
    std::ofstream(NativePath(log), std::ios::binary) << LogPage(Dump(R"({"Name": "A", "Value": "1"})", ""));

    const Result<FileNodeList> scanned = LoadAndScanDirectory(root, test::EnglishCulture(), test::TestWork());

    ASSERT_TRUE(scanned.Ok()) << scanned.Error().Message;
    const FileNodeList& tree = scanned.Value();
    ASSERT_EQ(tree.size(), 1u);
    ASSERT_EQ(tree[0]->Children.size(), 1u);
    EXPECT_EQ(tree[0]->Children[0]->FullPath, log);
    const std::string header = R"("FolderPath","FileName","A")";
    EXPECT_EQ(Export(tree, root), Lines({FirstLine(), header, R"("Site1","pc.html","1")"}));
    EXPECT_EQ(Export(tree, folder_.Path()), Lines({FirstLine(), header, "\"" + root + "Site1\",\"pc.html\",\"1\""}));
    std::filesystem::remove_all(site);
}
#endif

// What reaches the file when the export cannot run to its end, or may not begin writing.
class CsvExportFile : public CsvExport {
protected:
    FileNodeList Tree() const { return {Log("pc.html", Dump(R"({"Name": "A", "Value": "1"})", ""))}; }

    Result<Done> ExportTo(const std::string& path, const WorkContext& work, EntryGate& gate) const
    {
        return ExportCsvFile(Tree(), folder_.Path(), NativePath(path), test::EnglishCulture(), FixedClock, work, gate);
    }
};

TEST_F(CsvExportFile, ClosedGateOrStoppedJobWritesNothing)
{
    std::stop_source stopped;
    stopped.request_stop();
    for (const bool stop : {false, true}) {
        EntryGate gate;
        if (!stop)
            gate.Close();  // the program is ending
        const WorkContext work{test::TestPool(), stop ? stopped.get_token() : std::stop_token()};
        EXPECT_TRUE(ExportTo(Output(), work, gate).WasStopped());
        EXPECT_EQ(test::FileBytes(Output()), std::nullopt);
        const std::string existing = output_.WriteFile("existing.csv", "old");
        EXPECT_TRUE(ExportTo(existing, work, gate).WasStopped());
        EXPECT_EQ(test::FileBytes(existing), "old");
    }
}

#ifndef _WIN32
TEST_F(CsvExportFile, FileAnotherExportIsWritingIsLeftUntouched)
{
    const std::string path = output_.WriteFile("export.csv", "being written");
    const int other = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EntryGate gate;
    const Result<Done> refused = ExportTo(path, test::TestWork(), gate);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error().Message, "Could not open \"" + path + "\": another export is writing it");
    EXPECT_EQ(test::FileBytes(path), "being written");
    ::close(other);
    EXPECT_TRUE(ExportTo(path, test::TestWork(), gate).Ok());
    EXPECT_EQ(test::FileBytes(path), test::kByteOrderMark + Export(Tree()));
    gate.CloseAndWait();  // returns at once: both exports left the gate
}
#else
// On Windows the export's file is kept from other writers by its sharing: while another export
// writes it, or another program holds it open for writing, the export is refused with the system's
// words and leaves the file as it is.
TEST_F(CsvExportFile, FileSomeoneElseIsWritingIsLeftUntouched)
{
    const std::string path = output_.Path("export.csv");
    const std::string refusal =
        "Could not open \"" + path + "\": " + WindowsError(ERROR_SHARING_VIOLATION).message();
    EntryGate gate;
    {
        Result<CsvFileWriter> other = CsvFileWriter::Open(NativePath(path));
        ASSERT_TRUE(other.Ok());
        ASSERT_TRUE(other.Value().Write("being written").Ok());
        const Result<Done> refused = ExportTo(path, test::TestWork(), gate);
        ASSERT_FALSE(refused.Ok());
        EXPECT_EQ(refused.Error().Message, refusal);
        ASSERT_TRUE(other.Value().Close().Ok());
    }
    {
        const test::HeldOpenFile held(path, test::HeldOpenFile::Sharing::ReadWrite);
        const Result<Done> refused = ExportTo(path, test::TestWork(), gate);
        ASSERT_FALSE(refused.Ok());
        EXPECT_EQ(refused.Error().Message, refusal);
    }
    EXPECT_EQ(test::FileBytes(path), test::kByteOrderMark + "being written");
    EXPECT_TRUE(ExportTo(path, test::TestWork(), gate).Ok());
    EXPECT_EQ(test::FileBytes(path), test::kByteOrderMark + Export(Tree()));
    gate.CloseAndWait();  // returns at once: every export left the gate
}
#endif

TEST_F(CsvExportFile, FailuresOfTheFileAreReported)
{
    output_.MakeFolder("a-folder");
    struct Case {
        std::string path;
        std::string_view failure;
    };
    std::vector<Case> cases = {
        {output_.Path("missing/export.csv"), "Could not open"},
        {output_.Path("a-folder"), "Could not open"},
    };
    // /dev/full opens, and fails every write with "no space left".
    if (::access("/dev/full", W_OK) == 0)
        cases.push_back({"/dev/full", "Could not write"});
    for (const Case& c : cases) {
        EntryGate gate;
        const Result<Done> exported = ExportTo(c.path, test::TestWork(), gate);
        ASSERT_FALSE(exported.Ok()) << c.path;
        EXPECT_FALSE(exported.WasStopped());
        EXPECT_TRUE(exported.Error().Message.starts_with(std::string(c.failure) + " \"" + c.path + "\": "))
            << exported.Error().Message;
        gate.CloseAndWait();  // returns at once: the failed export left the gate
    }
}

}  // namespace
