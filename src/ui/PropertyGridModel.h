#pragma once

#include <optional>

#include <QAbstractTableModel>
#include <QList>

#include "ui/PropertyItem.h"

// The property grid's rows as a read-only table: column "Property" shows a row's Name and column
// "Value" its Value. The rows are either a list (possibly empty) or none; both show no rows, but
// the window tells them apart, as it does an empty items source from an unset one.
class PropertyGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        NameColumn = 0,
        ValueColumn = 1,
        ColumnCount = 2,
    };

    explicit PropertyGridModel(QObject* parent = nullptr);

    // Replaces every row (a model reset); std::nullopt means no items source.
    void SetItems(std::optional<QList<PropertyItem>> items);
    void Clear();
    bool HasItems() const { return items_.has_value(); }
    const std::optional<QList<PropertyItem>>& Items() const { return items_; }

    // The row at a valid row number of this model.
    const PropertyItem& Item(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    static QString CellText(const PropertyItem& item, int column);

    std::optional<QList<PropertyItem>> items_;
};
