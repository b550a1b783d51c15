#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QTreeView>

#include "analysis/tree/FileNode.h"

class FileTreeModel;

// The log tree (`FileTree`): shows a list of FileNodes as a tree whose items open and close
// together with their nodes' IsExpanded, in both directions.
class FileTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit FileTreeView(QWidget* parent = nullptr);
    ~FileTreeView() override;

    // Shows a new list of top-level nodes (nullptr: nothing). The items are built anew: the
    // selection is cleared without SelectionChanged, and every item takes its node's IsExpanded.
    void SetItemsSource(std::shared_ptr<const tovrin::FileNodeList> items);
    const std::shared_ptr<const tovrin::FileNodeList>& ItemsSource() const;

    // The node of the selected item, or nullptr.
    tovrin::FileNodePtr SelectedNode() const;
    // Selects the node's item; nullptr, or a node that is not shown, leaves no item selected.
    // A change of the selection emits SelectionChanged, as a click does.
    void SetSelectedNode(const tovrin::FileNodePtr& node);

    // The handlers of "Expand All" and "Collapse All": with an items source, set IsExpanded of
    // every node below it and rebuild the items from the new flags; without one, do nothing.
    void ExpandAll();
    void CollapseAll();

    FileTreeModel* NodeModel() const { return model_; }

signals:
    // The selected item changed, by the user or by SetSelectedNode.
    void SelectionChanged();
    // The tree was double-tapped with the primary button, on an item or on the blank area beside
    // the items: the window acts on the selected item, whichever element the tap reached.
    void DoubleTapped();

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    using Subscription = std::pair<tovrin::FileNodePtr, tovrin::PropertyChangedEvent<tovrin::FileNode>::Token>;

    void SetAllExpanded(bool expanded);
    void ShowNodeStates(const tovrin::FileNodeList& nodes, const QModelIndex& parent);
    void Subscribe(const tovrin::FileNodeList& nodes);
    void UnsubscribeAll();
    void OnNodeExpandedChanged(const tovrin::FileNode& node);
    void OnItemExpandedChanged(const QModelIndex& index, bool expanded);

    FileTreeModel* model_;
    std::vector<Subscription> subscriptions_;
    // Listeners hold a weak reference to this: a notification already under way when the view goes
    // away finds it expired instead of a dangling view.
    std::shared_ptr<FileTreeView*> self_;
    // Set while the items follow their nodes, so that the view does not write the nodes back.
    bool showingNodeState_ = false;
    // Set while the items are replaced, which clears the selection without SelectionChanged.
    bool replacingItems_ = false;
    // Set while Expand All or Collapse All writes every node: the rebuild that follows shows them.
    bool settingAllNodes_ = false;
};
