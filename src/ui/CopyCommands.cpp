/*
 * Builds the clipboard text for the grid's copy commands from the selected row, and turns the
 * core's UTF-8 detail rows into the grid's PropertyItems in the same order.
 */
#include "ui/CopyCommands.h"

namespace {

QString RowText(CopyKind kind, const PropertyItem& row)
{
    switch (kind) {
    case CopyKind::Value:
        return row.Value;
    case CopyKind::Name:
        return row.Name;
    case CopyKind::Both:
        // Both, and any value outside the enum, leave the switch and get the name-and-value form.
        break;
    }
    return row.Name + QStringLiteral(": ") + row.Value;
}

}  // namespace

std::optional<QString> CopyText(CopyKind kind, const std::optional<PropertyItem>& selected)
{
    if (!selected)
        return std::nullopt;
    QString text = RowText(kind, *selected);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QList<PropertyItem> ToPropertyItems(const std::vector<tovrin::DetailRow>& rows)
{
    QList<PropertyItem> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    // fromStdString reads UTF-8 by the string's size, so text after an embedded NUL is kept too.
    for (const tovrin::DetailRow& row : rows)
        items.append(PropertyItem{QString::fromStdString(row.Name), QString::fromStdString(row.Value)});
    return items;
}
