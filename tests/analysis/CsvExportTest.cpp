#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CsvExportTestNodes.h"
#include "FixtureFolder.h"
#include "LogPage.h"
#include "TestCultures.h"
#include "TestWork.h"
#include "analysis/export/BuildCsvText.h"
#include "analysis/export/ProgramDisplayName.h"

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

    std::string Export(const FileNodeList& nodes, const std::string& chosen) const
    {
        return std::string(BuildCsvText(nodes, chosen, test::EnglishCulture(), FixedClock, test::TestWork()).Value().View());
    }
    std::string Export(const FileNodeList& nodes) const { return Export(nodes, folder_.Path()); }

    test::FixtureFolder folder_;
};

TEST_F(CsvExport, TreeWithoutLogsGivesNoText)
{
    const FileNodePtr text = LogNode(folder_.WriteFile("notes.txt", LogPage("{}")));
    const std::vector<FileNodeList> trees = {
        {},
        {FolderNode("empty", {})},
        {FolderNode("site", {text, FolderNode("room", {})})},
    };
    for (const FileNodeList& tree : trees)
        EXPECT_EQ(Export(tree), "");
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
    const std::string text(BuildCsvText({Log("a.html", "{}")}, folder_.Path(), test::GermanCulture(), clock, test::TestWork()).Value().View());
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), FirstLine("2025.01.31 14:05:00"));
}

}  // namespace
