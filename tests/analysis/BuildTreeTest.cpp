/*
 * Tests BuildTree, which turns a folder plus a lookup of file summaries into a tree of folder and
 * file nodes. Each test writes files into a FixtureFolder, keys summaries by the paths WriteFile
 * returns, calls BuildTree with the folder and TestWork, and checks the result, mostly through
 * Shape's text form. The cases cover nesting depth, entry order, which files make nodes, folder
 * totals, path joining, a link back to an ancestor, a missing folder and a folder the process may
 * not read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestWork.h"
#include "Wine.h"
#include "analysis/FixtureFolder.h"
#include "analysis/RunWithoutRoot.h"
#include "analysis/scan/BuildTree.h"

namespace {

using tovrin::BuildTree;
using tovrin::FileNode;
using tovrin::FileNodeList;
using tovrin::FileSummary;
using tovrin::SummaryLookup;
using tovrin::test::FixtureFolder;

// The tree written as text: a folder as name(total)[children], a file as its name.
std::string Shape(const FileNodeList& nodes)
{
    std::string text;
    // Recurses into each folder's children inside brackets, so a log three folders down reads
    // "a(1)[b(1)[c(1)[pc.html]]]".
    for (const auto& node : nodes) {
        // A blank goes only between siblings, never before the first one.
        if (!text.empty())
            text += " ";
        // A file's TotalFiles is not written, so the text shows folder totals only.
        if (node->IsFile())
            text += node->Name;
        else
            text += node->Name + "(" + std::to_string(node->TotalFiles) + ")[" + Shape(node->Children) + "]";
    }
    return text;
}

// Writes the files and gives each a summary, keyed by its path as the scan would list it.
SummaryLookup WriteSummarised(const FixtureFolder& fixture, const std::vector<std::string>& files)
{
    SummaryLookup summaries;
    for (const std::string& file : files)
        summaries[fixture.WriteFile(file)] = FileSummary{"Maker", "Laptop", "OS", "1"};
    return summaries;
}

// The entries of a folder as the file system lists them: sub-folders, then files.
std::vector<std::string> ListingOrder(const std::string& folder)
{
    std::vector<std::string> folders, files;
    // Keeps the file system's own order within each group, so the expected order is read from the
    // disk rather than assumed to be sorted.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        (entry.is_directory() ? folders : files).push_back(entry.path().filename().string());
    // Files are appended after all folders, giving folders first and files second.
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

TEST(BuildTree, LogThreeLevelsDownGivesTheChainOfFolders)
{
    FixtureFolder fixture;
    const std::string log = fixture.WriteFile("a/b/c/pc.html");
    // The manufacturer has blanks around it and Os is missing, to show the file node copies each
    // field as given, blanks kept and absent fields left absent.
    SummaryLookup summaries{{log, FileSummary{" Dell ", "Laptop", std::nullopt, "23H2"}}};

    const FileNodeList roots = BuildTree(fixture.Path(), summaries, tovrin::test::TestWork());

    ASSERT_EQ(Shape(roots), "a(1)[b(1)[c(1)[pc.html]]]");
    const FileNode* folder = roots[0].get();
    // Walks down the only child at each level; folders carry no path or summary fields, and every
    // node starts collapsed.
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_EQ(folder->Name, name);
        EXPECT_EQ(folder->FullPath, std::nullopt);
        EXPECT_FALSE(folder->IsExpanded());
        EXPECT_EQ(folder->Manufacturer, std::nullopt);
        EXPECT_EQ(folder->Chassis, std::nullopt);
        folder = folder->Children[0].get();
    }
    const FileNode& file = *folder;
    EXPECT_TRUE(file.IsFile());
    EXPECT_EQ(file.FullPath, log);
    EXPECT_EQ(file.TotalFiles, 1);
    EXPECT_FALSE(file.IsExpanded());
    EXPECT_EQ(file.Manufacturer, " Dell ");
    EXPECT_EQ(file.Chassis, "Laptop");
    EXPECT_EQ(file.Os, std::nullopt);
    EXPECT_EQ(file.OsVersion, "23H2");
}

TEST(BuildTree, FoldersComeBeforeFilesEachInListingOrder)
{
    FixtureFolder fixture;
    std::vector<std::string> files;
    for (const char* name : {"m.html", "a.html", "z.html", "q.html"})
        files.push_back(name);
    // Both files and folders are named out of alphabetical order, and each folder holds one
    // summarised log so that it makes a node.
    for (const char* folder : {"k", "b", "y", "d"})
        files.push_back(std::string(folder) + "/in.html");
    const SummaryLookup summaries = WriteSummarised(fixture, files);

    const FileNodeList roots = BuildTree(fixture.Path(), summaries, tovrin::test::TestWork());

    std::vector<std::string> names;
    for (const auto& node : roots)
        names.push_back(node->Name);
    EXPECT_EQ(names, ListingOrder(fixture.Path()));
    // Four files plus four folders.
    EXPECT_EQ(roots.size(), 8u);
}

TEST(BuildTree, OnlyLogsWithASummaryMakeNodes)
{
    FixtureFolder fixture;
    // Only these two logs have summaries; every other file written below has none.
    SummaryLookup summaries = WriteSummarised(fixture, {"keep/x.html", "keep/deeper/y.html"});
    fixture.WriteFile("keep/no-summary.html");
    fixture.WriteFile("only-dumpless/a.html");
    fixture.WriteFile("only-dumpless/sub/b.html");
    fixture.MakeFolder("empty/inner");
    fixture.WriteFile("case/Pc.html");
    fixture.WriteFile("not-a-log/x.txt");
    // Keys that differ from a listed path only in letter case or separators, and a file that is no log.
    summaries[fixture.Path("case/PC.html")] = FileSummary{};
    summaries[fixture.Path() + "//case/Pc.html"] = FileSummary{};
    summaries[fixture.Path("not-a-log/x.txt")] = FileSummary{};

    // The folder deeper comes before x.html because folders come first, and keep(2) counts both
    // summarised logs beneath it at any depth.
    EXPECT_EQ(Shape(BuildTree(fixture.Path(), summaries, tovrin::test::TestWork())), "keep(2)[deeper(1)[y.html] x.html]");
}

TEST(BuildTree, FolderWithoutSummarisedLogsGivesNoNodes)
{
    FixtureFolder fixture;
    fixture.WriteFile("a/b.html");
    // With no summaries even a folder holding a log gives an empty list, as does an empty folder.
    EXPECT_TRUE(BuildTree(fixture.Path(), {}, tovrin::test::TestWork()).empty());
    EXPECT_TRUE(BuildTree(fixture.MakeFolder("nothing"), {}, tovrin::test::TestWork()).empty());
}

TEST(BuildTree, TotalFilesCountTheLogsBelow)
{
    FixtureFolder fixture;
    const SummaryLookup summaries =
        WriteSummarised(fixture, {"a/x.html", "a/y.html", "a/b/z.html", "a/b/c/w.html", "top.html"});

    const FileNodeList roots = BuildTree(fixture.Path(), summaries, tovrin::test::TestWork());

    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name, "a");
    // The four logs under a, at depths one to three, are all counted; top.html stands beside it as
    // a file.
    EXPECT_EQ(roots[0]->TotalFiles, 4);
    EXPECT_EQ(roots[1]->Name, "top.html");
}

TEST(BuildTree, PathsAreJoinedLikeTheScans)
{
    FixtureFolder fixture;
    // The chosen folder ends in a separator.
    const std::string folder = fixture.Path() + "/";
    // No separator after the one the folder ends in; then the platform's own.
    const std::string log = folder + "sub" + tovrin::kPathSeparator + "pc.html";
    const SummaryLookup summaries{{log, FileSummary{}}};
    fixture.WriteFile("sub/pc.html");

    const FileNodeList roots = BuildTree(folder, summaries, tovrin::test::TestWork());

    ASSERT_EQ(Shape(roots), "sub(1)[pc.html]");
    // FullPath holds the key text exactly as the summary lookup was given it.
    EXPECT_EQ(roots[0]->Children[0]->FullPath, log);
}

TEST(BuildTree, LinkBackToAnAncestorIsNotEntered)
{
    // Skipped when running under Wine, with the reason the constant gives.
    TOVRIN_SKIP_UNDER_WINE(tovrin::test::kWineMakesNoLinks);
    FixtureFolder fixture;
    const SummaryLookup summaries = WriteSummarised(fixture, {"a/x.html"});
    // The link a/up points at the fixture root; the expected shape holds no up entry.
    fixture.MakeLink("a/up", "..");

    EXPECT_EQ(Shape(BuildTree(fixture.Path(), summaries, tovrin::test::TestWork())), "a(1)[x.html]");
}

TEST(BuildTree, MissingFolderThrows)
{
    FixtureFolder fixture;
    // A chosen folder that does not exist throws rather than giving an empty list.
    EXPECT_THROW(BuildTree(fixture.Path("removed-since-the-scan"), {}, tovrin::test::TestWork()), std::filesystem::filesystem_error);
}

TEST(BuildTree, DeniedFolderIsLeftOutWithItsBranch)
{
    FixtureFolder fixture;
    // Summaries as a scan that could still read everything would have left them.
    const SummaryLookup summaries =
        WriteSummarised(fixture, {"site/denied/a.html", "site/denied/deep/b.html", "site/open/c.html", "site/d.html"});
    // Removing every permission makes the folder unreadable to a process without root.
    std::filesystem::permissions(fixture.Path("site/denied"), std::filesystem::perms::none);

    // The checks run inside RunWithoutRoot and hand back their failures as text; when it returns
    // nothing, access could not be denied and the test is skipped.
    const auto report = tovrin::test::RunWithoutRoot(fixture.Path(), [&] {
        std::string failures;
        // The denied folder and all of its branch, deep/b.html included, are left out, so site
        // counts only c.html and d.html.
        if (const std::string shape = Shape(BuildTree(fixture.Path(), summaries, tovrin::test::TestWork()));
            shape != "site(2)[open(1)[c.html] d.html]")
            failures += "with a denied sub-folder: " + shape + "\n";
        // Unlike a missing folder, a denied chosen folder gives an empty list instead of throwing.
        if (!BuildTree(fixture.Path("site/denied"), summaries, tovrin::test::TestWork()).empty())
            failures += "a denied chosen folder gives nodes\n";
        return failures;
    });
    if (!report)
        GTEST_SKIP() << tovrin::test::kAccessCannotBeDenied;
    EXPECT_EQ(*report, "");
}

}  // namespace
