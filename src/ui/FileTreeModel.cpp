#include "ui/FileTreeModel.h"

#include <string>
#include <string_view>
#include <utility>

#include "logreading/text/UnicodeText.h"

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
    endResetModel();
}

// True when the place is new. A node appears once in a built or filtered tree; should one ever
// repeat, the place learned first wins, so that index() and parent() still agree for that place.
bool FileTreeModel::Learn(const FileNode* node, Place place) const
{
    return places_.try_emplace(node, place).second;
}

// The node whose children the index is a row of; nullptr for a top-level row.
const FileNode* FileTreeModel::ParentOf(const QModelIndex& index)
{
    return static_cast<const FileNode*>(index.constInternalPointer());
}

const FileNode* FileTreeModel::NodeOf(const QModelIndex& index) const
{
    return (*ChildrenOf(ParentOf(index)))[index.row()].get();
}

const FileNodeList* FileTreeModel::ChildrenOf(const FileNode* parent) const
{
    if (parent)
        return &parent->Children;
    return items_.get();
}

QModelIndex FileTreeModel::IndexAt(Place place) const
{
    return createIndex(place.row, 0, place.parent);
}

FileNodePtr FileTreeModel::NodeAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const FileNodeList* siblings = ChildrenOf(ParentOf(index));
    if (!siblings || index.row() >= static_cast<int>(siblings->size()))
        return nullptr;
    return (*siblings)[index.row()];
}

QModelIndex FileTreeModel::IndexOf(const FileNode& node) const
{
    const auto place = places_.find(&node);
    if (place == places_.end())
        return SearchIndexOf(node);
    return IndexAt(place->second);
}

// A depth-first walk that stops at the node, as long as the refresh's own search for it, and only
// for a node whose place is not known yet. The places on the way down are learned.
QModelIndex FileTreeModel::SearchIndexOf(const FileNode& node) const
{
    std::vector<Step> path;
    if (!items_ || !FindPath(*items_, nullptr, node, path))
        return {};
    std::vector<const Step*> found;
    for (const Step& step : path) {
        if (Learn(step.node, step.place))
            found.push_back(&step);
    }
    for (const Step* step : found)
        emit PlaceFound(IndexAt(step->place));
    return IndexAt(path.back().place);
}

bool FileTreeModel::FindPath(const FileNodeList& nodes, const FileNode* parent, const FileNode& wanted,
                             std::vector<Step>& path)
{
    for (int row = 0; row < static_cast<int>(nodes.size()); ++row) {
        const FileNode* node = nodes[row].get();
        path.push_back({node, Place{parent, row}});
        if (node == &wanted || FindPath(node->Children, node, wanted, path))
            return true;
        path.pop_back();
    }
    return false;
}

QModelIndex FileTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    const FileNode* parentNode = parent.isValid() ? NodeOf(parent) : nullptr;
    const FileNode* node = (*ChildrenOf(parentNode))[row].get();
    // Only a folder can be the parent of another index; a file's place is in its index alone.
    if (!node->Children.empty())
        Learn(node, Place{parentNode, row});
    return createIndex(row, column, parentNode);
}

QModelIndex FileTreeModel::parent(const QModelIndex& index) const
{
    const FileNode* parentNode = index.isValid() ? ParentOf(index) : nullptr;
    if (!parentNode)
        return {};
    // Learned when the parent's own index was handed out; searched for should it ever not be.
    const auto place = places_.find(parentNode);
    if (place == places_.end())
        return IndexOf(*parentNode);
    return IndexAt(place->second);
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
