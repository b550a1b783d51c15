#pragma once

#include <optional>
#include <vector>

#include <QList>
#include <QString>

#include "analysis/detail/DetailRow.h"
#include "ui/PropertyItem.h"

// The window's side of the detail view: the rows the grid shows and the texts its context menu
// copies from them.

// What the grid's context menu copies from the selected row.
enum class CopyKind {
    Value,  // "Copy Value"
    Name,   // "Copy Name"
    Both,   // "Copy Both (Name: Value)": name, ": ", value, on one line
};

// The text a copy command puts on the clipboard, or nothing when the clipboard is to stay as it is:
// no row is selected, or the text would be empty (a copy never clears the clipboard). Blank text is
// copied; only empty text is not.
std::optional<QString> CopyText(CopyKind kind, const std::optional<PropertyItem>& selected);

// The detail view's rows as the grid's items, in the same order; the UTF-8 texts become QStrings.
QList<PropertyItem> ToPropertyItems(const std::vector<tovrin::DetailRow>& rows);
