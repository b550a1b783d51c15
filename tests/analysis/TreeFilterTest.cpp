/*
 * Tests the tree filters on a small hand-built fleet. FilterNodes keeps each log whose value in
 * one category equals the given text exactly. It rebuilds every folder above a kept log as a new,
 * expanded node with a recounted TotalFiles, while the log nodes themselves are reused. FilterTree
 * applies several such pairs, GetFilteredFilesUsing turns the result into log paths, and
 * CollectFiles gathers paths by their ending. Shape renders a result as one line of text and
 * LogNodes as a list of log pointers, so each case compares a single string or vector.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CsvExportTestNodes.h"
#include "analysis/tree/TreeFilter.h"

using namespace tovrin;
using test::FolderNode;

namespace {

// The four summary values in the order Log assigns them, so a braced list such as {"Dell",
// "Tower", "Windows 11", "23H2"} fills them by position and {} leaves all four absent.
struct Summary {
    std::optional<std::string> manufacturer, chassis, os, osVersion;
};

// Starts from whatever test::LogNode sets for the path and then moves in the four values, so two
// logs built here differ only in their path and summary.
FileNodePtr Log(const std::string& path, Summary summary)
{
    FileNodePtr node = test::LogNode(path);
    node->Manufacturer = std::move(summary.manufacturer);
    node->Chassis = std::move(summary.chassis);
    node->Os = std::move(summary.os);
    node->OsVersion = std::move(summary.osVersion);
    return node;
}

// A scanned tree: sub-folders before files, as the scan lists them.
//   site1/deep/pc1.html  Dell  Tower    Windows 11  23H2
//   site1/pc2.html       Dell  Laptop   Windows 10  22H2
//   site2/pc3.html       HP    Laptop   Windows 11  23H2
//   pc4.html             HP    Desktop  Windows 11  22H2
//   pc5.html             a log without summary values
std::shared_ptr<const FileNodeList> Fleet()
{
    // pc5 has an empty chassis rather than an absent one, and absent other values, so no case that
    // names a non-empty value can let it pass.
    return std::make_shared<const FileNodeList>(FileNodeList{
        FolderNode("site1",
                   {FolderNode("deep", {Log("/r/site1/deep/pc1.html", {"Dell", "Tower", "Windows 11", "23H2"})}),
                    Log("/r/site1/pc2.html", {"Dell", "Laptop", "Windows 10", "22H2"})}),
        FolderNode("site2", {Log("/r/site2/pc3.html", {"HP", "Laptop", "Windows 11", "23H2"})}),
        Log("/r/pc4.html", {"HP", "Desktop", "Windows 11", "22H2"}),
        Log("/r/pc5.html", {std::nullopt, "", std::nullopt, std::nullopt}),
    });
}

// The nodes as text: a log by its name; a folder by its name, '+' when expanded ('-' when not), its
// TotalFiles and its children in brackets. "site1+1(deep+1(pc1.html))".
std::string Shape(const FileNodeList& nodes)
{
    // Names are joined by single spaces and an empty list gives an empty string, which is the
    // shape the cases with no passing log expect; the unfiltered site1 gives
    // "site1-2(deep-1(pc1.html) pc2.html)".
    std::string text;
    for (const FileNodePtr& node : nodes) {
        if (!text.empty())
            text += ' ';
        text += node->Name;
        if (node->IsFolder()) {
            text += node->IsExpanded() ? '+' : '-';
            text += std::to_string(node->TotalFiles) + "(" + Shape(node->Children) + ")";
        }
    }
    return text;
}

// The log nodes below and including the given ones, in tree order.
std::vector<const FileNode*> LogNodes(const FileNodeList& nodes)
{
    // Children are walked for every node, not only for folders, so a file node that also has
    // children yields itself and then them; pointers let a test compare identity, not just names.
    std::vector<const FileNode*> logs;
    for (const FileNodePtr& node : nodes) {
        if (node->IsFile())
            logs.push_back(node.get());
        const std::vector<const FileNode*> below = LogNodes(node->Children);
        logs.insert(logs.end(), below.begin(), below.end());
    }
    return logs;
}

}  // namespace

// Each case filters the same input again; the shapes show kept folders expanded and counting only
// passing logs, e.g. Dell keeps site1 with 2 and drops site2, pc4 and pc5.
TEST(FilterNodes, KeepsTheFoldersAboveEachPassingLogOpenAndRecounted)
{
    const struct {
        Category category;
        const char* value;
        const char* shape;
    } cases[] = {
        // One log deep down keeps the whole chain of folders to it.
        {Category::Chassis, "Tower", "site1+1(deep+1(pc1.html))"},
        // A folder without a passing log goes with its whole branch.
        {Category::Manufacturer, "HP", "site2+1(pc3.html) pc4.html"},
        {Category::OsVersion, "22H2", "site1+1(pc2.html) pc4.html"},
        {Category::Manufacturer, "Dell", "site1+2(deep+1(pc1.html) pc2.html)"},
        {Category::Os, "Windows 11", "site1+1(deep+1(pc1.html)) site2+1(pc3.html) pc4.html"},
        // Exact comparison: letter case and blanks count; each category reads its own value.
        {Category::Manufacturer, "dell", ""},
        {Category::Manufacturer, "Dell ", ""},
        {Category::Manufacturer, " Dell", ""},
        {Category::Os, "Windows 11 ", ""},
        {Category::Chassis, "tower", ""},
        {Category::Manufacturer, "Tower", ""},
        {Category::OsVersion, "Windows 11", ""},
    };
    const auto tree = Fleet();
    for (const auto& c : cases) {
        // ToList walks the filtered sequence, and the folder copies are built during that walk.
        const FileNodeList filtered = FilterNodes(NodeSequence::Of(tree), c.category, c.value).ToList();
        // The message names the category's key and the value in quotes, so a failing row stands
        // out among the twelve.
        EXPECT_EQ(Shape(filtered), c.shape) << InfoOf(c.category).key << " = \"" << c.value << '"';
    }
}

TEST(FilterNodes, ProducesTheInputsLogNodesInNewFoldersAndLeavesTheInputAsItWas)
{
    const auto tree = Fleet();
    // In the input every folder is closed and counts all of its logs.
    const std::string unfiltered = "site1-2(deep-1(pc1.html) pc2.html) site2-1(pc3.html) pc4.html pc5.html";
    ASSERT_EQ(Shape(*tree), unfiltered);
    // References into the input tree, kept to compare pointers with the filtered result.
    const FileNodePtr& site1 = tree->at(0);
    const FileNodePtr& deep = site1->Children.at(0);
    const FileNodePtr& pc1 = deep->Children.at(0);

    const NodeSequence filtered = FilterNodes(NodeSequence::Of(tree), Category::Chassis, "Tower");
    const FileNodeList first = filtered.ToList();
    ASSERT_EQ(Shape(first), "site1+1(deep+1(pc1.html))");
    const FileNodePtr& site1Copy = first[0];
    const FileNodePtr& deepCopy = site1Copy->Children[0];
    // Folders on the chain are new nodes, but the log at the bottom is the input's own node, so a
    // change made through the filtered view reaches the input log.
    EXPECT_NE(site1Copy, site1);
    EXPECT_NE(deepCopy, deep);
    EXPECT_EQ(deepCopy->Children[0], pc1);
    // The copies carry neither a path nor the summary values of the logs below them.
    EXPECT_EQ(site1Copy->FullPath, std::nullopt);
    EXPECT_EQ(site1Copy->Manufacturer, std::nullopt);
    EXPECT_EQ(site1Copy->Chassis, std::nullopt);

    // The input's folders keep their children, counts and closed state.
    EXPECT_EQ(Shape(*tree), unfiltered);

    // Every walk filters anew: new folders again, the same log.
    const FileNodeList second = filtered.ToList();
    // A second ToList of the same sequence gives other folder pointers yet still reaches pc1
    // itself.
    EXPECT_NE(second[0], site1Copy);
    EXPECT_EQ(second[0]->Children[0]->Children[0], pc1);
}

// Filtering is applied per log, so the order of the pairs cannot matter; LogNodes checks that both
// orders keep the very same log nodes, not only the same shape.
TEST(FilterTree, TwoFiltersGiveTheSameNodesWhicheverComesFirst)
{
    const struct {
        std::pair<Category, std::string> first, second;
        const char* shape;
    } cases[] = {
        {{Category::Manufacturer, "HP"}, {Category::Chassis, "Laptop"}, "site2+1(pc3.html)"},
        {{Category::Os, "Windows 11"}, {Category::OsVersion, "23H2"}, "site1+1(deep+1(pc1.html)) site2+1(pc3.html)"},
        {{Category::Manufacturer, "Dell"}, {Category::OsVersion, "22H2"}, "site1+1(pc2.html)"},
        {{Category::Chassis, "Desktop"}, {Category::Os, "Windows 10"}, ""},
    };
    const auto tree = Fleet();
    for (const auto& c : cases) {
        // FilterTree takes the tree pointer and a list of category and value pairs, and returns a
        // sequence like FilterNodes does.
        const FileNodeList forward = FilterTree(tree, {c.first, c.second}).ToList();
        const FileNodeList backward = FilterTree(tree, {c.second, c.first}).ToList();
        EXPECT_EQ(Shape(forward), c.shape) << c.first.second << ", " << c.second.second;
        EXPECT_EQ(Shape(backward), c.shape) << c.second.second << ", " << c.first.second;
        EXPECT_EQ(LogNodes(forward), LogNodes(backward));
    }
}

// With no filters every log is listed, pc5 included; the order is pre-order with folders first, as
// Fleet lists them.
TEST(GetFilteredFilesUsing, GivesThePathsOfThePassingLogsInTreeOrder)
{
    const struct {
        FilterPairs filters;
        std::vector<std::string> paths;
    } cases[] = {
        {{}, {"/r/site1/deep/pc1.html", "/r/site1/pc2.html", "/r/site2/pc3.html", "/r/pc4.html", "/r/pc5.html"}},
        {{{Category::Manufacturer, "Dell"}}, {"/r/site1/deep/pc1.html", "/r/site1/pc2.html"}},
        {{{Category::OsVersion, "22H2"}}, {"/r/site1/pc2.html", "/r/pc4.html"}},
        {{{Category::Chassis, "Laptop"}, {Category::Os, "Windows 11"}}, {"/r/site2/pc3.html"}},
        {{{Category::Os, "windows 11"}}, {}},
        {{{Category::OsVersion, "23H2 "}}, {}},
    };
    const auto tree = Fleet();
    for (const auto& c : cases)
        EXPECT_EQ(GetFilteredFilesUsing(tree, c.filters), c.paths) << c.filters.size() << " filters";
}

// A null tree gives an empty list, whether or not filters are given.
TEST(GetFilteredFilesUsing, NoTreeGivesNothing)
{
    EXPECT_TRUE(GetFilteredFilesUsing(nullptr, {}).empty());
    EXPECT_TRUE(GetFilteredFilesUsing(nullptr, {{Category::Manufacturer, "Dell"}}).empty());
}

// Only an ending of ".html" in any letter case counts: ".HTML" and ".Html" pass, while ".htm",
// ".html.bak" and ".xhtml" do not, so the dot is part of the match.
TEST(CollectFiles, TakesHtmlEndingsInAnyCaseInPreOrder)
{
    // A node that has both a path and children (no scan makes one) shows that a node comes before
    // its children.
    FileNodePtr logWithChild = Log("/r/7.html", {});
    // A file node with a child shows that both the node and its children are visited.
    logWithChild->Children = {Log("/r/7.html/8.html", {})};
    const FileNodeList nodes = {
        FolderNode("a", {FolderNode("b", {Log("/r/a/b/1.HTML", {})}), Log("/r/a/2.Html", {}), Log("/r/a/3.htm", {}),
                         Log("/r/a/4.html.bak", {}), Log("/r/a/5.xhtml", {})}),
        FolderNode("archive.html", {Log("/r/archive.html/6.html", {})}),
        logWithChild,
    };
    // The folder named archive.html adds no path, but its log inside does.
    const std::vector<std::string> expected = {"/r/a/b/1.HTML", "/r/a/2.Html", "/r/archive.html/6.html", "/r/7.html",
                                               "/r/7.html/8.html"};

    std::vector<std::string> fromList;
    CollectFiles(nodes, fromList);
    EXPECT_EQ(fromList, expected);
    // The paths are appended to what the list holds.
    std::vector<std::string> fromSequence = {"/earlier.html"};
    // The sequence overload appends after what the vector already holds, rather than replacing it.
    CollectFiles(NodeSequence::Of(std::make_shared<const FileNodeList>(nodes)), fromSequence);
    std::vector<std::string> appended = {"/earlier.html"};
    appended.insert(appended.end(), expected.begin(), expected.end());
    EXPECT_EQ(fromSequence, appended);
}

// The folder's name ends in .html, yet only the log inside is listed, both with and without a
// filter.
TEST(GetFilteredFilesUsing, AFolderNamedLikeALogAddsNoPath)
{
    const auto tree = std::make_shared<const FileNodeList>(FileNodeList{
        FolderNode("archive.html", {Log("/r/archive.html/pc.html", {"Acme", "Desktop", "Linux", "6.1"})}),
    });
    const std::vector<std::string> expected = {"/r/archive.html/pc.html"};
    EXPECT_EQ(GetFilteredFilesUsing(tree, {}), expected);
    EXPECT_EQ(GetFilteredFilesUsing(tree, {{Category::Manufacturer, "Acme"}}), expected);
}
