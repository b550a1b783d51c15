#include "ui/PropertyGridView.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QStringList>

#include "ui/GlyphIcon.h"
#include "ui/PropertyGridModel.h"

namespace {

void WriteToSystemClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace

PropertyGridView::PropertyGridView(QWidget* parent)
    : QTableView(parent), clipboardWriter_(WriteToSystemClipboard)
{
    SetUpModels();
    SetUpLook();
    SetUpBehaviour();
    SetUpColumns();
    SetUpContextMenu();
}

void PropertyGridView::SetItemsSource(std::optional<QList<PropertyItem>> items)
{
    ShowUnsorted();
    model_->SetItems(std::move(items));
}

void PropertyGridView::ClearItemsSource()
{
    SetItemsSource(std::nullopt);
}

bool PropertyGridView::HasItemsSource() const
{
    return model_->HasItems();
}

std::optional<PropertyItem> PropertyGridView::SelectedItem() const
{
    const std::optional<int> viewRow = SelectedViewRow();
    if (!viewRow)
        return std::nullopt;
    const QModelIndex source = sortModel_->mapToSource(sortModel_->index(*viewRow, 0));
    return model_->Item(source.row());
}

void PropertyGridView::SetClipboardWriter(ClipboardWriter writer)
{
    clipboardWriter_ = std::move(writer);
}

bool PropertyGridView::event(QEvent* event)
{
    // Claim Ctrl+C while the grid has the focus, so that a window-wide shortcut on the same keys
    // does not take the grid's own copy away.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void PropertyGridView::keyPressEvent(QKeyEvent* event)
{
    // Qt's item views copy only the current cell; the grid copies all selected rows.
    if (event->matches(QKeySequence::Copy)) {
        CopySelectedRows();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void PropertyGridView::mousePressEvent(QMouseEvent* event)
{
    // Qt's own handling of a right press moves the current row even where it keeps the selection,
    // and the current row decides which row the copy commands use; so the right button gets only
    // the grid's rule for a row about to show the menu.
    if (event->button() != Qt::RightButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    SelectForContextMenu(indexAt(event->position().toPoint()), event->modifiers());
    event->accept();
}

void PropertyGridView::mouseReleaseEvent(QMouseEvent* event)
{
    // The press was not passed on, so neither is its release: Qt would act on an earlier press.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

int PropertyGridView::sizeHintForRow(int row) const
{
    // A row of one line keeps the grid's usual height; every further line of its texts adds one
    // line's height. (A CR before a line feed draws nothing: CR LF counts once.)
    qsizetype lines = 1;
    for (int column = 0; column < model()->columnCount(); ++column)
        lines = std::max(lines, model()->index(row, column).data().toString().count(QLatin1Char('\n')) + 1);
    return verticalHeader()->defaultSectionSize() + static_cast<int>(lines - 1) * fontMetrics().lineSpacing();
}

void PropertyGridView::contextMenuEvent(QContextMenuEvent* event)
{
    OpenContextMenu(event->globalPos());
    event->accept();
}

void PropertyGridView::SetUpModels()
{
    model_ = new PropertyGridModel(this);
    sortModel_ = new QSortFilterProxyModel(this);
    sortModel_->setSourceModel(model_);
    // Text order as the user's language sorts it (so "apple" comes before "Banana"), as a
    // culture-aware string comparison would.
    sortModel_->setSortLocaleAware(true);
    setModel(sortModel_);
}

void PropertyGridView::SetUpLook()
{
    setFrameShape(QFrame::NoFrame);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    // Qt 6.4 item views take their grid colour only from the style; a style sheet sets it.
    setStyleSheet(QStringLiteral("PropertyGridView { gridline-color: #%1; border: 0px; }")
                      .arg(GridLineArgb & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    // A value is not wrapped: a long line is cut short with an ellipsis. A value of several lines
    // shows all of them, its row as high as they need (sizeHintForRow).
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->hide();
    horizontalHeader()->show();
}

void PropertyGridView::SetUpBehaviour()
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows start in their given order: no column is sorted until the user clicks a header.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
}

void PropertyGridView::SetUpColumns()
{
    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The last column takes whatever width the first leaves, and both stay resizable by the user.
    header->setStretchLastSection(true);
    header->resizeSection(PropertyGridModel::NameColumn, NameColumnWidth);
}

void PropertyGridView::SetUpContextMenu()
{
    contextMenu_ = new QMenu(this);
    copyValueAction_ = AddMenuAction(QStringLiteral(u"\U0001F4C4"), QStringLiteral("Copy Value"));
    copyNameAction_ =
        AddMenuAction(QStringLiteral(u"\U0001F3F7\uFE0F"), QStringLiteral("Copy Name"));
    contextMenu_->addSeparator();
    copyBothAction_ =
        AddMenuAction(QStringLiteral(u"\U0001F4CB"), QStringLiteral("Copy Both (Name: Value)"));

    // A right-click on the column headers opens the same menu: it belongs to the whole grid.
    QHeaderView* header = horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& pos) {
        // A scroll area reports its menu position in its viewport's coordinates.
        OpenContextMenu(header->viewport()->mapToGlobal(pos));
    });
}

QAction* PropertyGridView::AddMenuAction(const QString& glyph, const QString& text)
{
    QAction* action = contextMenu_->addAction(GlyphIcon(glyph), text);
    // Menus on some desktops hide icons by default; the glyph is part of each item.
    action->setIconVisibleInMenu(true);
    return action;
}

void PropertyGridView::ShowUnsorted()
{
    // A column of -1 clears the header's sort indicator and puts the proxy back in source order.
    sortByColumn(-1, Qt::AscendingOrder);
}

std::optional<int> PropertyGridView::SelectedViewRow() const
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), {}))
        return current.row();
    const QList<int> rows = SelectedViewRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<int> PropertyGridView::SelectedViewRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString PropertyGridView::SelectedRowsText() const
{
    // Cells joined by a tab and every row ended by "\n": the clipboard turns "\n" into the
    // platform's line end where that is "\r\n" (Windows), so spreadsheets and editors split the
    // rows everywhere. Cell texts go as they are shown, unquoted.
    QString text;
    for (const int row : SelectedViewRows()) {
        QStringList cells;
        for (int visual = 0; visual < sortModel_->columnCount(); ++visual) {
            const int column = horizontalHeader()->logicalIndex(visual);
            cells.append(sortModel_->index(row, column).data().toString());
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void PropertyGridView::CopySelectedRows()
{
    const QString text = SelectedRowsText();
    // Nothing selected: the clipboard keeps what it holds.
    if (!text.isEmpty() && clipboardWriter_)
        clipboardWriter_(text);
}

void PropertyGridView::SelectForContextMenu(const QModelIndex& index,
                                            Qt::KeyboardModifiers modifiers)
{
    // Only a plain right-click on a row outside the selection makes that row the selection; with
    // Control or Shift held, or on a selected row, the selection and the current row stay.
    if (!index.isValid() || (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) ||
        selectionModel()->isSelected(index))
        return;
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PropertyGridView::OpenContextMenu(const QPoint& globalPos)
{
    // Opens also without rows or selection; the commands then find no row and copy nothing.
    contextMenu_->popup(globalPos);
}
