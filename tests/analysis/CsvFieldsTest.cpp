#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BuildInfo.h"
#include "CsvExportTestNodes.h"
#include "TestCultures.h"
#include "analysis/CollectExportFiles.h"
#include "analysis/EscapeCsv.h"
#include "analysis/ExportPaths.h"
#include "analysis/FormatExportTime.h"
#include "analysis/ProgramDisplayName.h"
#include "analysis/SuggestedExportFileName.h"

using namespace tovrin;
using namespace std::literals;
using test::FolderNode;
using test::LogNode;

TEST(EscapeCsv, QuotesEveryNonEmptyTextAndDoublesInnerQuotes)
{
    struct Case {
        std::optional<std::string_view> text;
        std::string_view field;
    };
    const Case cases[] = {
        {std::nullopt, ""},
        {""sv, ""},
        {"."sv, R"(".")"},
        {"Dell Inc."sv, R"("Dell Inc.")"},
        {R"(")"sv, R"("""")"},
        {R"(15" "Pro")"sv, R"("15"" ""Pro""")"},
        // Nothing else changes: separators, line breaks, tabs, blanks and non-ASCII text stay.
        {"a,b;c"sv, R"("a,b;c")"},
        {"line 1\r\nline 2\n"sv, "\"line 1\r\nline 2\n\""},
        {" \tpadded\u00A0 "sv, "\" \tpadded\u00A0 \""},
        {"Größe ネジ"sv, "\"Größe ネジ\""},
        {"\0"sv, "\"\0\""sv},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeCsv(c.text), c.field) << c.text.value_or("(absent)");
        EXPECT_EQ(CsvFieldLength(c.text.value_or("")), c.field.size());
        std::string line = "x,";
        AppendCsvField(line, c.text.value_or(""));
        EXPECT_EQ(line, "x,"s + std::string(c.field));
    }
}

TEST(ExportPaths, FolderFieldIsRelativeToTheChosenFolder)
{
    struct Case {
        std::string_view chosen;
        std::string_view fullPath;
        std::string_view folder;
    };
    const Case cases[] = {
        {"/data/logs", "/data/logs/pc.html", "."},
        {"/data/logs", "/data/logs/site1/room2/pc.html", R"(site1\room2)"},
        {"/data/logs/", "/data/logs/site1/pc.html", "site1"},
        {"/data/logs//", "/data/logs/pc.html", "."},
        {"/", "/pc.html", "."},
        {"/", "/a/b/pc.html", R"(a\b)"},
        {"", "/a/pc.html", "a"},  // an empty chosen folder stands for the root
        // Outside the chosen folder: steps up to the common part, then down.
        {"/data/logs", "/data/pc.html", ".."},
        {"/data/logs", "/data/old/site/pc.html", R"(..\old\site)"},
        {"/data/logs/site1", "/srv/pc.html", R"(..\..\..\srv)"},
        // Letter case counts: on Linux these are different folders.
        {"/data/Logs", "/data/logs/pc.html", R"(..\logs)"},
        {"/data/logs", "/data/logs/Site/pc.html", "Site"},
        // Paths are reduced before they are compared.
        {"/data/./logs/../logs", "/data//logs/./site/../pc.html", "."},
        {"/data/logs", "/../data/logs/a/pc.html", "a"},
        // A backslash is part of a name on Linux, not a separator.
        {"/data/logs", R"(/data/logs/a\b/pc.html)", R"(a\b)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportPaths(c.chosen).RelativeFolder(c.fullPath), c.folder) << c.chosen << " | " << c.fullPath;
}

TEST(ExportPaths, RelativePathsStartAtTheWorkingFolder)
{
    const std::string workingFolder = std::filesystem::current_path().string();
    EXPECT_EQ(ExportPaths(workingFolder).RelativeFolder("logs/a/pc.html"), R"(logs\a)");
    EXPECT_EQ(ExportPaths(workingFolder).RelativeFolder("pc.html"), ".");
    EXPECT_EQ(ExportPaths("logs").RelativeFolder(workingFolder + "/logs/a/pc.html"), "a");
}

TEST(ExportPaths, FileNameIsTheLastName)
{
    EXPECT_EQ(ExportPaths::FileName("/data/logs/PC-1.HTML"), "PC-1.HTML");
    EXPECT_EQ(ExportPaths::FileName("/data/logs/a b.c.html"), "a b.c.html");
    EXPECT_EQ(ExportPaths::FileName("pc.html"), "pc.html");
}

TEST(CollectExportFiles, TakesHtmlPathsDepthFirstInTreeOrder)
{
    const FileNodeList tree = {
        FolderNode("site", {FolderNode("room", {LogNode("/l/site/room/r.html")}), LogNode("/l/site/s.HTML"),
                            LogNode("/l/site/notes.txt"), LogNode("/l/site/old.html.bak")}),
        LogNode("/l/top.Html"),
        FolderNode("empty", {}),
    };
    tree[0]->SetIsExpanded(false);  // closed folders are exported too
    std::vector<FileNodePtr> files = {LogNode("/already/there.html")};
    CollectExportFiles(tree, files);
    std::vector<std::string> paths;
    for (const FileNodePtr& file : files)
        paths.push_back(*file->FullPath);
    EXPECT_EQ(paths, (std::vector<std::string>{"/already/there.html", "/l/site/room/r.html", "/l/site/s.HTML",
                                               "/l/top.Html"}));
}

TEST(ExportTime, FollowsTheCulturesSeparators)
{
    const LocalDateTime time{2026, 4, 8, 9, 5, 7};
    EXPECT_EQ(FormatExportTime(time, test::EnglishCulture()), "2026/04/08 09:05:07");
    EXPECT_EQ(FormatExportTime(time, test::GermanCulture()), "2026.04.08 09:05:07");
    EXPECT_EQ(FormatExportTime(time, test::SwedishCulture()), "2026-04-08 09:05:07");
    EXPECT_EQ(FormatExportTime({987, 12, 31, 23, 59, 59}, test::EnglishCulture()), "0987/12/31 23:59:59");
}

TEST(ExportTime, SuggestedFileNameHasTheMinute)
{
    const std::string prefix = std::string(BuildInfo::ProgramName) + "_Export_";
    EXPECT_EQ(SuggestedExportFileName({2025, 1, 31, 14, 5, 59}), prefix + "20250131_1405.csv");
    EXPECT_EQ(SuggestedExportFileName({2025, 1, 31, 14, 5, 0}), prefix + "20250131_1405.csv");
    EXPECT_EQ(SuggestedExportFileName({2025, 1, 31, 14, 6, 0}), prefix + "20250131_1406.csv");
    EXPECT_EQ(SuggestedExportFileName({2026, 12, 1, 0, 0, 0}), prefix + "20261201_0000.csv");
}

TEST(ProgramDisplayName, ReplacesUnderscoresWithBlanks)
{
    EXPECT_EQ(ProgramDisplayName("Tovrin"), "Tovrin");
    EXPECT_EQ(ProgramDisplayName("Tovrin_Log_Viewer_"), "Tovrin Log Viewer ");
    EXPECT_EQ(ProgramDisplayName(""), "Tovrin");
    EXPECT_EQ(ProgramDisplayName(), ProgramDisplayName(BuildInfo::ProgramName));
    EXPECT_EQ(ProgramVersion(26, 4, 18, 0), "26.4.18.0");
    EXPECT_EQ(ProgramVersion(1, 10, 0, 205), "1.10.0.205");
    EXPECT_EQ(ProgramVersion(), ProgramVersion(BuildInfo::VersionMajor, BuildInfo::VersionMinor,
                                               BuildInfo::VersionBuild, BuildInfo::VersionRevision));
}
