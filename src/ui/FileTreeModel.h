#pragma once

#include <memory>
#include <unordered_map>

#include <QAbstractItemModel>

#include "analysis/tree/FileNode.h"

// The log tree as an item model: one column, one row per FileNode, children as the node's Children.
// It holds the shown top-level list (the tree view's items source) and never changes a node.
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
    // The index showing the node, or an invalid index when the node is not in the shown tree.
    QModelIndex IndexOf(const tovrin::FileNode& node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Where a node sits: nodes do not know their parent, so the model remembers it.
    struct Place {
        const tovrin::FileNode* parent = nullptr;  // nullptr for a top-level node
        int row = 0;
    };

    static const tovrin::FileNode* NodeOf(const QModelIndex& index);
    const tovrin::FileNodeList* ChildrenOf(const tovrin::FileNode* parent) const;
    void AddPlaces(const tovrin::FileNodeList& nodes, const tovrin::FileNode* parent);

    std::shared_ptr<const tovrin::FileNodeList> items_;
    std::unordered_map<const tovrin::FileNode*, Place> places_;
};
