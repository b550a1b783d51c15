#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BuildInfo.h"
#include "CsvExportTestNodes.h"
#include "TestCultures.h"
#include "analysis/export/CollectExportFiles.h"
#include "analysis/export/EscapeCsv.h"
#include "analysis/export/ProgramDisplayName.h"
#include "analysis/export/SuggestedExportFileName.h"
#include "analysis/export/internal/ExportPaths.h"
#include "analysis/export/internal/ExportedLog.h"
#include "analysis/export/internal/ExportedLogBuilder.h"
#include "analysis/export/internal/FormatExportTime.h"
#include "analysis/export/internal/PropertyNameTable.h"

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
        std::string room(2 * c.text.value_or("").size() + 2, '-');
        const char* end = PutCsvField(room.data(), c.text.value_or(""));
        EXPECT_EQ(std::string_view(room.data(), static_cast<std::size_t>(end - room.data())), c.field);
    }
}

// The export's own index of names must number them exactly as a plain map would.
TEST(PropertyNameTable, NumbersNamesInFirstMetOrderLikeAPlainMap)
{
    std::vector<std::string> names;
    // Every length up to 40, and names of that length that differ from it in a single byte, at
    // every place: the index compares whole words and the last, overlapping one.
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string base(length, 'a');
        names.push_back(base);
        for (std::size_t at = 0; at < length; ++at) {
            for (const char other : {'b', '\xC3'}) {
                std::string name = base;
                name[at] = other;
                names.push_back(name);
            }
        }
    }
    // Enough names for the index to grow several times.
    for (int i = 0; i < 3000; ++i)
        names.push_back("KB" + std::to_string(5000000 + i * 7919));

    PropertyNameTable table;
    std::unordered_map<std::string, std::uint32_t> expected;
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& name : names) {
            const auto [entry, added] = expected.try_emplace(name, static_cast<std::uint32_t>(expected.size()));
            ASSERT_EQ(table.Intern(name), entry->second) << name << (added ? " (new)" : " (again)");
        }
    }
    ASSERT_EQ(table.Size(), expected.size());
    for (const auto& [name, id] : expected)
        EXPECT_EQ(table.Name(id), name);
}

namespace {

// The value fields of a record, by name number, in the record's order.
std::vector<std::pair<std::uint32_t, std::string>> ValuesOf(const ExportedLog& log)
{
    std::vector<std::pair<std::uint32_t, std::string>> values;
    log.ForEachValue([&](std::uint32_t nameId, std::string_view field) { values.emplace_back(nameId, field); });
    return values;
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on '"' + string chains.
std::string Quoted(std::string_view text)
{
    std::string field = "\"";
    field += text;
    field += '"';
    return field;
}

std::vector<std::uint32_t> NamesOf(const ExportedLog& log)
{
    std::vector<std::uint32_t> names;
    log.ForEachName([&](std::uint32_t nameId) { names.push_back(nameId); });
    return names;
}

}  // namespace

TEST(ExportedLogBuilder, KeepsEachNamesFirstPlaceAndLastValue)
{
    ExportedLogBuilder builder;
    builder.Start(3);
    builder.AddName(5);
    builder.SetValue("first");
    builder.AddName(200);
    builder.SetValue(R"(15" "Pro")");
    builder.AddName(5);  // replaced after another value was written: its old field stays behind
    builder.SetValue("second");
    builder.AddName(7);  // a name without a value
    builder.AddName(200);
    builder.SetValue("x");
    builder.AddName(200);  // replaced right after itself: written over in place
    builder.SetValue("");
    builder.SetRow(R"(site\room)", "pc.html");
    ExportedLog log;
    builder.Build(log);

    using Values = std::vector<std::pair<std::uint32_t, std::string>>;
    EXPECT_EQ(ValuesOf(log), (Values{{5, R"("second")"}, {200, ""}, {7, ""}}));
    EXPECT_EQ(NamesOf(log), (std::vector<std::uint32_t>{5, 200, 7}));
    EXPECT_EQ(log.NameTable(), 3u);
    EXPECT_EQ(log.NameEnd(), 201u);
    EXPECT_TRUE(log.HasRow());
    EXPECT_EQ(log.FolderField(), R"("site\room")");
    EXPECT_EQ(log.FileField(), R"("pc.html")");
    EXPECT_EQ(log.FieldBytes(), 8u + 11u + 9u);  // "second", "site\room", "pc.html"

    // The next log starts empty.
    builder.Start(3);
    builder.AddName(7);
    builder.SetValue("seven");
    builder.SetRow(".", "b.html");
    builder.Build(log);
    EXPECT_EQ(ValuesOf(log), (Values{{7, R"("seven")"}}));
    EXPECT_EQ(log.NameEnd(), 8u);
}

TEST(ExportedLogBuilder, FailedLogKeepsItsNamesButGivesNoRow)
{
    ExportedLogBuilder builder;
    builder.Start(0);
    builder.AddName(1);
    builder.SetValue("one");
    builder.AddName(0);
    builder.Fail();
    ExportedLog log;
    builder.Build(log);
    EXPECT_FALSE(log.HasRow());
    EXPECT_EQ(NamesOf(log), (std::vector<std::uint32_t>{1, 0}));
    EXPECT_EQ(log.FieldBytes(), 0u);

    builder.Start(0);
    builder.Build(log);  // no names, no row: nothing to keep
    EXPECT_FALSE(log.HasRow());
    EXPECT_TRUE(NamesOf(log).empty());
}

// Records share large blocks of memory; each must stay readable, whatever block it lies in, until
// it is released, even once its builder is gone.
TEST(ExportedLogBuilder, RecordsOutliveTheirBuilderAndEachOther)
{
    std::vector<ExportedLog> logs(3000);
    auto valueOf = [](std::size_t i) { return std::string(1000 + i % 2000, static_cast<char>('a' + i % 26)); };
    auto fileOf = [](std::size_t i) { return std::to_string(i) + ".html"; };
    const std::string huge(5u << 20, 'h');  // larger than a block
    {
        ExportedLogBuilder builder;
        for (std::size_t i = 0; i < logs.size(); ++i) {
            builder.Start(0);
            builder.AddName(static_cast<std::uint32_t>(i % 3));
            builder.SetValue(i == 1234 ? huge : valueOf(i));
            builder.SetRow("f", fileOf(i));
            builder.Build(logs[i]);
        }
    }
    for (std::size_t i = 0; i < logs.size(); i += 2)
        logs[i].Release();
    for (std::size_t i = 1; i < logs.size(); i += 2) {
        const std::string value = i == 1234 ? huge : valueOf(i);
        const auto values = ValuesOf(logs[i]);
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values[0].first, i % 3);
        EXPECT_TRUE(values[0].second == Quoted(value)) << i;
        EXPECT_EQ(logs[i].FileField(), Quoted(fileOf(i)));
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
