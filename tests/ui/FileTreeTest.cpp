/*
 * Tests FileTreeModel, FileTreeView and FileNodeDelegate over trees of shared FileNode objects
 * built by the helpers here. The model maps nodes to Qt items lazily, learning a node's place only
 * when a view or IndexOf reaches it. The view keeps each folder item's expanded state and its
 * node's IsExpanded in step, in both directions. Helpers build small, deep and wide trees, find
 * nodes by name or path, count IsExpanded notifications and simulate real double clicks. Test
 * groups cover the model contract, two-way expansion, Expand All and Collapse All, selection
 * across rebuilds, mouse and keyboard input, count drawing, and nodes outliving their view.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QLocale>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include "analysis/tree/FileNode.h"
#include "ui/FileNodeDelegate.h"
#include "ui/FileTreeModel.h"
#include "ui/FileTreeView.h"

using tovrin::FileNode;
using tovrin::FileNodeList;
using tovrin::FileNodePtr;

namespace {

using NodeListPtr = std::shared_ptr<const FileNodeList>;

// A log node has no children, counts as one file and gets a path under /logs. Folders built below
// get no FullPath.
FileNodePtr File(const std::string& name)
{
    auto node = std::make_shared<FileNode>();
    node->Name = name;
    node->FullPath = "/logs/" + name;
    node->TotalFiles = 1;
    return node;
}

// A folder's TotalFiles is the sum of its children's, added up before the children are moved in.
// For example, January over a1.html and a2.html gives 2, and 2024 over January and a3.html gives
// 3.
FileNodePtr Folder(const std::string& name, FileNodeList children)
{
    auto node = std::make_shared<FileNode>();
    node->Name = name;
    for (const FileNodePtr& child : children)
        node->TotalFiles += child->TotalFiles;
    node->Children = std::move(children);
    return node;
}

NodeListPtr List(FileNodeList nodes)
{
    // The list is shared as const, which is the form the model and the view take as their items
    // source.
    return std::make_shared<const FileNodeList>(std::move(nodes));
}

// Folders with sub-folders and files, a UTF-8 name and a chain of single folders:
//   2024 (3): January (2): a1.html, a2.html; a3.html
//   Büro ✓ (1): Old (1): Older (1): b.html
//   top.html
NodeListPtr SmallTree()
{
    return List({
        Folder("2024", {Folder("January", {File("a1.html"), File("a2.html")}), File("a3.html")}),
        Folder("Büro ✓", {Folder("Old", {Folder("Older", {File("b.html")})})}),
        File("top.html"),
    });
}

// Six levels of folders, each with a second sub-folder and a file beside the chain.
NodeListPtr DeepTree()
{
    // The chain is built from the deepest node upward. Each pass wraps the chain so far in a new
    // folder, so after the loop level1 is on top and level6 holds deepest.html.
    FileNodePtr chain = File("deepest.html");
    for (int level = 6; level >= 1; --level) {
        const std::string suffix = std::to_string(level);
        chain = Folder("level" + suffix, {chain, Folder("side" + suffix, {File("side" + suffix + ".html")}),
                                          File("file" + suffix + ".html")});
    }
    return List({chain, Folder("other", {File("other.html")}), File("root.html")});
}

// A tree too large to walk on every refresh: three levels of folders (the given number of folders
// at each level below the one above), each folder of the last level holding the given number of
// logs. Every folder is closed.
NodeListPtr WideTree(int topFolders, int subFolders, int innerFolders, int logs)
{
    using Below = std::function<FileNodeList(const std::string&)>;
    // Makes count folders named prefix-i, each filled by below(name). Names therefore spell out
    // their path, such as top-4-2-3 for the inner folder 3 of sub 2 of top 4.
    const auto folders = [](const std::string& prefix, int count, const Below& below) {
        FileNodeList nodes;
        for (int i = 0; i < count; ++i) {
            const std::string name = prefix + "-" + std::to_string(i);
            nodes.push_back(Folder(name, below(name)));
        }
        return nodes;
    };
    // Three nested calls build the top, sub and inner folders. With (20, 10, 10, 5) that gives 20
    // + 200 + 2000 folders and 20 * 10 * 10 * 5 = 10000 logs.
    return List(folders("top", topFolders, [&](const std::string& top) {
        return folders(top, subFolders, [&](const std::string& sub) {
            return folders(sub, innerFolders, [&](const std::string& inner) {
                FileNodeList files;
                for (int i = 0; i < logs; ++i)
                    files.push_back(File(inner + "-" + std::to_string(i) + ".html"));
                return files;
            });
        });
    }));
}

// What a filter makes of a tree that keeps every log: new folder nodes, expanded, around the same
// log nodes.
NodeListPtr ExpandedCopy(const FileNodeList& nodes)
{
    FileNodeList copy;
    for (const FileNodePtr& node : nodes) {
        // Logs are shared rather than copied, so a test finds the very same log node in both
        // trees.
        if (node->Children.empty()) {
            copy.push_back(node);
            continue;
        }
        // Folders are rebuilt around the copied children and marked open, as a filter's result
        // would be.
        FileNodePtr folder = Folder(node->Name, *ExpandedCopy(node->Children));
        folder->SetIsExpanded(true);
        copy.push_back(folder);
    }
    return List(std::move(copy));
}

void AddPreOrder(const FileNodeList& nodes, std::vector<FileNodePtr>& out)
{
    for (const FileNodePtr& node : nodes) {
        out.push_back(node);
        // Pre-order puts each node before its children, so every parent precedes its descendants
        // in the result.
        AddPreOrder(node->Children, out);
    }
}

std::vector<FileNodePtr> AllNodes(const NodeListPtr& tree)
{
    std::vector<FileNodePtr> nodes;
    AddPreOrder(*tree, nodes);
    return nodes;
}

FileNodePtr NodeNamed(const NodeListPtr& tree, const std::string& name)
{
    // Returns the first match in pre-order, so for a repeated name the node higher up wins. Gives
    // nullptr when no node has the name.
    for (const FileNodePtr& node : AllNodes(tree)) {
        if (node->Name == name)
            return node;
    }
    return nullptr;
}

QModelIndex ItemOf(const FileTreeView& view, const FileNodePtr& node)
{
    // IndexOf builds any items that are missing on the way down to the node, so this also works
    // for nodes under closed folders.
    return view.NodeModel()->IndexOf(*node);
}

// How many "IsExpanded" notifications the nodes raise while the action runs.
int ExpandedNotifications(const std::vector<FileNodePtr>& nodes, const std::function<void()>& action)
{
    int count = 0;
    // Tokens are kept in node order, so each unsubscription below matches its subscription by
    // index.
    std::vector<tovrin::PropertyChangedEvent<FileNode>::Token> tokens;
    for (const FileNodePtr& node : nodes) {
        // Only IsExpanded changes are counted; notifications for other properties are ignored.
        tokens.push_back(node->PropertyChanged.Subscribe([&count](FileNode&, std::string_view property) {
            if (property == "IsExpanded")
                ++count;
        }));
    }
    action();
    // Unsubscribing before returning keeps the lambda, which refers to the local count, from
    // running after this function ends.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->PropertyChanged.Unsubscribe(tokens[i]);
    return count;
}

// A real double click: Qt's item views act on the second press only when the first one hit the
// same item, and QTest::mouseDClick sends the second press alone.
void DoubleClick(FileTreeView& view, QPoint position, Qt::MouseButton button = Qt::LeftButton)
{
    // The first click makes the item the one pressed last, so the following double-click press
    // lands on the same item, as Qt's views require.
    QTest::mouseClick(view.viewport(), button, {}, position);
    QTest::mouseDClick(view.viewport(), button, {}, position);
    // The release ends the second press, so no button stays down for later events.
    QTest::mouseRelease(view.viewport(), button, {}, position);
}

// A point of the blank area below the items.
QPoint BelowTheItems(const FileTreeView& view)
{
    // A point five pixels above the viewport's bottom edge. Tests that rely on it being blank
    // check indexAt first.
    return {view.viewport()->width() / 2, view.viewport()->height() - 5};
}

void ShowView(FileTreeView& view)
{
    // A fixed size keeps the small trees well inside the viewport, leaving blank space below the
    // last item.
    view.resize(400, 400);
    view.show();
    // Waiting until the window is exposed makes layout and visualRect reflect a widget that is
    // really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

int CountFolders(const NodeListPtr& tree)
{
    const std::vector<FileNodePtr> nodes = AllNodes(tree);
    return static_cast<int>(
        std::count_if(nodes.begin(), nodes.end(), [](const FileNodePtr& node) { return node->IsFolder(); }));
}

// The folders from the top of the tree down to the node, the node excluded.
std::vector<FileNodePtr> FoldersAbove(const NodeListPtr& tree, const FileNodePtr& node)
{
    std::vector<FileNodePtr> folders;
    // A depth-first search that keeps the current path. A folder is pushed on entry and popped
    // again when its subtree does not hold the node.
    std::function<bool(const FileNodeList&)> find = [&](const FileNodeList& nodes) {
        for (const FileNodePtr& candidate : nodes) {
            // Nodes are compared by pointer, so a separate node with the same name is never found.
            if (candidate == node)
                return true;
            folders.push_back(candidate);
            if (find(candidate->Children))
                return true;
            folders.pop_back();
        }
        return false;
    };
    find(*tree);
    return folders;
}

// The item of the child row named so, reached from its parent's item as Qt's views reach it (not
// through IndexOf, which builds the items on its way).
QModelIndex ChildItem(const FileTreeView& view, const QModelIndex& parent, const std::string& name)
{
    for (int row = 0; row < view.model()->rowCount(parent); ++row) {
        const QModelIndex child = view.model()->index(row, 0, parent);
        // Only rowCount and index are used, so items are built the way a view builds them. Names
        // are compared through the model's node for each child.
        if (view.NodeModel()->NodeAt(child)->Name == name)
            return child;
    }
    return {};
}

// Every built folder item shows the state of its node.
void VerifyItemsFollowTheirNodes(const FileTreeView& view, const std::vector<FileNodePtr>& folders)
{
    for (const FileNodePtr& folder : folders)
        QCOMPARE(view.isExpanded(ItemOf(view, folder)), folder->IsExpanded());
}

// A top-level folder and, inside it, a folder under a closed parent and an open one.
void SetMixedStates(const NodeListPtr& tree)
{
    // Leaves 2024 open with January closed inside it, and Büro ✓ closed with Old open below it.
    NodeNamed(tree, "2024")->SetIsExpanded(true);
    NodeNamed(tree, "January")->SetIsExpanded(false);
    NodeNamed(tree, "Büro ✓")->SetIsExpanded(false);
    NodeNamed(tree, "Old")->SetIsExpanded(true);
}

// How the user opens or closes a folder item.
enum class UserAction { ViewExpand, ViewCollapse, KeyRight, KeyLeft, ClickArrow, DoubleClick };

// Who opens a folder item: the user, or code through its node.
enum class Opener { User, Keyboard, Node };

// What a refresh shows after a log deep in a closed branch was selected.
enum class Refresh { SameTree, FilteredCopy, SameTreeUnshownView };

// What rebuilds the tree's items.
enum class Rebuild { OtherTree, NoTree, SameTree, ExpandAll, CollapseAll };

// What happens to the view while its nodes live on.
enum class ViewEnd { Destroyed, DestroyedDuringANotification, SourceReplaced };

}  // namespace

class FileTreeTest : public QObject {
    Q_OBJECT

private slots:
    void modelPassesTheTesterOverATree();
    void modelPassesTheTesterWhileTheSourceIsReplaced();
    void modelShowsEveryNodeAtItsPlace();
    void modelFindsNoItemForAForeignNode();
    void modelShowsNamesThatAreNotUtf8AsText_data();
    void modelShowsNamesThatAreNotUtf8AsText();
    void modelLearnsOnlyTheWayDownToASearchedNode();
    void modelWalksNoMoreThanTheItemsInViewOfALargeTree();

    void changingAnItemWritesItsNode_data();
    void changingAnItemWritesItsNode();
    void changingANodeMovesItsItem_data();
    void changingANodeMovesItsItem();
    void newItemsTakeTheirNodesState_data();
    void newItemsTakeTheirNodesState();
    void aNodeChangedBeforeItsItemIsBuiltShowsItWhenBuilt_data();
    void aNodeChangedBeforeItsItemIsBuiltShowsItWhenBuilt();
    void anOpeningFolderShowsItsChildrenInTheirStates_data();
    void anOpeningFolderShowsItsChildrenInTheirStates();
    void expandAllAndCollapseAllReachEveryFolderOfALargeTree();

    void expandAllAndCollapseAllSetEveryNode_data();
    void expandAllAndCollapseAllSetEveryNode();
    void expandAllAndCollapseAllWithoutSourceDoNothing_data();
    void expandAllAndCollapseAllWithoutSourceDoNothing();

    void rebuildingTheItemsClearsTheSelectionSilently_data();
    void rebuildingTheItemsClearsTheSelectionSilently();
    void setSelectedNodeSignalsAChange();
    void aLogDeepInAClosedBranchIsSelectedAgain_data();
    void aLogDeepInAClosedBranchIsSelectedAgain();
    void typingANameSelectsAShownItem_data();
    void typingANameSelectsAShownItem();
    void doubleClickReportsTheNode();
    void aClickBesideTheItemsKeepsTheSelection();
    void aDoubleTapAnywhereIsReported_data();
    void aDoubleTapAnywhereIsReported();

    void folderItemsShowTheirCount_data();
    void folderItemsShowTheirCount();
    void countWidensTheItem();

    void nodesOutliveTheView_data();
    void nodesOutliveTheView();
};

void FileTreeTest::modelPassesTheTesterOverATree()
{
    FileTreeModel model;
    model.SetItemsSource(SmallTree());
    // The tester checks the model's consistency for as long as it lives and reports any failure as
    // a QtTest failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
}

void FileTreeTest::modelPassesTheTesterWhileTheSourceIsReplaced()
{
    FileTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    const NodeListPtr small = SmallTree();
    // The sequence goes through a full tree, a different tree, no source, an empty list and the
    // first tree again. The tester checks each replacement.
    for (const NodeListPtr& source : {small, DeepTree(), NodeListPtr(), List({}), small}) {
        model.SetItemsSource(source);
        QCOMPARE(model.ItemsSource(), source);
        // A null source shows no rows, the same as an empty list.
        QCOMPARE(model.rowCount(), source ? static_cast<int>(source->size()) : 0);
    }
}

void FileTreeTest::modelShowsEveryNodeAtItsPlace()
{
    const NodeListPtr tree = SmallTree();
    FileTreeModel model;
    model.SetItemsSource(tree);
    for (const FileNodePtr& node : AllNodes(tree)) {
        // IndexOf builds the way to nodes under closed folders, so every node of the tree gets a
        // valid index here.
        const QModelIndex index = model.IndexOf(*node);
        QVERIFY(index.isValid());
        QCOMPARE(model.NodeAt(index), node);
        QCOMPARE(index.data(Qt::DisplayRole).toString(), QString::fromUtf8(node->Name.c_str()));
        QCOMPARE(index.data(FileTreeModel::TotalFilesRole).toInt(), node->TotalFiles);
        QCOMPARE(index.data(FileTreeModel::IsFolderRole).toBool(), node->IsFolder());
        QCOMPARE(model.rowCount(index), static_cast<int>(node->Children.size()));
        for (int row = 0; row < model.rowCount(index); ++row)
            QCOMPARE(model.NodeAt(model.index(row, 0, index)), node->Children[row]);
    }
    // Row 1 at the top level is the second entry of the list.
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Büro ✓"));
    QCOMPARE(model.parent(model.IndexOf(*NodeNamed(tree, "b.html"))), model.IndexOf(*NodeNamed(tree, "Older")));
    QVERIFY(!model.parent(model.IndexOf(*NodeNamed(tree, "top.html"))).isValid());
}

void FileTreeTest::modelFindsNoItemForAForeignNode()
{
    FileTreeModel model;
    // A node that is not in the source has no index, with or without a source, even when a node of
    // that name exists.
    QVERIFY(!model.IndexOf(*File("x.html")).isValid());
    model.SetItemsSource(SmallTree());
    QVERIFY(!model.IndexOf(*File("a1.html")).isValid());
    // The invalid index maps to no node.
    QCOMPARE(model.NodeAt({}), nullptr);
    model.SetItemsSource(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

void FileTreeTest::modelShowsNamesThatAreNotUtf8AsText_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin-1 letter") << QByteArray("caf\xE9") << QStringLiteral(u"caf\uFFFD");
    QTest::newRow("stray byte") << QByteArray("pc\xFF.html") << QStringLiteral(u"pc\uFFFD.html");
    // Qt's own decoding gives two replacements for each of these.
    QTest::newRow("truncated sequence") << QByteArray("pc\xE2\x82.html") << QStringLiteral(u"pc\uFFFD.html");
    QTest::newRow("cut at the end") << QByteArray("pc\xF0\x9F\x98") << QStringLiteral(u"pc\uFFFD");
    QTest::newRow("UTF-8 as it is") << QByteArray("B\xC3\xBCro \xE2\x9C\x93") << QStringLiteral(u"Büro ✓");
}

// The name is shown with one U+FFFD per maximal ill-formed subpart, as the export writes it.
void FileTreeTest::modelShowsNamesThatAreNotUtf8AsText()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    // The same name is used for a log and for a folder, so both kinds of item are checked.
    const FileNodePtr file = File(name.toStdString());
    const FileNodePtr folder = Folder(name.toStdString(), {File("a.html")});
    FileTreeModel model;
    model.SetItemsSource(List({folder, file}));
    QCOMPARE(model.IndexOf(*folder).data(Qt::DisplayRole).toString(), text);
    QCOMPARE(model.IndexOf(*file).data(Qt::DisplayRole).toString(), text);
}

// A node below closed folders is found on demand; the model learns its way down to it, tells of the
// places that were new, parents first, and needs no search the second time.
void FileTreeTest::modelLearnsOnlyTheWayDownToASearchedNode()
{
    const NodeListPtr tree = DeepTree();
    const FileNodePtr deepest = NodeNamed(tree, "deepest.html");
    FileTreeModel model;
    model.SetItemsSource(tree);
    // Setting the source learns no place; places are learned only when something asks for them.
    QCOMPARE(model.KnownPlaces(), std::size_t(0));
    // PlaceFound is emitted once for each place the model learns.
    QSignalSpy spy(&model, &FileTreeModel::PlaceFound);

    const QModelIndex index = model.IndexOf(*deepest);

    QCOMPARE(model.NodeAt(index), deepest);
    QStringList found;
    for (const QList<QVariant>& signal : spy)
        found << signal.at(0).value<QModelIndex>().data().toString();
    // Seven places are learned, ordered from level1 down to the node itself, so parents come
    // first.
    QCOMPARE(found, (QStringList{"level1", "level2", "level3", "level4", "level5", "level6", "deepest.html"}));
    QCOMPARE(model.KnownPlaces(), std::size_t(7));
    QStringList above;
    // Walking the parent links upward and prepending each name gives the path from the top down.
    for (QModelIndex parent = model.parent(index); parent.isValid(); parent = model.parent(parent))
        above.prepend(parent.data().toString());
    QCOMPARE(above, (QStringList{"level1", "level2", "level3", "level4", "level5", "level6"}));

    // The second lookup returns the same index and learns nothing new: the signal count and the
    // known places both stay at 7.
    QCOMPARE(model.IndexOf(*deepest), index);
    // level3 is four parents above deepest.html: level6, level5, level4, then level3.
    QCOMPARE(model.IndexOf(*NodeNamed(tree, "level3")), model.parent(model.parent(model.parent(model.parent(index)))));
    // A new node with the same name is not part of the tree, so the lookup goes by node and not by
    // name.
    QVERIFY(!model.IndexOf(*File("deepest.html")).isValid());
    QCOMPARE(spy.count(), 7);
    QCOMPARE(model.KnownPlaces(), std::size_t(7));
}

// A shown tree of thousands of nodes costs what is in view: the top-level items and the folders one
// level below them, not the tree; Collapse All brings it back there.
void FileTreeTest::modelWalksNoMoreThanTheItemsInViewOfALargeTree()
{
    const NodeListPtr tree = WideTree(20, 10, 10, 5);
    // The view knows the 20 top-level items in view and the folders one level below them, 20 * 10
    // = 200, so 220 places.
    const std::size_t inViewAndOneBelow = 20 + 20 * 10;
    QCOMPARE(CountFolders(tree), 20 + 200 + 2000);
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    QCOMPARE(view.NodeModel()->KnownPlaces(), inViewAndOneBelow);

    // Opening a folder builds what comes into view.
    const FileNodePtr top = tree->front();
    view.expand(ItemOf(view, top));
    // Opening the first top folder shows its 10 subfolders, already known, and learns the 10 inner
    // folders below each of them: 100 more places.
    QCOMPARE(view.NodeModel()->KnownPlaces(), inViewAndOneBelow + 10 * 10);

    view.CollapseAll();
    // Collapse All rebuilds the items and comes back to the count of a freshly shown view.
    QCOMPARE(view.NodeModel()->KnownPlaces(), inViewAndOneBelow);
    view.SetItemsSource(nullptr);
    // Clearing the source forgets every place.
    QCOMPARE(view.NodeModel()->KnownPlaces(), std::size_t(0));
}

void FileTreeTest::changingAnItemWritesItsNode_data()
{
    QTest::addColumn<UserAction>("action");
    QTest::addColumn<bool>("initiallyExpanded");
    QTest::addColumn<bool>("expected");
    QTest::newRow("expand") << UserAction::ViewExpand << false << true;
    QTest::newRow("collapse") << UserAction::ViewCollapse << true << false;
    QTest::newRow("right arrow key opens") << UserAction::KeyRight << false << true;
    QTest::newRow("left arrow key closes") << UserAction::KeyLeft << true << false;
    QTest::newRow("click on the branch opens") << UserAction::ClickArrow << false << true;
    QTest::newRow("click on the branch closes") << UserAction::ClickArrow << true << false;
    QTest::newRow("double click opens") << UserAction::DoubleClick << false << true;
    QTest::newRow("double click closes") << UserAction::DoubleClick << true << false;
}

void FileTreeTest::changingAnItemWritesItsNode()
{
    QFETCH(UserAction, action);
    QFETCH(bool, initiallyExpanded);
    QFETCH(bool, expected);
    const NodeListPtr tree = SmallTree();
    // Büro ✓ is a top-level folder, so its item is visible and can be clicked in any state.
    const FileNodePtr folder = NodeNamed(tree, "Büro ✓");
    folder->SetIsExpanded(initiallyExpanded);
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    const QModelIndex item = ItemOf(view, folder);
    QCOMPARE(view.isExpanded(item), initiallyExpanded);

    const int notifications = ExpandedNotifications({folder}, [&] {
        const QPoint center = view.visualRect(item).center();
        switch (action) {
        case UserAction::ViewExpand: view.expand(item); break;
        case UserAction::ViewCollapse: view.collapse(item); break;
        case UserAction::KeyRight:
        case UserAction::KeyLeft:
            view.setCurrentIndex(item);
            QTest::keyClick(&view, action == UserAction::KeyRight ? Qt::Key_Right : Qt::Key_Left);
            break;
        case UserAction::ClickArrow:
            // Half an indentation to the left of the item's rectangle lies in the branch indicator
            // column, so the click hits the arrow and not the text.
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                              QPoint(view.visualRect(item).left() - view.indentation() / 2, center.y()));
            break;
        // A double click on a folder item toggles it, so this row covers opening and closing.
        case UserAction::DoubleClick: DoubleClick(view, center); break;
        }
    });

    QCOMPARE(view.isExpanded(item), expected);
    QCOMPARE(folder->IsExpanded(), expected);
    // Written once; the item already shows the state the node then reports.
    QCOMPARE(notifications, 1);
}

void FileTreeTest::changingANodeMovesItsItem_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("top-level folder opens") << "Büro ✓" << true;
    QTest::newRow("top-level folder closes") << "2024" << false;
    QTest::newRow("folder under an open folder opens") << "January" << true;
    QTest::newRow("folder under a closed folder opens") << "Older" << true;
    QTest::newRow("open folder under a closed folder closes") << "Old" << false;
}

void FileTreeTest::changingANodeMovesItsItem()
{
    QFETCH(QString, folderName);
    QFETCH(bool, expanded);
    const NodeListPtr tree = SmallTree();
    SetMixedStates(tree);
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    const FileNodePtr folder = NodeNamed(tree, folderName.toStdString());
    const QModelIndex item = ItemOf(view, folder);
    // Each row picks a folder whose state, after SetMixedStates and the nodes' defaults, is the
    // opposite of the target.
    QCOMPARE(view.isExpanded(item), !expanded);

    QSignalSpy expandedSpy(&view, &QTreeView::expanded);
    QSignalSpy collapsedSpy(&view, &QTreeView::collapsed);
    const int notifications = ExpandedNotifications({folder}, [&] { folder->SetIsExpanded(expanded); });

    QCOMPARE(view.isExpanded(item), expanded);
    // Exactly one expanded or collapsed signal means the view moved the item once.
    QCOMPARE(expandedSpy.count() + collapsedSpy.count(), 1);
    // The view followed the node without writing it again.
    QCOMPARE(notifications, 1);
    // Assigning the same value notifies again and changes nothing.
    folder->SetIsExpanded(expanded);
    QCOMPARE(view.isExpanded(item), expanded);
    QCOMPARE(expandedSpy.count() + collapsedSpy.count(), 1);
}

void FileTreeTest::newItemsTakeTheirNodesState_data()
{
    QTest::addColumn<bool>("allExpanded");
    QTest::newRow("every node expanded") << true;
    QTest::newRow("open and closed folders mixed") << false;
}

void FileTreeTest::newItemsTakeTheirNodesState()
{
    QFETCH(bool, allExpanded);
    const NodeListPtr tree = SmallTree();
    const std::vector<FileNodePtr> nodes = AllNodes(tree);
    // Every node, logs included, is set first; in the mixed case SetMixedStates then overrides
    // four folders.
    for (const FileNodePtr& node : nodes)
        node->SetIsExpanded(allExpanded);
    if (!allExpanded)
        SetMixedStates(tree);
    FileTreeView view;

    // Only setting the source is measured, so any write the view makes while building its items
    // would be counted.
    const int notifications = ExpandedNotifications(nodes, [&] { view.SetItemsSource(tree); });

    // The items followed their nodes without writing them.
    QCOMPARE(notifications, 0);
    for (const FileNodePtr& node : nodes) {
        // Logs have no expandable item, so only folders are checked.
        if (node->IsFolder())
            QCOMPARE(view.isExpanded(ItemOf(view, node)), node->IsExpanded());
    }
    QCOMPARE(view.ItemsSource(), tree);
}

void FileTreeTest::aNodeChangedBeforeItsItemIsBuiltShowsItWhenBuilt_data()
{
    QTest::addColumn<bool>("expandedBefore");
    QTest::newRow("opened before its item exists") << true;
    QTest::newRow("closed before its item exists") << false;
}

// "Older" lies below two closed folders: no item shows it until they open. Its node's state set
// before is shown when its item is built, and a change after moves the item.
void FileTreeTest::aNodeChangedBeforeItsItemIsBuiltShowsItWhenBuilt()
{
    QFETCH(bool, expandedBefore);
    const NodeListPtr tree = SmallTree();
    const FileNodePtr older = NodeNamed(tree, "Older");
    // The node starts in the opposite state, so the next assignment is a real change.
    older->SetIsExpanded(!expandedBefore);
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    QSignalSpy expandedSpy(&view, &QTreeView::expanded);
    QSignalSpy collapsedSpy(&view, &QTreeView::collapsed);

    const int notifications = ExpandedNotifications({older}, [&] { older->SetIsExpanded(expandedBefore); });
    QCOMPARE(notifications, 1);
    // No item shows Older yet, so the view neither expands nor collapses anything.
    QCOMPARE(expandedSpy.count() + collapsedSpy.count(), 0);

    const QModelIndex buero = ItemOf(view, NodeNamed(tree, "Büro ✓"));
    view.expand(buero);
    // ChildItem reaches Old from its parent as the view does. IndexOf would build the items on its
    // way and so hide what this test checks.
    const QModelIndex old = ChildItem(view, buero, "Old");
    view.expand(old);
    const QModelIndex item = ChildItem(view, old, "Older");
    QCOMPARE(view.isExpanded(item), expandedBefore);
    QVERIFY(view.visualRect(item).isValid());
    QCOMPARE(older->IsExpanded(), expandedBefore);

    older->SetIsExpanded(!expandedBefore);
    QCOMPARE(view.isExpanded(item), !expandedBefore);
    // Writing through the view reaches the node again, which shows that the built item still
    // follows it in both directions.
    view.setExpanded(item, expandedBefore);
    QCOMPARE(older->IsExpanded(), expandedBefore);
}

void FileTreeTest::anOpeningFolderShowsItsChildrenInTheirStates_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::newRow("the user") << Opener::User;
    QTest::newRow("the keyboard") << Opener::Keyboard;
    QTest::newRow("its node") << Opener::Node;
}

// Folders marked open below a closed one show open, down to the last level, as soon as the closed
// one opens, whoever opens it; their nodes are not written.
void FileTreeTest::anOpeningFolderShowsItsChildrenInTheirStates()
{
    QFETCH(Opener, opener);
    // outer holds inner and outer.html. inner holds open and closed. open holds open too and
    // mid.html, and open too holds deep.html.
    const NodeListPtr tree = List({
        Folder("outer", {Folder("inner", {Folder("open", {Folder("open too", {File("deep.html")}), File("mid.html")}),
                                          Folder("closed", {File("hidden.html")})}),
                         File("outer.html")}),
    });
    // Only open and open too are marked; outer, inner and closed stay closed.
    for (const char* name : {"open", "open too"})
        NodeNamed(tree, name)->SetIsExpanded(true);
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    const std::vector<FileNodePtr> marked = {NodeNamed(tree, "open"), NodeNamed(tree, "open too"),
                                             NodeNamed(tree, "closed")};

    const auto open = [&](const QModelIndex& item) {
        switch (opener) {
        case Opener::User: view.expand(item); break;
        case Opener::Keyboard:
            view.setCurrentIndex(item);
            QTest::keyClick(&view, Qt::Key_Right);
            break;
        case Opener::Node: view.NodeModel()->NodeAt(item)->SetIsExpanded(true); break;
        }
    };
    const QModelIndex outer = ChildItem(view, {}, "outer");
    QSignalSpy expandedSpy(&view, &QTreeView::expanded);
    // The marked nodes must not be written while the folders above them open.
    const int notifications = ExpandedNotifications(marked, [&] {
        open(outer);
        // The signals from opening outer are dropped, so the count below covers only the opening
        // of inner.
        expandedSpy.clear();
        open(ChildItem(view, outer, "inner"));
    });

    QCOMPARE(notifications, 0);
    // inner's node is written by every opener; it is not among the counted nodes.
    QCOMPARE(NodeNamed(tree, "inner")->IsExpanded(), true);
    const QModelIndex inner = ChildItem(view, outer, "inner");
    const QModelIndex openItem = ChildItem(view, inner, "open");
    QVERIFY(view.isExpanded(openItem));
    QVERIFY(view.isExpanded(ChildItem(view, openItem, "open too")));
    QVERIFY(!view.isExpanded(ChildItem(view, inner, "closed")));
    // deep.html has a valid rectangle, so the open items are laid out down to the last level.
    QVERIFY(view.visualRect(ChildItem(view, ChildItem(view, openItem, "open too"), "deep.html")).isValid());
    // The items below were ready in their states when "inner" was laid out: only "inner" opened.
    QCOMPARE(expandedSpy.count(), 1);
}

// Both buttons reach folders that no item had shown, at every level.
void FileTreeTest::expandAllAndCollapseAllReachEveryFolderOfALargeTree()
{
    // 4 top folders, 20 subfolders and 120 inner folders make 144 folders, each holding two logs
    // at the last level.
    const NodeListPtr tree = WideTree(4, 5, 6, 2);
    std::vector<FileNodePtr> folders;
    for (const FileNodePtr& node : AllNodes(tree)) {
        if (node->IsFolder())
            folders.push_back(node);
    }
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);

    // Expand, collapse, then expand again, so each button is tried after the other.
    for (const bool expand : {true, false, true}) {
        if (expand)
            view.ExpandAll();
        else
            view.CollapseAll();
        for (const FileNodePtr& folder : folders) {
            QCOMPARE(folder->IsExpanded(), expand);
            QCOMPARE(view.isExpanded(ItemOf(view, folder)), expand);
        }
    }
    // Deep items follow their nodes after the rebuild.
    folders.back()->SetIsExpanded(false);
    QVERIFY(!view.isExpanded(ItemOf(view, folders.back())));
}

void FileTreeTest::expandAllAndCollapseAllSetEveryNode_data()
{
    QTest::addColumn<bool>("expand");
    QTest::newRow("Expand All") << true;
    QTest::newRow("Collapse All") << false;
}

void FileTreeTest::expandAllAndCollapseAllSetEveryNode()
{
    QFETCH(bool, expand);
    const NodeListPtr tree = DeepTree();
    const std::vector<FileNodePtr> nodes = AllNodes(tree);
    // Alternating states in pre-order give a mix of open and closed nodes before the button is
    // pressed.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->SetIsExpanded(i % 2 == 0);
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);

    if (expand)
        view.ExpandAll();
    else
        view.CollapseAll();

    // The source stays the same; only the items are rebuilt.
    QCOMPARE(view.ItemsSource(), tree);
    for (const FileNodePtr& node : nodes) {
        QCOMPARE(node->IsExpanded(), expand);
        if (node->IsFolder())
            QCOMPARE(view.isExpanded(ItemOf(view, node)), expand);
    }
    // The rebuilt items follow their nodes again, and write them.
    const FileNodePtr inner = NodeNamed(tree, "level3");
    inner->SetIsExpanded(!expand);
    QCOMPARE(view.isExpanded(ItemOf(view, inner)), !expand);
    const FileNodePtr top = NodeNamed(tree, "other");
    // In the other direction, toggling an item through the view writes its node.
    view.setExpanded(ItemOf(view, top), !expand);
    QCOMPARE(top->IsExpanded(), !expand);
}

void FileTreeTest::expandAllAndCollapseAllWithoutSourceDoNothing_data()
{
    // The same two rows as above: Expand All and Collapse All.
    expandAllAndCollapseAllSetEveryNode_data();
}

void FileTreeTest::expandAllAndCollapseAllWithoutSourceDoNothing()
{
    QFETCH(bool, expand);
    const NodeListPtr earlier = SmallTree();
    // The earlier tree's nodes get the opposite state, so any write by a button would show.
    for (const FileNodePtr& node : AllNodes(earlier))
        node->SetIsExpanded(!expand);
    FileTreeView fresh;
    FileTreeView emptied;
    emptied.SetItemsSource(earlier);
    // emptied once had a source, and its old nodes must no longer be reachable from it.
    emptied.SetItemsSource(nullptr);
    QSignalSpy selectionSpy(&emptied, &FileTreeView::SelectionChanged);

    const FileNodePtr folder = NodeNamed(earlier, "2024");
    const int notifications = ExpandedNotifications({folder}, [&] {
        for (FileTreeView* view : {&fresh, &emptied}) {
            if (expand)
                view->ExpandAll();
            else
                view->CollapseAll();
        }
    });

    // No notification on 2024 and unchanged states show that neither view touched the old nodes.
    QCOMPARE(notifications, 0);
    for (const FileNodePtr& node : AllNodes(earlier))
        QCOMPARE(node->IsExpanded(), !expand);
    QCOMPARE(fresh.ItemsSource(), nullptr);
    QCOMPARE(emptied.ItemsSource(), nullptr);
    QCOMPARE(fresh.model()->rowCount(), 0);
    QCOMPARE(selectionSpy.count(), 0);
}

void FileTreeTest::rebuildingTheItemsClearsTheSelectionSilently_data()
{
    QTest::addColumn<Rebuild>("rebuild");
    QTest::newRow("another tree") << Rebuild::OtherTree;
    QTest::newRow("no tree") << Rebuild::NoTree;
    QTest::newRow("the same tree again") << Rebuild::SameTree;
    QTest::newRow("Expand All") << Rebuild::ExpandAll;
    QTest::newRow("Collapse All") << Rebuild::CollapseAll;
}

void FileTreeTest::rebuildingTheItemsClearsTheSelectionSilently()
{
    QFETCH(Rebuild, rebuild);
    const NodeListPtr tree = SmallTree();
    const FileNodePtr file = NodeNamed(tree, "top.html");
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    QSignalSpy spy(&view, &FileTreeView::SelectionChanged);
    // A real click selects the log and emits SelectionChanged once.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(ItemOf(view, file)).center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(view.SelectedNode(), file);

    switch (rebuild) {
    case Rebuild::OtherTree: view.SetItemsSource(SmallTree()); break;
    case Rebuild::NoTree: view.SetItemsSource(nullptr); break;
    case Rebuild::SameTree: view.SetItemsSource(tree); break;
    case Rebuild::ExpandAll: view.ExpandAll(); break;
    case Rebuild::CollapseAll: view.CollapseAll(); break;
    }

    QCOMPARE(view.SelectedNode(), nullptr);
    QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
    // The count is still one: a rebuild clears the selection without emitting SelectionChanged.
    QCOMPARE(spy.count(), 1);
}

void FileTreeTest::setSelectedNodeSignalsAChange()
{
    const NodeListPtr tree = SmallTree();
    FileTreeView view;
    view.SetItemsSource(tree);
    QSignalSpy spy(&view, &FileTreeView::SelectionChanged);
    const FileNodePtr top = NodeNamed(tree, "top.html");
    const FileNodePtr hidden = NodeNamed(tree, "b.html");  // below closed folders

    struct Step {
        FileNodePtr node;
        FileNodePtr selectedAfter;
        int signalsAfter;
    };
    // Each step gives the node to select, the node selected afterwards and the total signal count
    // so far. A repeat emits nothing, and a change emits one more.
    const std::vector<Step> steps = {
        {top, top, 1},
        {top, top, 1},  // already selected: no change
        {hidden, hidden, 2},
        {nullptr, nullptr, 3},
        {nullptr, nullptr, 3},  // nothing selected: no change
        {top, top, 4},
        {File("top.html"), nullptr, 5},  // not shown: nothing is selected
    };
    for (const Step& step : steps) {
        view.SetSelectedNode(step.node);
        QCOMPARE(view.SelectedNode(), step.selectedAfter);
        QCOMPARE(spy.count(), step.signalsAfter);
    }
    // Selecting opens nothing.
    QVERIFY(!NodeNamed(tree, "Older")->IsExpanded());
}

void FileTreeTest::aLogDeepInAClosedBranchIsSelectedAgain_data()
{
    QTest::addColumn<Refresh>("refresh");
    QTest::newRow("the same tree") << Refresh::SameTree;
    QTest::newRow("a filtered copy") << Refresh::FilteredCopy;
    QTest::newRow("the same tree, view not shown") << Refresh::SameTreeUnshownView;
}

// As a refresh does: the items are rebuilt, then the log selected before is selected again, though
// no item had shown it and the folders above it are closed.
void FileTreeTest::aLogDeepInAClosedBranchIsSelectedAgain()
{
    QFETCH(Refresh, refresh);
    const NodeListPtr tree = WideTree(6, 4, 4, 3);
    // top-4-2-3-1.html lies under top-4, top-4-2 and top-4-2-3.
    const FileNodePtr log = NodeNamed(tree, "top-4-2-3-1.html");
    FileTreeView view;
    view.SetItemsSource(tree);
    // In the unshown row the view is never laid out, so selection must work without layout.
    if (refresh != Refresh::SameTreeUnshownView)
        ShowView(view);
    view.SetSelectedNode(log);
    QCOMPARE(view.SelectedNode(), log);
    // Closed above, but its own folder open: the item of that folder must show it open once built.
    for (const FileNodePtr& folder : FoldersAbove(tree, log))
        folder->SetIsExpanded(false);
    // The log's own folder, the last on the path, is opened again.
    FoldersAbove(tree, log).back()->SetIsExpanded(true);
    QSignalSpy spy(&view, &FileTreeView::SelectionChanged);

    // The filtered copy has new folder nodes around the same log node, so the log is found by
    // pointer in either tree.
    const NodeListPtr shown = refresh == Refresh::FilteredCopy ? ExpandedCopy(*tree) : tree;
    view.SetItemsSource(shown);
    // Setting a source clears the selection, as in the rebuild test above.
    QCOMPARE(view.SelectedNode(), nullptr);
    view.SetSelectedNode(log);

    QCOMPARE(view.SelectedNode(), log);
    // Only the reselection emitted a signal; clearing the selection emitted none.
    QCOMPARE(spy.count(), 1);
    const std::vector<FileNodePtr> above = FoldersAbove(shown, log);
    // The three folders above are a top, a sub and an inner folder.
    QCOMPARE(above.size(), std::size_t(3));
    QCOMPARE(view.model()->parent(ItemOf(view, log)), ItemOf(view, above.back()));
    VerifyItemsFollowTheirNodes(view, above);
    // A shown view scrolls to the selected log.
    QCOMPARE(view.visualRect(ItemOf(view, log)).isValid(), refresh != Refresh::SameTreeUnshownView);
    // The folders above it, once built, follow their nodes.
    above.front()->SetIsExpanded(!above.front()->IsExpanded());
    VerifyItemsFollowTheirNodes(view, above);
}

void FileTreeTest::typingANameSelectsAShownItem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::newRow("a log in an opened folder") << "a2" << "a2.html";
    QTest::newRow("a top-level log") << "top" << "top.html";
    // Typing b does not reach b.html inside the closed Büro ✓; the folder's own name matches
    // instead.
    QTest::newRow("a closed folder's log is not searched") << "b" << "Büro ✓";
}

void FileTreeTest::typingANameSelectsAShownItem()
{
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    const NodeListPtr tree = SmallTree();
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    const QModelIndex year = ItemOf(view, NodeNamed(tree, "2024"));
    // Opening 2024 and then January puts a2.html on screen.
    view.expand(year);
    view.expand(ChildItem(view, year, "January"));
    // Focus lets the typed keys reach the view's keyboard search.
    view.setFocus();

    QTest::keyClicks(&view, typed);

    QCOMPARE(view.SelectedNode(), NodeNamed(tree, selected.toStdString()));
}

void FileTreeTest::doubleClickReportsTheNode()
{
    const NodeListPtr tree = SmallTree();
    const FileNodePtr file = NodeNamed(tree, "top.html");
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    QSignalSpy spy(&view, &FileTreeView::DoubleTapped);

    DoubleClick(view, view.visualRect(ItemOf(view, file)).center());

    // One DoubleTapped signal comes for the whole click sequence, and the clicked log becomes the
    // selected node.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(view.SelectedNode(), file);
}

// The area below the last item is part of the tree: a click there leaves the selected item
// selected, as a click beside it on its own row does.
void FileTreeTest::aClickBesideTheItemsKeepsTheSelection()
{
    const NodeListPtr tree = SmallTree();
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    view.SetSelectedNode(NodeNamed(tree, "top.html"));
    QSignalSpy spy(&view, &FileTreeView::SelectionChanged);

    // Confirms that the point is really blank before clicking there.
    QVERIFY(!view.indexAt(BelowTheItems(view)).isValid());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, BelowTheItems(view));
    // A Ctrl click, which would toggle an item, keeps the selection as well.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, BelowTheItems(view));

    QCOMPARE(view.SelectedNode(), NodeNamed(tree, "top.html"));
    QCOMPARE(spy.count(), 0);
}

void FileTreeTest::aDoubleTapAnywhereIsReported_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("taps");
    QTest::addColumn<QString>("selectedAfter");
    QTest::newRow("on the selected log") << "top.html" << int(Qt::LeftButton) << 1 << "top.html";
    QTest::newRow("on another log") << "a3.html" << int(Qt::LeftButton) << 1 << "a3.html";
    QTest::newRow("on a folder") << "2024" << int(Qt::LeftButton) << 1 << "2024";
    // Below the items a left double tap is still reported, while the selection stays on top.html.
    QTest::newRow("below the items") << QString() << int(Qt::LeftButton) << 1 << "top.html";
    // A double tap with the right button is not reported.
    QTest::newRow("right button below the items") << QString() << int(Qt::RightButton) << 0 << "top.html";
}

// A double tap is the tree's whichever element it reached; the window then opens the selected log.
void FileTreeTest::aDoubleTapAnywhereIsReported()
{
    QFETCH(QString, where);
    QFETCH(int, button);
    QFETCH(int, taps);
    QFETCH(QString, selectedAfter);
    const NodeListPtr tree = SmallTree();
    NodeNamed(tree, "2024")->SetIsExpanded(true);
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    view.SetSelectedNode(NodeNamed(tree, "top.html"));
    QSignalSpy spy(&view, &FileTreeView::DoubleTapped);

    const QPoint position = where.isEmpty() ? BelowTheItems(view)
                                            : view.visualRect(ItemOf(view, NodeNamed(tree, where.toStdString()))).center();
    DoubleClick(view, position, Qt::MouseButton(button));

    QCOMPARE(spy.count(), taps);
    QCOMPARE(view.SelectedNode(), NodeNamed(tree, selectedAfter.toStdString()));
}

void FileTreeTest::folderItemsShowTheirCount_data()
{
    QTest::addColumn<QString>("nodeName");
    QTest::addColumn<QString>("countText");
    QTest::newRow("folder with three logs") << "2024" << "(3)";
    QTest::newRow("folder with one log") << "Older" << "(1)";
    QTest::newRow("many logs, digits not grouped") << "big" << "(1234)";
    QTest::newRow("log file") << "a1.html" << QString();
}

void FileTreeTest::folderItemsShowTheirCount()
{
    QFETCH(QString, nodeName);
    QFETCH(QString, countText);
    const NodeListPtr small = SmallTree();
    FileNodeList nodes = *small;
    // The big folder goes first, and its count is set by hand to 1234, far above its single log.
    nodes.insert(nodes.begin(), Folder("big", {File("many.html")}));
    nodes.front()->TotalFiles = 1234;
    const NodeListPtr tree = List(std::move(nodes));
    // A culture that groups thousands must not change the count.
    const QLocale previous;
    // German groups thousands, so a count formatted by the locale would no longer read (1234).
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FileTreeView view;
    view.SetItemsSource(tree);

    const QString text = FileNodeDelegate::CountText(ItemOf(view, NodeNamed(tree, nodeName.toStdString())));
    // The previous default is restored before comparing, because a failed QCOMPARE returns at
    // once.
    QLocale::setDefault(previous);

    QCOMPARE(text, countText);
    // A log gets a null text, not just an empty one.
    QCOMPARE(text.isNull(), countText.isNull());
}

void FileTreeTest::countWidensTheItem()
{
    const NodeListPtr tree = SmallTree();
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    const FileNodeDelegate delegate;
    const QStyledItemDelegate plain;
    const QModelIndex folder = ItemOf(view, NodeNamed(tree, "2024"));
    const QModelIndex file = ItemOf(view, NodeNamed(tree, "top.html"));

    const QFont countFont = FileNodeDelegate::CountFont(view.font());
    QCOMPARE(countFont.pixelSize(), 12);
    QCOMPARE(FileNodeDelegate::CountColor, QRgb(0xFF808080));
    // A folder item is wider than the plain item by a 5-pixel gap plus the width of "(3)" in the
    // count font.
    QCOMPARE(delegate.sizeHint(option, folder).width(),
             plain.sizeHint(option, folder).width() + 5 + QFontMetrics(countFont).horizontalAdvance("(3)"));
    // A log draws no count, so its size equals the plain delegate's.
    QCOMPARE(delegate.sizeHint(option, file), plain.sizeHint(option, file));
    // Drawing every item, counts included, runs through.
    view.ExpandAll();
    QVERIFY(!view.grab().isNull());
}

void FileTreeTest::nodesOutliveTheView_data()
{
    QTest::addColumn<ViewEnd>("end");
    QTest::newRow("view destroyed") << ViewEnd::Destroyed;
    QTest::newRow("view destroyed by an earlier listener") << ViewEnd::DestroyedDuringANotification;
    QTest::newRow("items source replaced") << ViewEnd::SourceReplaced;
}

void FileTreeTest::nodesOutliveTheView()
{
    QFETCH(ViewEnd, end);
    const NodeListPtr tree = SmallTree();
    const FileNodePtr folder = NodeNamed(tree, "Büro ✓");
    // A unique_ptr lets the test destroy the view at any point, including from inside a
    // notification.
    auto view = std::make_unique<FileTreeView>();
    // Subscribed before the view, so it runs first in the same notification.
    const auto token = folder->PropertyChanged.Subscribe([&](FileNode&, std::string_view) {
        // This listener runs before the view's own, so in this row the view is gone before its
        // listener would run in the same notification.
        if (end == ViewEnd::DestroyedDuringANotification)
            view.reset();
    });
    view->SetItemsSource(tree);
    const NodeListPtr other = SmallTree();

    if (end == ViewEnd::Destroyed)
        view.reset();
    if (end == ViewEnd::SourceReplaced)
        view->SetItemsSource(other);
    // These changes happen after the view was destroyed or given another source; in the
    // notification row the first one destroys it.
    folder->SetIsExpanded(true);
    folder->SetIsExpanded(false);
    NodeNamed(tree, "Old")->SetIsExpanded(true);
    folder->PropertyChanged.Unsubscribe(token);

    QCOMPARE(view == nullptr, end != ViewEnd::SourceReplaced);
    if (view) {
        // The new tree's folders stay closed, so changes to the old tree never reached the new
        // items.
        for (const FileNodePtr& node : AllNodes(other)) {
            if (node->IsFolder())
                QVERIFY(!view->isExpanded(ItemOf(*view, node)));
        }
    }
}

QTEST_MAIN(FileTreeTest)
#include "FileTreeTest.moc"
