#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <QAbstractItemModel>

#include "analysis/tree/FileNode.h"

// The log tree as an item model: one column, one row per FileNode, children as the node's Children.
// It holds the shown top-level list (the tree view's items source) and never changes a node.
//
// A tree may hold a hundred thousand nodes of which a view shows a few hundred, so nothing walks the
// whole tree when the source is set. An index carries its node's parent (the list it is a row of),
// and the model learns a folder's place when it hands out the folder's index, which is what parent()
// needs; it looks a node up in the tree only when IndexOf is asked for one whose place it has not
// learned.
class FileTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // What the item delegate reads besides the name.
    enum Role {
        TotalFilesRole = Qt::UserRole + 1,  // int: the node's TotalFiles
        IsFolderRole,                       // bool: the node's IsFolder
    };

    explicit FileTreeModel(QObject* parent = nullptr);

    // Replaces every row (a model reset); nullptr shows nothing.
    void SetItemsSource(std::shared_ptr<const tovrin::FileNodeList> items);
    const std::shared_ptr<const tovrin::FileNodeList>& ItemsSource() const { return items_; }

    // The node of a valid index of this model, else nullptr.
    tovrin::FileNodePtr NodeAt(const QModelIndex& index) const;
    // The index showing the node, or an invalid index when the node is not in the shown tree. A node
    // below folders whose rows no one has asked for yet is searched for (PlaceFound tells of it).
    QModelIndex IndexOf(const tovrin::FileNode& node) const;
    // How many nodes the model knows the place of: the folders whose index it has handed out, and
    // the nodes IndexOf searched for with the folders above them. Tells tests how much of a large
    // tree the model has walked.
    std::size_t KnownPlaces() const { return places_.size(); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // IndexOf searched the tree for a node and found it where no index had reached before: emitted
    // for each node on the way down whose place was new, parents first, once all of them are known.
    // The view builds these items as it builds the items of an opened folder.
    void PlaceFound(const QModelIndex& index) const;

private:
    // Where a node sits: nodes do not know their parent, so the model remembers it.
    struct Place {
        const tovrin::FileNode* parent = nullptr;  // nullptr for a top-level node
        int row = 0;
    };

    // One node on the way from the top of the tree down to a node that IndexOf searches for.
    struct Step {
        const tovrin::FileNode* node;
        Place place;
    };

    static const tovrin::FileNode* ParentOf(const QModelIndex& index);
    const tovrin::FileNode* NodeOf(const QModelIndex& index) const;
    const tovrin::FileNodeList* ChildrenOf(const tovrin::FileNode* parent) const;
    QModelIndex IndexAt(Place place) const;
    bool Learn(const tovrin::FileNode* node, Place place) const;
    static bool FindPath(const tovrin::FileNodeList& nodes, const tovrin::FileNode* parent,
                         const tovrin::FileNode& wanted, std::vector<Step>& path);
    QModelIndex SearchIndexOf(const tovrin::FileNode& node) const;

    std::shared_ptr<const tovrin::FileNodeList> items_;
    // Filled as indexes are handed out, which Qt's const interface does.
    mutable std::unordered_map<const tovrin::FileNode*, Place> places_;
};
