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

FileNodePtr File(const std::string& name)
{
    auto node = std::make_shared<FileNode>();
    node->Name = name;
    node->FullPath = "/logs/" + name;
    node->TotalFiles = 1;
    return node;
}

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
    FileNodePtr chain = File("deepest.html");
    for (int level = 6; level >= 1; --level) {
        const std::string suffix = std::to_string(level);
        chain = Folder("level" + suffix, {chain, Folder("side" + suffix, {File("side" + suffix + ".html")}),
                                          File("file" + suffix + ".html")});
    }
    return List({chain, Folder("other", {File("other.html")}), File("root.html")});
}

void AddPreOrder(const FileNodeList& nodes, std::vector<FileNodePtr>& out)
{
    for (const FileNodePtr& node : nodes) {
        out.push_back(node);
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
    for (const FileNodePtr& node : AllNodes(tree)) {
        if (node->Name == name)
            return node;
    }
    return nullptr;
}

QModelIndex ItemOf(const FileTreeView& view, const FileNodePtr& node)
{
    return view.NodeModel()->IndexOf(*node);
}

// How many "IsExpanded" notifications the nodes raise while the action runs.
int ExpandedNotifications(const std::vector<FileNodePtr>& nodes, const std::function<void()>& action)
{
    int count = 0;
    std::vector<tovrin::PropertyChangedEvent<FileNode>::Token> tokens;
    for (const FileNodePtr& node : nodes) {
        tokens.push_back(node->PropertyChanged.Subscribe([&count](FileNode&, std::string_view property) {
            if (property == "IsExpanded")
                ++count;
        }));
    }
    action();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->PropertyChanged.Unsubscribe(tokens[i]);
    return count;
}

// A real double click: Qt's item views act on the second press only when the first one hit the
// same item, and QTest::mouseDClick sends the second press alone.
void DoubleClick(FileTreeView& view, QPoint position, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(view.viewport(), button, {}, position);
    QTest::mouseDClick(view.viewport(), button, {}, position);
    QTest::mouseRelease(view.viewport(), button, {}, position);
}

// A point of the blank area below the items.
QPoint BelowTheItems(const FileTreeView& view)
{
    return {view.viewport()->width() / 2, view.viewport()->height() - 5};
}

void ShowView(FileTreeView& view)
{
    view.resize(400, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

// A top-level folder and, inside it, a folder under a closed parent and an open one.
void SetMixedStates(const NodeListPtr& tree)
{
    NodeNamed(tree, "2024")->SetIsExpanded(true);
    NodeNamed(tree, "January")->SetIsExpanded(false);
    NodeNamed(tree, "Büro ✓")->SetIsExpanded(false);
    NodeNamed(tree, "Old")->SetIsExpanded(true);
}

// How the user opens or closes a folder item.
enum class UserAction { ViewExpand, ViewCollapse, KeyRight, KeyLeft, ClickArrow, DoubleClick };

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

    void changingAnItemWritesItsNode_data();
    void changingAnItemWritesItsNode();
    void changingANodeMovesItsItem_data();
    void changingANodeMovesItsItem();
    void newItemsTakeTheirNodesState_data();
    void newItemsTakeTheirNodesState();

    void expandAllAndCollapseAllSetEveryNode_data();
    void expandAllAndCollapseAllSetEveryNode();
    void expandAllAndCollapseAllWithoutSourceDoNothing_data();
    void expandAllAndCollapseAllWithoutSourceDoNothing();

    void rebuildingTheItemsClearsTheSelectionSilently_data();
    void rebuildingTheItemsClearsTheSelectionSilently();
    void setSelectedNodeSignalsAChange();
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
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
}

void FileTreeTest::modelPassesTheTesterWhileTheSourceIsReplaced()
{
    FileTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    const NodeListPtr small = SmallTree();
    for (const NodeListPtr& source : {small, DeepTree(), NodeListPtr(), List({}), small}) {
        model.SetItemsSource(source);
        QCOMPARE(model.ItemsSource(), source);
        QCOMPARE(model.rowCount(), source ? static_cast<int>(source->size()) : 0);
    }
}

void FileTreeTest::modelShowsEveryNodeAtItsPlace()
{
    const NodeListPtr tree = SmallTree();
    FileTreeModel model;
    model.SetItemsSource(tree);
    for (const FileNodePtr& node : AllNodes(tree)) {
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
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Büro ✓"));
    QCOMPARE(model.parent(model.IndexOf(*NodeNamed(tree, "b.html"))), model.IndexOf(*NodeNamed(tree, "Older")));
    QVERIFY(!model.parent(model.IndexOf(*NodeNamed(tree, "top.html"))).isValid());
}

void FileTreeTest::modelFindsNoItemForAForeignNode()
{
    FileTreeModel model;
    QVERIFY(!model.IndexOf(*File("x.html")).isValid());
    model.SetItemsSource(SmallTree());
    QVERIFY(!model.IndexOf(*File("a1.html")).isValid());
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
    const FileNodePtr file = File(name.toStdString());
    const FileNodePtr folder = Folder(name.toStdString(), {File("a.html")});
    FileTreeModel model;
    model.SetItemsSource(List({folder, file}));
    QCOMPARE(model.IndexOf(*folder).data(Qt::DisplayRole).toString(), text);
    QCOMPARE(model.IndexOf(*file).data(Qt::DisplayRole).toString(), text);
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
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                              QPoint(view.visualRect(item).left() - view.indentation() / 2, center.y()));
            break;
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
    QCOMPARE(view.isExpanded(item), !expanded);

    QSignalSpy expandedSpy(&view, &QTreeView::expanded);
    QSignalSpy collapsedSpy(&view, &QTreeView::collapsed);
    const int notifications = ExpandedNotifications({folder}, [&] { folder->SetIsExpanded(expanded); });

    QCOMPARE(view.isExpanded(item), expanded);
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
    for (const FileNodePtr& node : nodes)
        node->SetIsExpanded(allExpanded);
    if (!allExpanded)
        SetMixedStates(tree);
    FileTreeView view;

    const int notifications = ExpandedNotifications(nodes, [&] { view.SetItemsSource(tree); });

    // The items followed their nodes without writing them.
    QCOMPARE(notifications, 0);
    for (const FileNodePtr& node : nodes) {
        if (node->IsFolder())
            QCOMPARE(view.isExpanded(ItemOf(view, node)), node->IsExpanded());
    }
    QCOMPARE(view.ItemsSource(), tree);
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
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->SetIsExpanded(i % 2 == 0);
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);

    if (expand)
        view.ExpandAll();
    else
        view.CollapseAll();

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
    view.setExpanded(ItemOf(view, top), !expand);
    QCOMPARE(top->IsExpanded(), !expand);
}

void FileTreeTest::expandAllAndCollapseAllWithoutSourceDoNothing_data()
{
    expandAllAndCollapseAllSetEveryNode_data();
}

void FileTreeTest::expandAllAndCollapseAllWithoutSourceDoNothing()
{
    QFETCH(bool, expand);
    const NodeListPtr earlier = SmallTree();
    for (const FileNodePtr& node : AllNodes(earlier))
        node->SetIsExpanded(!expand);
    FileTreeView fresh;
    FileTreeView emptied;
    emptied.SetItemsSource(earlier);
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

void FileTreeTest::doubleClickReportsTheNode()
{
    const NodeListPtr tree = SmallTree();
    const FileNodePtr file = NodeNamed(tree, "top.html");
    FileTreeView view;
    view.SetItemsSource(tree);
    ShowView(view);
    QSignalSpy spy(&view, &FileTreeView::DoubleTapped);

    DoubleClick(view, view.visualRect(ItemOf(view, file)).center());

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

    QVERIFY(!view.indexAt(BelowTheItems(view)).isValid());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, BelowTheItems(view));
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
    QTest::newRow("below the items") << QString() << int(Qt::LeftButton) << 1 << "top.html";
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
    nodes.insert(nodes.begin(), Folder("big", {File("many.html")}));
    nodes.front()->TotalFiles = 1234;
    const NodeListPtr tree = List(std::move(nodes));
    // A culture that groups thousands must not change the count.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FileTreeView view;
    view.SetItemsSource(tree);

    const QString text = FileNodeDelegate::CountText(ItemOf(view, NodeNamed(tree, nodeName.toStdString())));
    QLocale::setDefault(previous);

    QCOMPARE(text, countText);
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
    QCOMPARE(delegate.sizeHint(option, folder).width(),
             plain.sizeHint(option, folder).width() + 5 + QFontMetrics(countFont).horizontalAdvance("(3)"));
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
    auto view = std::make_unique<FileTreeView>();
    // Subscribed before the view, so it runs first in the same notification.
    const auto token = folder->PropertyChanged.Subscribe([&](FileNode&, std::string_view) {
        if (end == ViewEnd::DestroyedDuringANotification)
            view.reset();
    });
    view->SetItemsSource(tree);
    const NodeListPtr other = SmallTree();

    if (end == ViewEnd::Destroyed)
        view.reset();
    if (end == ViewEnd::SourceReplaced)
        view->SetItemsSource(other);
    folder->SetIsExpanded(true);
    folder->SetIsExpanded(false);
    NodeNamed(tree, "Old")->SetIsExpanded(true);
    folder->PropertyChanged.Unsubscribe(token);

    QCOMPARE(view == nullptr, end != ViewEnd::SourceReplaced);
    if (view) {
        for (const FileNodePtr& node : AllNodes(other)) {
            if (node->IsFolder())
                QVERIFY(!view->isExpanded(ItemOf(*view, node)));
        }
    }
}

QTEST_MAIN(FileTreeTest)
#include "FileTreeTest.moc"
