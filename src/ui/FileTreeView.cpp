#include "ui/FileTreeView.h"

#include <string_view>

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include "analysis/tree/NodeSequence.h"
#include "analysis/tree/TreeOperations.h"
#include "ui/FileNodeDelegate.h"
#include "ui/FileTreeModel.h"

using tovrin::FileNode;
using tovrin::FileNodeList;
using tovrin::FileNodePtr;

FileTreeView::FileTreeView(QWidget* parent)
    : QTreeView(parent), model_(new FileTreeModel(this)), self_(std::make_shared<FileTreeView*>(this))
{
    setModel(model_);
    setItemDelegate(new FileNodeDelegate(this));
    setHeaderHidden(true);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setUniformRowHeights(true);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        OnItemExpandedChanged(index, true);
        OnItemOpened(index);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { OnItemExpandedChanged(index, false); });
    // An item that IndexOf reaches below closed folders is built then, as if its folders had opened.
    connect(model_, &FileTreeModel::PlaceFound, this, [this](const QModelIndex& index) {
        if (const FileNodePtr node = model_->NodeAt(index))
            BuildItem(node, index);
    });
}

FileTreeView::~FileTreeView()
{
    // The nodes may outlive the view (the window keeps the scanned tree): leave no listener behind.
    self_.reset();
    UnfollowAll();
}

void FileTreeView::SetItemsSource(std::shared_ptr<const FileNodeList> items)
{
    UnfollowAll();
    {
        const QScopedValueRollback replacing(replacingItems_, true);
        model_->SetItemsSource(std::move(items));
    }
    // The view lays its items out later: the states set until then cost no layout of their own.
    ShowRows({});
}

const std::shared_ptr<const FileNodeList>& FileTreeView::ItemsSource() const
{
    return model_->ItemsSource();
}

FileNodePtr FileTreeView::SelectedNode() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? nullptr : model_->NodeAt(selected.first());
}

void FileTreeView::SetSelectedNode(const FileNodePtr& node)
{
    const QModelIndex index = node ? model_->IndexOf(*node) : QModelIndex();
    if (!index.isValid()) {
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void FileTreeView::ExpandAll()
{
    SetAllExpanded(true);
}

void FileTreeView::CollapseAll()
{
    SetAllExpanded(false);
}

void FileTreeView::SetAllExpanded(bool expanded)
{
    const std::shared_ptr<const FileNodeList> items = model_->ItemsSource();
    if (!items)
        return;
    {
        // Following each node one by one would lay the tree out once per folder; the rebuild below
        // shows all of them at once.
        const QScopedValueRollback settingAll(settingAllNodes_, true);
        tovrin::SetAllNodesExpanded(tovrin::NodeSequence::Of(items), expanded);
    }
    SetItemsSource(nullptr);
    SetItemsSource(items);
}

void FileTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (!replacingItems_)
        emit SelectionChanged();
}

void FileTreeView::mousePressEvent(QMouseEvent* event)
{
    // A press on the blank area below the items keeps the selection (Qt's views would clear it),
    // so that a double tap there still finds the selected log.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void FileTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DoubleTapped();
}

// The rows below the parent (the top-level rows for the root) are in view: their items are built,
// and so are those one level further down, so that a folder that opens, whoever opens it, finds its
// children ready in their states and is laid out once. Below an open folder, its rows are in view
// too.
void FileTreeView::ShowRows(const QModelIndex& parent)
{
    BuildChildItems(parent);
    const FileNodeList* children = ChildNodes(parent);
    for (int row = 0; children && row < static_cast<int>(children->size()); ++row) {
        if ((*children)[row]->Children.empty())
            continue;
        const QModelIndex index = model_->index(row, 0, parent);
        if (isExpanded(index))
            ShowRows(index);
        else
            BuildChildItems(index);
    }
}

// Builds the items of the folder's children, or of the top-level nodes for the root, once per
// items source.
void FileTreeView::BuildChildItems(const QModelIndex& parent)
{
    const FileNodeList* children = ChildNodes(parent);
    if (!children || !childItemsBuilt_.insert(children).second)
        return;
    for (int row = 0; row < static_cast<int>(children->size()); ++row) {
        const FileNodePtr& node = (*children)[row];
        // An item without children never opens: it has no state to show and no node to follow.
        if (!node->Children.empty())
            BuildItem(node, model_->index(row, 0, parent));
    }
}

// A folder item is built: it takes its node's state and follows the node from now on. An open item
// has its children built first, so that they are laid out in their states.
void FileTreeView::BuildItem(const FileNodePtr& node, const QModelIndex& index)
{
    if (node->Children.empty() || followed_.contains(node.get()))
        return;
    Follow(node);
    if (!node->IsExpanded())
        return;
    BuildChildItems(index);
    const QScopedValueRollback showing(showingNodeState_, true);
    const QScopedValueRollback building(buildingItems_, true);
    setExpanded(index, true);
}

// An item opened, by the user or by its node: an open item has its children built, and when its
// parents are open its rows have come into view.
void FileTreeView::OnItemOpened(const QModelIndex& index)
{
    // BuildItem has built what it opens.
    if (buildingItems_)
        return;
    if (IsInView(index))
        ShowRows(index);
    else
        BuildChildItems(index);
}

// Whether every folder above the item is open.
bool FileTreeView::IsInView(const QModelIndex& index) const
{
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
        if (!isExpanded(above))
            return false;
    }
    return true;
}

// The nodes shown below the parent: the items source for the root.
const FileNodeList* FileTreeView::ChildNodes(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return model_->ItemsSource().get();
    const FileNodePtr node = model_->NodeAt(parent);
    return node ? &node->Children : nullptr;
}

void FileTreeView::Follow(const FileNodePtr& node)
{
    const std::weak_ptr<FileTreeView*> view = self_;
    const auto token = node->PropertyChanged.Subscribe([view](FileNode& sender, std::string_view property) {
        if (property != "IsExpanded")
            return;
        if (const std::shared_ptr<FileTreeView*> alive = view.lock())
            (*alive)->OnNodeExpandedChanged(sender);
    });
    followed_.emplace(node.get(), FollowedNode{node, token});
}

void FileTreeView::UnfollowAll()
{
    for (const auto& [key, followed] : followed_)
        followed.node->PropertyChanged.Unsubscribe(followed.token);
    followed_.clear();
    childItemsBuilt_.clear();
}

void FileTreeView::OnNodeExpandedChanged(const FileNode& node)
{
    if (settingAllNodes_)
        return;
    // A node without a built item has nothing to move: its item takes the node's state when it is
    // built. (A node of an earlier items source whose notification was already under way has none.)
    if (!followed_.contains(&node))
        return;
    const QScopedValueRollback showing(showingNodeState_, true);
    setExpanded(model_->IndexOf(node), node.IsExpanded());
}

void FileTreeView::OnItemExpandedChanged(const QModelIndex& index, bool expanded)
{
    // The node already holds the state the item follows; writing it back would notify again.
    if (showingNodeState_)
        return;
    if (const FileNodePtr node = model_->NodeAt(index))
        node->SetIsExpanded(expanded);
}

