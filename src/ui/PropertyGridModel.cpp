/*
 * A flat table model over an optional list of PropertyItem. SetItems replaces the list inside a
 * model reset, so attached views drop their rows, selection and indexes at once. An absent list
 * and an empty one both give zero rows, while the column count stays 2 in either case.
 */
#include "ui/PropertyGridModel.h"

#include <utility>

PropertyGridModel::PropertyGridModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void PropertyGridModel::SetItems(std::optional<QList<PropertyItem>> items)
{
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

void PropertyGridModel::Clear()
{
    SetItems(std::nullopt);
}

const PropertyItem& PropertyGridModel::Item(int row) const
{
    // The row is a row of this model; a row from a sorting proxy on top must be mapped to the
    // source first.
    return items_->at(row);
}

int PropertyGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and table cells have no children.
    if (parent.isValid() || !items_)
        return 0;
    return static_cast<int>(items_->size());
}

int PropertyGridModel::columnCount(const QModelIndex& parent) const
{
    // The two columns exist also without rows, so the header (and the user's column widths) stay.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PropertyGridModel::data(const QModelIndex& index, int role) const
{
    // Only display text is supplied; checkIndex with IndexIsValid turns away invalid indexes and
    // those of another model.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return CellText(Item(index.row()), index.column());
}

QVariant PropertyGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole)
        return {};
    return section == NameColumn ? QStringLiteral("Property") : QStringLiteral("Value");
}

Qt::ItemFlags PropertyGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QString PropertyGridModel::CellText(const PropertyItem& item, int column)
{
    return column == NameColumn ? item.Name : item.Value;
}
