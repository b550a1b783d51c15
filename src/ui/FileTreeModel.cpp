#include "ui/FileTreeModel.h"

#include <string>
#include <string_view>
#include <utility>

#include "logreading/UnicodeText.h"

using tovrin::FileNode;
using tovrin::FileNodeList;
using tovrin::FileNodePtr;

namespace {

// A name holds the file system's bytes. It is shown as the export writes it, where Qt's own
// decoding would put a different number of U+FFFD for bytes that are not UTF-8.
QString NameText(const std::string& name)
{
    std::string repaired;
    const std::string_view text = tovrin::ValidUtf8(name, repaired);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FileTreeModel::FileTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
}

void FileTreeModel::SetItemsSource(std::shared_ptr<const FileNodeList> items)
{
    beginResetModel();
    items_ = std::move(items);
    places_.clear();
    if (items_)
        AddPlaces(*items_, nullptr);
    endResetModel();
}

void FileTreeModel::AddPlaces(const FileNodeList& nodes, const FileNode* parent)
{
    for (int row = 0; row < static_cast<int>(nodes.size()); ++row) {
        const FileNode* node = nodes[row].get();
        // A node appears once in a built or filtered tree; should one ever repeat, its first place
        // wins, so that index() and parent() still agree for that place.
        if (places_.try_emplace(node, Place{parent, row}).second)
            AddPlaces(node->Children, node);
    }
}

const FileNode* FileTreeModel::NodeOf(const QModelIndex& index)
{
    return static_cast<const FileNode*>(index.constInternalPointer());
}

const FileNodeList* FileTreeModel::ChildrenOf(const FileNode* parent) const
{
    if (parent)
        return &parent->Children;
    return items_.get();
}

FileNodePtr FileTreeModel::NodeAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const auto place = places_.find(NodeOf(index));
    if (place == places_.end())
        return nullptr;
    // The shared pointer lives in the parent's list; the index only carries the raw node.
    return ChildrenOf(place->second.parent)->at(place->second.row);
}

QModelIndex FileTreeModel::IndexOf(const FileNode& node) const
{
    const auto place = places_.find(&node);
    if (place == places_.end())
        return {};
    return createIndex(place->second.row, 0, &node);
}

QModelIndex FileTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    const FileNodeList* siblings = ChildrenOf(parent.isValid() ? NodeOf(parent) : nullptr);
    return createIndex(row, column, (*siblings)[row].get());
}

QModelIndex FileTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    const auto place = places_.find(NodeOf(index));
    if (place == places_.end() || !place->second.parent)
        return {};
    return IndexOf(*place->second.parent);
}

int FileTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const FileNodeList* children = ChildrenOf(parent.isValid() ? NodeOf(parent) : nullptr);
    return children ? static_cast<int>(children->size()) : 0;
}

int FileTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant FileTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const FileNode& node = *NodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return NameText(node.Name);
    case TotalFilesRole:
        return node.TotalFiles;
    case IsFolderRole:
        return node.IsFolder();
    default:
        return {};
    }
}

Qt::ItemFlags FileTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = QAbstractItemModel::flags(index);
    // Lets the view skip expand requests for files, which have nothing to open.
    if (NodeOf(index)->Children.empty())
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}
