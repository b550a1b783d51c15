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
#include "analysis/export/internal/FewTexts.h"
#include "analysis/export/internal/FormatExportTime.h"
#include "analysis/export/internal/TextTable.h"
#include "analysis/export/internal/ThreadTables.h"
#include "logreading/files/NativePath.h"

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
        // What goes between the quotes.
        end = PutEscapedText(room.data(), c.text.value_or(""));
        EXPECT_EQ(std::string_view(room.data(), static_cast<std::size_t>(end - room.data())),
                  c.field.empty() ? c.field : c.field.substr(1, c.field.size() - 2));
    }
}

// The export's own index of texts must number them exactly as a plain map per list would.
TEST(TextTable, NumbersTextsInFirstMetOrderLikeAPlainMapPerList)
{
    std::vector<std::string> texts = {""};
    // Every length up to 40, and texts of that length that differ from it in a single byte, at
    // every place: the index compares whole words and the last, overlapping one.
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string base(length, 'a');
        texts.push_back(base);
        for (std::size_t at = 0; at < length; ++at) {
            for (const char other : {'b', '\xC3'}) {
                std::string text = base;
                text[at] = other;
                texts.push_back(text);
            }
        }
    }
    // Enough texts for the index to grow several times, and a text longer than 127 bytes.
    for (int i = 0; i < 3000; ++i)
        texts.push_back("KB" + std::to_string(5000000 + i * 7919));
    texts.push_back(std::string(300, 'x'));

    TextTable table;
    // The same texts in lists met in any order: each list numbers them on its own.
    const std::uint32_t lists[] = {0, 7, 3};
    std::unordered_map<std::string, std::uint32_t> expected[8];
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::uint32_t list = lists[(i + pass) % 3];
            const auto [entry, added] = expected[list].try_emplace(texts[i], static_cast<std::uint32_t>(expected[list].size()));
            // Half of the lookups go through Prefetch, as a reading thread's do.
            const std::uint32_t number = i % 2 == 0 ? table.Intern(list, texts[i])
                                                    : table.Intern(list, texts[i], table.Prefetch(list, texts[i]));
            ASSERT_EQ(number, entry->second) << texts[i] << (added ? " (new)" : " (again)");
        }
    }
    for (const std::uint32_t list : lists) {
        ASSERT_EQ(table.Size(list), expected[list].size());
        for (const auto& [text, number] : expected[list])
            EXPECT_EQ(table.Text(list, number), text);
    }
    EXPECT_EQ(table.Size(1), 0u);
    EXPECT_EQ(table.Size(100), 0u);
}

TEST(FewTexts, FindsTextsByLengthAndEveryByte)
{
    // Texts shorter than, as long as and longer than the eight bytes compared first, and texts that
    // differ from another only after them, or only in their length.
    const std::vector<std::string> texts = {"", "a", "abcdefgh", "abcdefghi", "abcdefghj", "abcdefgh\0"s, "\"15\"\" Pro\"",
                                            std::string(300, 'x'), std::string(301, 'x')};
    FewTexts few;
    for (std::uint32_t i = 0; i < texts.size(); ++i) {
        few.Add(texts[i], 100 + i);
        for (std::uint32_t j = 0; j < texts.size(); ++j)
            ASSERT_EQ(few.Find(texts[j]), j <= i && j < FewTexts::kCapacity ? 100 + j : FewTexts::kNone) << i << ' ' << j;
    }
    EXPECT_EQ(few.Find("abcdefg"), FewTexts::kNone);
}

namespace {

// How a record keeps a field, through both steps a reading thread takes.
std::uint32_t CodeOf(ThreadTables& tables, std::uint32_t nameId, std::string_view field)
{
    std::uint64_t hash = 0;
    const std::uint32_t code = tables.QuickFieldCode(nameId, field, hash);
    if (code != ThreadTables::kUnknownField)
        return code;
    tables.PrefetchStoredField(hash);
    return tables.LookUpField(nameId, field, hash);
}

}  // namespace

TEST(ThreadTables, RepeatedValuesAreNumberedAndAComputersOwnStayInTheRecords)
{
    ThreadTables tables;
    EXPECT_EQ(CodeOf(tables, 0, ""), ThreadTables::kEmptyField);
    // Values that repeat: one number each, per name, whatever came between; more than a name's
    // first few are found through the index.
    const std::uint32_t dell = CodeOf(tables, 0, "Dell");
    const std::uint32_t hp = CodeOf(tables, 0, "HP");
    EXPECT_EQ(dell, ThreadTables::kFirstNumber);
    EXPECT_EQ(hp, ThreadTables::kFirstNumber + 1);
    EXPECT_EQ(CodeOf(tables, 1, "HP"), ThreadTables::kFirstNumber);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(CodeOf(tables, 3, std::to_string(i)), ThreadTables::kFirstNumber + i);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(CodeOf(tables, 0, i % 3 == 0 ? "HP" : "Dell"), i % 3 == 0 ? hp : dell);
        ASSERT_EQ(CodeOf(tables, 3, std::to_string(i % 20)), ThreadTables::kFirstNumber + i % 20);
        // A name whose values are mostly new goes on numbering them for a while, then leaves them
        // to the records.
        const std::string serial = "SN-" + std::to_string(i);
        const std::uint32_t code = CodeOf(tables, 2, serial);
        if (i < 64)
            ASSERT_EQ(tables.ValueField(2, code), serial);
        else
            ASSERT_EQ(code, ThreadTables::kFieldInRecord) << i;
    }
    EXPECT_EQ(tables.ValueField(0, dell), "Dell");
    EXPECT_EQ(tables.ValueField(0, hp), "HP");
    EXPECT_EQ(tables.ValueField(1, ThreadTables::kFirstNumber), "HP");
    // Names are numbered in the order met.
    EXPECT_EQ(tables.InternName("OS"), 0u);
    EXPECT_EQ(tables.InternName("RAM"), 1u);
    EXPECT_EQ(tables.InternName("OS"), 0u);
    EXPECT_EQ(tables.InternName("Model"), 2u);
    EXPECT_EQ(tables.NameCount(), 3u);
    EXPECT_EQ(tables.Name(2), "Model");
}

namespace {

// The value fields of a record, by name number, in the record's order.
std::vector<std::pair<std::uint32_t, std::string>> ValuesOf(const ExportedLog& log, const ThreadTables& tables)
{
    std::vector<std::pair<std::uint32_t, std::string>> values;
    log.ForEachValue(tables, [&](std::uint32_t nameId, std::string_view field) { values.emplace_back(nameId, field); });
    return values;
}

std::vector<std::uint32_t> NamesOf(const ExportedLog& log)
{
    std::vector<std::uint32_t> names;
    log.ForEachName([&](std::uint32_t nameId) { names.push_back(nameId); });
    return names;
}

}  // namespace

TEST(ExportedLogBuilder, KeepsEachNamesLastValueInTheOrderOfTheNumbers)
{
    ThreadTables tables;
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
    builder.Build(tables, log);

    using Values = std::vector<std::pair<std::uint32_t, std::string>>;
    EXPECT_EQ(ValuesOf(log, tables), (Values{{5, "second"}, {7, ""}, {200, ""}}));
    EXPECT_EQ(NamesOf(log), (std::vector<std::uint32_t>{5, 7, 200}));
    EXPECT_EQ(log.Table(), 3u);
    EXPECT_EQ(log.NameEnd(), 201u);
    EXPECT_TRUE(log.HasRow());
    // Kept escaped, without their quotes; the row's bytes count them.
    EXPECT_EQ(tables.FolderField(log.FolderField()), R"(site\room)");
    EXPECT_EQ(log.FileField(), "pc.html");
    EXPECT_EQ(log.FieldBytes(), 8u + 11u + 9u);  // "second", "site\room", "pc.html"

    // The next log starts empty.
    builder.Start(3);
    builder.AddName(7);
    builder.SetValue(R"(a "b")");
    builder.SetRow(".", "b.html");
    builder.Build(tables, log);
    EXPECT_EQ(ValuesOf(log, tables), (Values{{7, R"(a ""b"")"}}));
    EXPECT_EQ(log.NameEnd(), 8u);
}

TEST(ExportedLogBuilder, FailedLogKeepsItsNamesButGivesNoRow)
{
    ThreadTables tables;
    ExportedLogBuilder builder;
    builder.Start(0);
    builder.AddName(1);
    builder.SetValue("one");
    builder.AddName(0);
    builder.AddName(900);
    builder.Fail();
    ExportedLog log;
    builder.Build(tables, log);
    EXPECT_FALSE(log.HasRow());
    EXPECT_EQ(NamesOf(log), (std::vector<std::uint32_t>{0, 1, 900}));
    EXPECT_EQ(log.FieldBytes(), 0u);

    builder.Start(0);
    builder.Build(tables, log);  // no names, no row: nothing to keep
    EXPECT_FALSE(log.HasRow());
    EXPECT_TRUE(NamesOf(log).empty());
}

// Records are cut from chunks of their thread's tables; each must read back as it was built,
// whatever chunk it lies in, even once its builder is gone: names close together and far apart,
// values the tables number (many of them) and values the records hold, a value larger than a chunk.
TEST(ExportedLogBuilder, RecordsReadBackAsBuilt)
{
    using Values = std::vector<std::pair<std::uint32_t, std::string>>;
    auto valuesOf = [](std::size_t i) {
        Values values;
        const std::string big = i == 1234 ? std::string(5u << 20, 'h') : std::string(1000 + i % 2000, static_cast<char>('a' + i % 26));
        values.emplace_back(0, std::string("v").append(std::to_string(i % 40)));  // a few dozen values, numbered
        values.emplace_back(1, big);                                           // mostly new: held by the records
        values.emplace_back(9, std::to_string(i % 3));                         // a gap of 7 names
        values.emplace_back(10 + i % 700, "");                                 // gaps of any length, empty fields
        values.emplace_back(5000, i % 2 == 0 ? "even" : "odd");
        return values;
    };
    auto fileOf = [](std::size_t i) { return std::to_string(i) + ".html"; };
    ThreadTables tables;
    std::vector<ExportedLog> logs(3000);
    {
        ExportedLogBuilder builder;
        for (std::size_t i = 0; i < logs.size(); ++i) {
            builder.Start(0);
            // Listed last name first: the record keeps them in the order of their numbers. Half of
            // the logs' values are copied, half stay where they are until the record is made.
            const Values values = valuesOf(i);
            for (auto value = values.rbegin(); value != values.rend(); ++value) {
                builder.AddName(value->first);
                builder.SetValue(value->second, i % 2 == 0);
            }
            builder.SetRow("f", fileOf(i));
            builder.Build(tables, logs[i]);
        }
    }
    for (std::size_t i = 0; i < logs.size(); ++i) {
        ASSERT_TRUE(ValuesOf(logs[i], tables) == valuesOf(i)) << i;
        EXPECT_EQ(logs[i].FileField(), fileOf(i));
        EXPECT_EQ(tables.FolderField(logs[i].FolderField()), "f");
    }
}

#ifndef _WIN32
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
#else
// Windows paths by Windows rules: drives and shares as roots, letter case ignored as Windows ignores
// it, "/" a separator too, and a folder on another drive or share given whole.
TEST(ExportPaths, FolderFieldIsRelativeToTheChosenFolderByWindowsRules)
{
    struct Case {
        std::string_view chosen;
        std::string_view fullPath;
        std::string_view folder;
    };
    const Case cases[] = {
        {R"(C:\logs)", R"(C:\logs\pc.html)", "."},
        {R"(C:\logs)", R"(C:\logs\site1\room2\pc.html)", R"(site1\room2)"},
        // Letter case is ignored when names are compared; the log's own spelling is written.
        {R"(C:\logs)", R"(c:\LOGS\Site1\pc.html)", "Site1"},
        {R"(c:\Logs\SITE1)", R"(C:\logs\site1\pc.html)", "."},
        {"C:\\Größe", "c:\\GRÖSSE\\pc.html", R"(..\GRÖSSE)"},  // no folding of ß into SS
        {"C:\\Ünïcödé", "c:\\üNÏCÖDÉ\\a\\pc.html", "a"},
        // Trailing separators do not count; "/" separates as "\" does.
        {R"(C:\logs\)", R"(C:\logs\pc.html)", "."},
        {R"(C:\logs\\\)", R"(C:\logs\a\pc.html)", "a"},
        {"C:/logs/", R"(C:\logs\a\pc.html)", "a"},
        {R"(C:\logs)", "C:/logs/a/b/pc.html", R"(a\b)"},
        // Outside the chosen folder: ".." steps up to the common part, then down.
        {R"(C:\logs)", R"(C:\pc.html)", ".."},
        {R"(C:\logs\site1)", R"(C:\logs\old\site\pc.html)", R"(..\old\site)"},
        {R"(C:\logs\a\b)", R"(c:\Logs\pc.html)", R"(..\..)"},
        // Paths are reduced before they are compared.
        {R"(C:\logs\.\x\..)", R"(C:\logs\a\..\b\.\pc.html)", "b"},
        // Drive roots.
        {R"(D:\)", R"(D:\pc.html)", "."},
        {"D:", R"(d:\Site1\pc.html)", "Site1"},
        {R"(D:\)", R"(D:\a\b\pc.html)", R"(a\b)"},
        // Another drive: no relative path leads there, so the folder is given whole.
        {R"(C:\logs)", R"(D:\logs\Site1\pc.html)", R"(D:\logs\Site1)"},
        {R"(C:\logs)", R"(D:\pc.html)", R"(D:\)"},
        {R"(D:\)", R"(C:\logs\pc.html)", R"(C:\logs)"},
        // Shares: the server and the share name are the root.
        {R"(\\server\share)", R"(\\server\share\pc.html)", "."},
        {R"(\\server\share\)", R"(\\SERVER\Share\a\b\pc.html)", R"(a\b)"},
        {R"(\\server\share\logs)", R"(\\server\share\pc.html)", ".."},
        {R"(\\server\share)", R"(\\server\other\pc.html)", R"(\\server\other\)"},
        {R"(\\server\share)", R"(\\server\other\a\pc.html)", R"(\\server\other\a)"},
        {R"(\\server\share)", R"(C:\logs\pc.html)", R"(C:\logs)"},
        {R"(C:\logs)", R"(\\server\share\site\pc.html)", R"(\\server\share\site)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportPaths(c.chosen).RelativeFolder(c.fullPath), c.folder) << c.chosen << " | " << c.fullPath;
}
#endif

TEST(ExportPaths, RelativePathsStartAtTheWorkingFolder)
{
    const std::string workingFolder = tovrin::PathText(std::filesystem::current_path());
    EXPECT_EQ(ExportPaths(workingFolder).RelativeFolder("logs/a/pc.html"), R"(logs\a)");
    EXPECT_EQ(ExportPaths(workingFolder).RelativeFolder("pc.html"), ".");
    EXPECT_EQ(ExportPaths("logs").RelativeFolder(workingFolder + "/logs/a/pc.html"), "a");
}

TEST(ExportPaths, FileNameIsTheLastName)
{
    EXPECT_EQ(ExportPaths::FileName("/data/logs/PC-1.HTML"), "PC-1.HTML");
    EXPECT_EQ(ExportPaths::FileName("/data/logs/a b.c.html"), "a b.c.html");
    EXPECT_EQ(ExportPaths::FileName("pc.html"), "pc.html");
#ifdef _WIN32
    EXPECT_EQ(ExportPaths::FileName(R"(C:\logs\PC-1.HTML)"), "PC-1.HTML");
    EXPECT_EQ(ExportPaths::FileName(R"(\\server\share\a/pc.html)"), "pc.html");
#else
    EXPECT_EQ(ExportPaths::FileName(R"(/data/logs/a\b.html)"), R"(a\b.html)");
#endif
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
