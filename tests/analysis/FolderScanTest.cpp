#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "TestCultures.h"
#include "TestWork.h"
#include "analysis/FixtureFolder.h"
#include "analysis/LogPage.h"
#include "analysis/RunWithoutRoot.h"
#include "analysis/scan/LoadAndScanDirectory.h"
#include "analysis/scan/internal/ListLogFiles.h"
#include "analysis/tree/TreeOperations.h"

namespace {

using tovrin::FileNodeList;
using tovrin::ListLogFiles;
using tovrin::LoadAndScanDirectory;
using tovrin::test::FixtureFolder;
using Paths = std::vector<std::string>;

// The listed paths below the fixture root, sorted: the listing order is the file system's own.
Paths Listed(const FixtureFolder& fixture, const std::string& folder)
{
    Paths relative;
    for (const std::string& path : ListLogFiles(folder, tovrin::test::TestWork())) {
        EXPECT_TRUE(path.starts_with(fixture.Path() + "/")) << path;
        relative.push_back(path.substr(fixture.Path().size() + 1));
    }
    std::ranges::sort(relative);
    return relative;
}

Paths Listed(const FixtureFolder& fixture)
{
    return Listed(fixture, fixture.Path());
}

std::string Describe(const Paths& paths)
{
    std::string text;
    for (const std::string& path : paths)
        text += path + " ";
    return text;
}

TEST(ListLogFiles, MatchesHtmlNamesIgnoringCase)
{
    FixtureFolder fixture;
    for (const char* name : {"PC01.html", "PC02.HTML", "PC03.Html", "PC04.htm", "PC05.html.bak", "PC06html",
                             "notes.txt", "sub/PC07.hTmL"})
        fixture.WriteFile(name);
    fixture.WriteFile("logs.html/PC08.html");
    fixture.MakeFolder("empty.html");

    EXPECT_EQ(Listed(fixture),
              (Paths{"PC01.html", "PC02.HTML", "PC03.Html", "logs.html/PC08.html", "sub/PC07.hTmL"}));
}

TEST(ListLogFiles, SkipsHiddenFilesAndFoldersAtAnyDepth)
{
    FixtureFolder fixture;
    for (const char* name : {"seen.html", ".hidden.html", ".hidden/inside.html", "a/b/seen.html", "a/b/.x.html",
                             "a/.deep/c/inside.html", "a/b/.html"})
        fixture.WriteFile(name);

    EXPECT_EQ(Listed(fixture), (Paths{"a/b/seen.html", "seen.html"}));
    // Only entries below the chosen folder are skipped, not the chosen folder itself.
    EXPECT_EQ(Listed(fixture, fixture.Path(".hidden")), (Paths{".hidden/inside.html"}));
}

TEST(ListLogFiles, SkipsEntriesThatAreNeitherFilesNorFolders)
{
    FixtureFolder fixture;
    fixture.WriteFile("real.html");
    // Opening a FIFO for reading blocks until a writer comes: the scan must never open it.
    ASSERT_EQ(::mkfifo(fixture.Path("x.html").c_str(), 0644), 0);
    fixture.MakeLink("broken.html", "missing.html");
    fixture.MakeLink("self.html", "self.html");

    EXPECT_EQ(Listed(fixture), (Paths{"real.html"}));
}

TEST(ListLogFiles, FollowsLinksToFilesAndFolders)
{
    FixtureFolder fixture;
    fixture.WriteFile("elsewhere/target.txt");
    fixture.WriteFile("elsewhere/in-linked-folder.html");
    fixture.MakeFolder("logs");
    fixture.MakeLink("logs/link.html", "../elsewhere/target.txt");
    fixture.MakeLink("logs/linked", "../elsewhere");
    fixture.MakeLink("logs/dangling", "../nowhere");

    EXPECT_EQ(Listed(fixture, fixture.Path("logs")), (Paths{"logs/link.html", "logs/linked/in-linked-folder.html"}));
}

TEST(ListLogFiles, LinkBackToAnAncestorIsNotEntered)
{
    FixtureFolder fixture;
    fixture.WriteFile("top.html");
    fixture.WriteFile("a/b/deep.html");
    fixture.MakeLink("a/b/to-root", "../..");
    fixture.MakeLink("a/to-self", ".");
    fixture.MakeLink("a/b/to-root-by-path", fixture.Path());

    EXPECT_EQ(Listed(fixture), (Paths{"a/b/deep.html", "top.html"}));
}

TEST(ListLogFiles, PathsBeginWithTheFolderExactlyAsGiven)
{
    FixtureFolder fixture;
    fixture.WriteFile("logs/sub/a.html");
    const std::string logs = fixture.Path("logs");

    EXPECT_EQ(ListLogFiles(logs, tovrin::test::TestWork()), Paths{logs + "/sub/a.html"});
    EXPECT_EQ(ListLogFiles(logs + "/", tovrin::test::TestWork()), Paths{logs + "/sub/a.html"});
    EXPECT_EQ(ListLogFiles(fixture.Path() + "/./logs", tovrin::test::TestWork()), Paths{fixture.Path() + "/./logs/sub/a.html"});
    EXPECT_EQ(ListLogFiles(logs + "//", tovrin::test::TestWork()), Paths{logs + "//sub/a.html"});
}

TEST(ListLogFiles, FolderWithoutLogsGivesNone)
{
    FixtureFolder fixture;
    fixture.MakeFolder("a/b");
    fixture.WriteFile("a/readme.txt");
    EXPECT_EQ(ListLogFiles(fixture.Path(), tovrin::test::TestWork()), Paths{});
}

TEST(ListLogFiles, MissingOrNonFolderChosenFolderThrows)
{
    FixtureFolder fixture;
    const std::string file = fixture.WriteFile("file.html");
    EXPECT_THROW(ListLogFiles(fixture.Path("missing"), tovrin::test::TestWork()), std::filesystem::filesystem_error);
    EXPECT_THROW(ListLogFiles(file, tovrin::test::TestWork()), std::filesystem::filesystem_error);
}

// A summary of what a listing gave, or of the error it threw, for checks in another process.
std::string ListingOrError(const FixtureFolder& fixture, const std::string& folder)
{
    try {
        return Describe(Listed(fixture, folder));
    } catch (const std::exception& e) {
        return std::string("threw ") + e.what();
    }
}

TEST(ListLogFiles, DeniedFoldersArePassedOver)
{
    FixtureFolder fixture;
    fixture.WriteFile("open/a.html");
    fixture.WriteFile("denied/b.html");
    fixture.WriteFile("denied/c/d.html");
    fixture.WriteFile("top.html");
    std::filesystem::permissions(fixture.Path("denied"), std::filesystem::perms::none);

    const auto report = tovrin::test::RunWithoutRoot(fixture.Path(), [&] {
        std::string failures;
        if (const std::string listed = ListingOrError(fixture, fixture.Path()); listed != "open/a.html top.html ")
            failures += "with a denied sub-folder: " + listed + "\n";
        if (const std::string listed = ListingOrError(fixture, fixture.Path("denied")); !listed.empty())
            failures += "denied chosen folder: " + listed + "\n";
        return failures;
    });
    if (!report)
        GTEST_SKIP() << "Running as root, which may read every folder, and root cannot be given up here.";
    EXPECT_EQ(*report, "");
}

TEST(LoadAndScanDirectory, TreeHoldsTheReadableLogs)
{
    FixtureFolder fixture;
    fixture.WriteFile("site/pc1.html", tovrin::test::SummaryLogPage("Dell Inc.", " 9 ", "Windows 11", "23H2"));
    fixture.WriteFile("site/null-dump.html", tovrin::test::LogPage("null"));
    fixture.WriteFile("site/no-dump.html", "<html><body>Manufacturer: HP</body></html>");
    fixture.WriteFile("site/empty-dump.html", tovrin::test::LogPage(""));
    fixture.WriteFile("site/bad-json.html", tovrin::test::LogPage("{\"Overview\": [}"));
    fixture.WriteFile("broken-only/bad.html", tovrin::test::LogPage("{"));
    fixture.WriteFile("site/pc1.txt", tovrin::test::SummaryLogPage("Acer", "3", "Windows 10", "22H2"));

    const tovrin::Result<FileNodeList> result = LoadAndScanDirectory(fixture.Path(), tovrin::test::EnglishCulture(), tovrin::test::TestWork());

    ASSERT_TRUE(result.Ok()) << result.Error().Message;
    const FileNodeList& roots = result.Value();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name, "site");
    EXPECT_EQ(roots[0]->TotalFiles, 2);
    const auto pc1 = tovrin::FindNodeByPathRecursive(tovrin::NodeSequence::Of(std::make_shared<FileNodeList>(roots)),
                                                     fixture.Path("site/pc1.html"));
    ASSERT_TRUE(pc1);
    EXPECT_EQ(pc1->Manufacturer, "Dell Inc.");
    EXPECT_EQ(pc1->Chassis, "Laptop");
    EXPECT_EQ(pc1->Os, "Windows 11");
    EXPECT_EQ(pc1->OsVersion, "23H2");
    const auto nullDump = tovrin::FindNodeByPathRecursive(
        tovrin::NodeSequence::Of(std::make_shared<FileNodeList>(roots)), fixture.Path("site/null-dump.html"));
    ASSERT_TRUE(nullDump);
    EXPECT_EQ(nullDump->Manufacturer, std::nullopt);
    EXPECT_EQ(nullDump->Chassis, "");
    EXPECT_EQ(nullDump->Os, std::nullopt);
    EXPECT_EQ(nullDump->OsVersion, std::nullopt);
}

TEST(LoadAndScanDirectory, FolderWithoutLogsGivesAnEmptyTree)
{
    FixtureFolder fixture;
    fixture.WriteFile("a/readme.txt");
    const tovrin::Result<FileNodeList> result = LoadAndScanDirectory(fixture.Path(), tovrin::test::EnglishCulture(), tovrin::test::TestWork());
    ASSERT_TRUE(result.Ok());
    EXPECT_TRUE(result.Value().empty());
}

TEST(LoadAndScanDirectory, MissingOrNonFolderChoiceFailsWithAMessage)
{
    FixtureFolder fixture;
    const std::string missing = fixture.Path("gone");
    const std::string file = fixture.WriteFile("file.html", tovrin::test::LogPage("null"));

    const tovrin::Result<FileNodeList> gone = LoadAndScanDirectory(missing, tovrin::test::EnglishCulture(), tovrin::test::TestWork());
    ASSERT_FALSE(gone.Ok());
    EXPECT_EQ(gone.Error().Message, "The folder \"" + missing + "\" does not exist.");

    const tovrin::Result<FileNodeList> notFolder = LoadAndScanDirectory(file, tovrin::test::EnglishCulture(), tovrin::test::TestWork());
    ASSERT_FALSE(notFolder.Ok());
    EXPECT_EQ(notFolder.Error().Message, "\"" + file + "\" is not a folder.");

    // A name that is not UTF-8 is named as text.
    const tovrin::Result<FileNodeList> goneLatin1 = LoadAndScanDirectory(fixture.Path("caf\xE9"), tovrin::test::EnglishCulture(), tovrin::test::TestWork());
    ASSERT_FALSE(goneLatin1.Ok());
    EXPECT_EQ(goneLatin1.Error().Message, "The folder \"" + fixture.Path() + "/caf\uFFFD\" does not exist.");
}

// Names keep the file system's bytes, whether UTF-8 or not: two logs whose names differ only in
// bytes that are not UTF-8 are two logs, each read from its own file.
TEST(LoadAndScanDirectory, NamesThatAreNotUtf8KeepTheirBytes)
{
    FixtureFolder fixture;
    fixture.WriteFile("caf\xE9/pc\xFE.html", tovrin::test::SummaryLogPage("Dell", "3", "Windows 11", "23H2"));
    fixture.WriteFile("caf\xE9/pc\xFF.html", tovrin::test::SummaryLogPage("HP", "9", "Windows 10", "22H2"));

    const tovrin::Result<FileNodeList> result = LoadAndScanDirectory(fixture.Path(), tovrin::test::EnglishCulture(), tovrin::test::TestWork());

    ASSERT_TRUE(result.Ok()) << result.Error().Message;
    const FileNodeList& roots = result.Value();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name, "caf\xE9");
    EXPECT_EQ(roots[0]->TotalFiles, 2);
    const auto tree = tovrin::NodeSequence::Of(std::make_shared<FileNodeList>(roots));
    const struct {
        std::string name, manufacturer;
    } logs[] = {{"pc\xFE.html", "Dell"}, {"pc\xFF.html", "HP"}};
    for (const auto& log : logs) {
        const auto node = tovrin::FindNodeByPathRecursive(tree, fixture.Path("caf\xE9/" + log.name));
        ASSERT_TRUE(node) << log.manufacturer;
        EXPECT_EQ(node->Name, log.name);
        EXPECT_EQ(node->Manufacturer, log.manufacturer);
    }
}

TEST(LoadAndScanDirectory, UnreadableLogsAndDeniedFoldersAreLeftOut)
{
    FixtureFolder fixture;
    fixture.WriteFile("open/a.html", tovrin::test::LogPage("null"));
    fixture.WriteFile("open/unreadable.html", tovrin::test::LogPage("null"));
    fixture.WriteFile("denied/b.html", tovrin::test::LogPage("null"));
    std::filesystem::permissions(fixture.Path("open/unreadable.html"), std::filesystem::perms::none);
    std::filesystem::permissions(fixture.Path("denied"), std::filesystem::perms::none);

    const auto report = tovrin::test::RunWithoutRoot(fixture.Path(), [&] {
        std::string failures;
        const auto culture = tovrin::test::EnglishCulture();
        const tovrin::Result<FileNodeList> whole = LoadAndScanDirectory(fixture.Path(), culture, tovrin::test::TestWork());
        const FileNodeList* roots = whole.Ok() ? &whole.Value() : nullptr;
        if (roots == nullptr || roots->size() != 1 || (*roots)[0]->Name != "open"
            || tovrin::CountFilesRecursive(*roots) != 1 || (*roots)[0]->Children[0]->Name != "a.html")
            failures += "the scan with a denied folder and an unreadable log is wrong\n";
        const tovrin::Result<FileNodeList> denied = LoadAndScanDirectory(fixture.Path("denied"), culture, tovrin::test::TestWork());
        const FileNodeList* none = denied.Ok() ? &denied.Value() : nullptr;
        if (none == nullptr || !none->empty())
            failures += "a denied chosen folder does not give an empty tree\n";
        return failures;
    });
    if (!report)
        GTEST_SKIP() << "Running as root, which may read every file, and root cannot be given up here.";
    EXPECT_EQ(*report, "");
}

TEST(LoadAndScanDirectory, ScansRunningTogetherShareNothing)
{
    FixtureFolder fixture;
    for (int i = 0; i < 20; ++i) {
        // Appended piece by piece: "literal" + std::string trips a false -Wrestrict of GCC 12.
        std::string name = std::to_string(i % 3);
        name.append("/pc").append(std::to_string(i)).append(".html");
        fixture.WriteFile(name, tovrin::test::LogPage("null"));
    }
    const auto culture = tovrin::test::EnglishCulture();

    auto first = std::async(std::launch::async, [&] { return LoadAndScanDirectory(fixture.Path(), culture, tovrin::test::TestWork()); });
    auto second = std::async(std::launch::async, [&] { return LoadAndScanDirectory(fixture.Path(), culture, tovrin::test::TestWork()); });
    const tovrin::Result<FileNodeList> a = first.get();
    const tovrin::Result<FileNodeList> b = second.get();

    ASSERT_TRUE(a.Ok() && b.Ok());
    const FileNodeList& treeA = a.Value();
    const FileNodeList& treeB = b.Value();
    EXPECT_EQ(tovrin::CountFilesRecursive(treeA), 20);
    EXPECT_EQ(tovrin::CountFilesRecursive(treeB), 20);
    ASSERT_EQ(treeA.size(), treeB.size());
    for (std::size_t i = 0; i < treeA.size(); ++i)
        EXPECT_NE(treeA[i], treeB[i]);
}

}  // namespace
