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
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { OnItemExpandedChanged(index, true); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { OnItemExpandedChanged(index, false); });
}

FileTreeView::~FileTreeView()
{
    // The nodes may outlive the view (the window keeps the scanned tree): leave no listener behind.
    self_.reset();
    UnsubscribeAll();
}

void FileTreeView::SetItemsSource(std::shared_ptr<const FileNodeList> items)
{
    UnsubscribeAll();
    {
        const QScopedValueRollback replacing(replacingItems_, true);
        model_->SetItemsSource(std::move(items));
    }
    if (const auto& shown = model_->ItemsSource()) {
        ShowNodeStates(*shown, {});
        Subscribe(*shown);
    }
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

void FileTreeView::ShowNodeStates(const FileNodeList& nodes, const QModelIndex& parent)
{
    const QScopedValueRollback showing(showingNodeState_, true);
    for (int row = 0; row < static_cast<int>(nodes.size()); ++row) {
        const FileNode& node = *nodes[row];
        if (node.Children.empty())
            continue;
        const QModelIndex index = model_->index(row, 0, parent);
        // Items below a closed folder keep their own state, as the nodes do, and show it once
        // the folder opens.
        if (node.IsExpanded())
            setExpanded(index, true);
        ShowNodeStates(node.Children, index);
    }
}

void FileTreeView::Subscribe(const FileNodeList& nodes)
{
    for (const FileNodePtr& node : nodes) {
        // An item without children never opens, so only folders need following.
        if (node->Children.empty())
            continue;
        const std::weak_ptr<FileTreeView*> view = self_;
        const auto token = node->PropertyChanged.Subscribe([view](FileNode& sender, std::string_view property) {
            if (property != "IsExpanded")
                return;
            if (const std::shared_ptr<FileTreeView*> alive = view.lock())
                (*alive)->OnNodeExpandedChanged(sender);
        });
        subscriptions_.emplace_back(node, token);
        Subscribe(node->Children);
    }
}

void FileTreeView::UnsubscribeAll()
{
    for (const auto& [node, token] : subscriptions_)
        node->PropertyChanged.Unsubscribe(token);
    subscriptions_.clear();
}

void FileTreeView::OnNodeExpandedChanged(const FileNode& node)
{
    if (settingAllNodes_)
        return;
    // A node of an earlier items source whose notification was already under way has no item.
    const QModelIndex index = model_->IndexOf(node);
    if (!index.isValid())
        return;
    const QScopedValueRollback showing(showingNodeState_, true);
    setExpanded(index, node.IsExpanded());
}

void FileTreeView::OnItemExpandedChanged(const QModelIndex& index, bool expanded)
{
    // The node already holds the state the item follows; writing it back would notify again.
    if (showingNodeState_)
        return;
    if (const FileNodePtr node = model_->NodeAt(index))
        node->SetIsExpanded(expanded);
}

