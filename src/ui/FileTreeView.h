#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include <QTreeView>

#include "analysis/tree/FileNode.h"

class FileTreeModel;

// The log tree (`FileTree`): shows a list of FileNodes as a tree whose items open and close
// together with their nodes' IsExpanded, in both directions.
//
// The items are built as they come into view, so that showing a tree costs what is shown rather
// than the whole tree: the items in view and those one level below them (an opening folder finds
// its children ready), the children of every open folder, and any item the model's IndexOf
// reaches. A built folder item takes its node's state and follows its node from then on; a node
// whose item is not built yet has nothing to follow, and its item takes the state it has then.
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
    // A folder whose item is built: the node is kept for its listener to be taken off again.
    struct FollowedNode {
        tovrin::FileNodePtr node;
        tovrin::PropertyChangedEvent<tovrin::FileNode>::Token token;
    };

    void SetAllExpanded(bool expanded);
    void ShowRows(const QModelIndex& parent);
    void BuildChildItems(const QModelIndex& parent);
    void BuildItem(const tovrin::FileNodePtr& node, const QModelIndex& index);
    void OnItemOpened(const QModelIndex& index);
    bool IsInView(const QModelIndex& index) const;
    const tovrin::FileNodeList* ChildNodes(const QModelIndex& parent) const;
    void Follow(const tovrin::FileNodePtr& node);
    void UnfollowAll();
    void OnNodeExpandedChanged(const tovrin::FileNode& node);
    void OnItemExpandedChanged(const QModelIndex& index, bool expanded);

    FileTreeModel* model_;
    // The folders whose items are built, and the lists (a folder's Children, or the items source)
    // whose items are.
    std::unordered_map<const tovrin::FileNode*, FollowedNode> followed_;
    std::unordered_set<const tovrin::FileNodeList*> childItemsBuilt_;
    // Listeners hold a weak reference to this: a notification already under way when the view goes
    // away finds it expired instead of a dangling view.
    std::shared_ptr<FileTreeView*> self_;
    // Set while the items follow their nodes, so that the view does not write the nodes back.
    bool showingNodeState_ = false;
    // Set while the items are replaced, which clears the selection without SelectionChanged.
    bool replacingItems_ = false;
    // Set while Expand All or Collapse All writes every node: the rebuild that follows shows them.
    bool settingAllNodes_ = false;
    // Set while a built item opens: the items below it are built already.
    bool buildingItems_ = false;
};
