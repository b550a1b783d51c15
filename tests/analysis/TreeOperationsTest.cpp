/*
 * Tests CountFilesRecursive, FindNodeByPathRecursive and SetAllNodesExpanded on hand-built
 * FileNode trees. File makes a leaf with a path and a count of one, and Folder sums its children's
 * counts. Sequence wraps a list as a NodeSequence, while Counting wraps one whose walk counts the
 * top-level nodes it hands out, so a test can see where a walk stopped. The cases fix what a file
 * is: a node with a non-empty path and no children. They also fix the search order: pre-order,
 * stopping at the first match.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/tree/TreeOperations.h"

namespace {

using tovrin::FileNode;
using tovrin::FileNodeList;
using tovrin::FileNodePtr;
using tovrin::NodeSequence;

// The name is the text after the last '/'; for a path without one, rfind gives npos and npos + 1
// wraps to 0, so the whole path is the name, and File("") gets an empty name.
FileNodePtr File(const std::string& path)
{
    auto node = std::make_shared<FileNode>();
    node->Name = path.substr(path.rfind('/') + 1);
    node->FullPath = path;
    node->TotalFiles = 1;
    return node;
}

// Counts are added before the children are moved in, while the list can still be read.
FileNodePtr Folder(const std::string& name, FileNodeList children)
{
    auto node = std::make_shared<FileNode>();
    node->Name = name;
    for (const auto& child : children)
        node->TotalFiles += child->TotalFiles;
    node->Children = std::move(children);
    return node;
}

NodeSequence Sequence(FileNodeList nodes)
{
    // The list is held as shared const data, so the sequence can be walked any number of times.
    return NodeSequence::Of(std::make_shared<const FileNodeList>(std::move(nodes)));
}

// A sequence that counts the nodes it hands out.
NodeSequence Counting(FileNodeList nodes, int& handedOut)
{
    auto list = std::make_shared<const FileNodeList>(std::move(nodes));
    // Only top-level nodes pass through this visitor, so handedOut counts those and not their
    // children.
    return NodeSequence([list, &handedOut](const NodeSequence::Visitor& visit) {
        for (const auto& node : *list) {
            ++handedOut;
            // A false return ends the walk and reports that it was stopped.
            if (!visit(node))
                return false;
        }
        return true;
    });
}

// /r/a/1.html, /r/a/b/2.html, /r/a/b/3.html, /r/4.html
FileNodeList SampleTree()
{
    // Inside a, folder b comes before 1.html, so pre-order is a, b, 2.html, 3.html, 1.html,
    // 4.html.
    return {Folder("a", {Folder("b", {File("/r/a/b/2.html"), File("/r/a/b/3.html")}), File("/r/a/1.html")}),
            File("/r/4.html")};
}

TEST(CountFilesRecursive, CountsFileNodesAtEveryDepth)
{
    const FileNodePtr pathlessLeaf = std::make_shared<FileNode>();
    FileNodePtr folderWithPath = Folder("odd", {File("/x/1.html")});
    folderWithPath->FullPath = "/x";
    const struct {
        const char* what;
        FileNodeList nodes;
        std::int32_t expected;
    } cases[] = {
        {"nothing", {}, 0},
        {"a tree", SampleTree(), 4},
        {"a node without a path is no file", {pathlessLeaf, File("/1.html")}, 1},
        {"a node with children is no file though it has a path", {folderWithPath}, 1},
        {"an empty path is no file", {File("")}, 0},
    };
    // The list overload and the sequence overload must agree on every case.
    for (const auto& c : cases) {
        EXPECT_EQ(tovrin::CountFilesRecursive(c.nodes), c.expected) << c.what;
        EXPECT_EQ(tovrin::CountFilesRecursive(Sequence(c.nodes)), c.expected) << c.what;
    }
}

TEST(FindNodeByPathRecursive, FindsTheFirstFileInPreOrder)
{
    // The same path twice: in a folder listed first, and at the top level after it.
    const FileNodePtr nested = File("/r/dup.html");
    const FileNodePtr later = File("/r/dup.html");
    const FileNodeList nodes{Folder("a", {Folder("b", {nested})}), later};
    // The nested node is found, not the later one, because the walk enters a folder before going
    // on to the next top-level node.
    EXPECT_EQ(tovrin::FindNodeByPathRecursive(Sequence(nodes), "/r/dup.html"), nested);

    const FileNodeList tree = SampleTree();
    EXPECT_EQ(tovrin::FindNodeByPathRecursive(Sequence(tree), "/r/a/b/3.html"), tree[0]->Children[0]->Children[1]);
    EXPECT_EQ(tovrin::FindNodeByPathRecursive(Sequence(tree), "/r/4.html"), tree[1]);
}

TEST(FindNodeByPathRecursive, StopsWalkingAtTheMatch)
{
    int handedOut = 0;
    const FileNodeList tree = SampleTree();
    // The match lies inside the first top-level node and only that node is handed out, so the
    // search descends into children itself rather than through the sequence.
    EXPECT_EQ(tovrin::FindNodeByPathRecursive(Counting(tree, handedOut), "/r/a/1.html"), tree[0]->Children[1]);
    EXPECT_EQ(handedOut, 1);
}

TEST(FindNodeByPathRecursive, FindsNothingForAnAbsentEmptyOrDifferentPath)
{
    int handedOut = 0;
    const NodeSequence tree = Counting({File("/r/PC.html"), File("")}, handedOut);
    EXPECT_EQ(tovrin::FindNodeByPathRecursive(tree, std::nullopt), nullptr);
    EXPECT_EQ(tovrin::FindNodeByPathRecursive(tree, ""), nullptr);
    // An absent or empty path returns before the sequence is walked at all.
    EXPECT_EQ(handedOut, 0) << "an absent or empty path walks nothing";

    // Matching is exact: letter case, a doubled slash, a trailing blank, a missing leading slash
    // and a folder prefix all miss.
    for (const char* path : {"/r/pc.html", "/r//PC.html", "/r/PC.html ", "r/PC.html", "/r"})
        EXPECT_EQ(tovrin::FindNodeByPathRecursive(tree, path), nullptr) << path;
}

TEST(FindNodeByPathRecursive, NeverFindsAFolder)
{
    FileNodePtr folder = Folder("logs", {File("/r/logs/1.html")});
    folder->FullPath = "/r/logs";
    // Having children makes the node no file, so even its own path finds nothing.
    EXPECT_EQ(tovrin::FindNodeByPathRecursive(Sequence({folder}), "/r/logs"), nullptr);
}

TEST(SetAllNodesExpanded, SetsAndNotifiesEveryNodeInPreOrder)
{
    const FileNodeList tree = SampleTree();
    std::vector<std::string> notified;
    std::vector<FileNode*> all;
    // The lambda takes itself as a parameter so that it can recurse; every node is subscribed,
    // files included.
    auto subscribe = [&](auto&& self, const FileNodeList& nodes) -> void {
        for (const auto& node : nodes) {
            all.push_back(node.get());
            node->PropertyChanged.Subscribe([&](FileNode& sender, std::string_view name) {
                notified.push_back(sender.Name + ":" + std::string(name));
            });
            self(self, node->Children);
        }
    };
    subscribe(subscribe, tree);
    const std::vector<std::string> preOrder{"a:IsExpanded",      "b:IsExpanded",      "2.html:IsExpanded",
                                            "3.html:IsExpanded", "1.html:IsExpanded", "4.html:IsExpanded"};

    // Files get the flag and a notification too, not only folders.
    tovrin::SetAllNodesExpanded(Sequence(tree), true);
    EXPECT_EQ(notified, preOrder);
    for (const FileNode* node : all)
        EXPECT_TRUE(node->IsExpanded()) << node->Name;

    notified.clear();
    tovrin::SetAllNodesExpanded(Sequence(tree), true);
    EXPECT_EQ(notified, preOrder) << "setting the same value notifies again";

    tovrin::SetAllNodesExpanded(Sequence(tree), false);
    for (const FileNode* node : all)
        EXPECT_FALSE(node->IsExpanded()) << node->Name;
}

}  // namespace
