#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QRgb>
#include <QString>
#include <QTableView>

#include "ui/PropertyItem.h"

class PropertyGridModel;
class QAction;
class QMenu;
class QSortFilterProxyModel;

// The property grid: the selected log's properties in two columns, "Property" and "Value".
// Read-only; a header click sorts by that column's text; several rows can be selected and Ctrl+C
// copies their cells without a header. A right-click anywhere opens the row menu, whose three
// copy actions the window connects.
class PropertyGridView : public QTableView {
    Q_OBJECT

public:
    // Puts plain text on the clipboard; a seam so that tests need no system clipboard.
    using ClipboardWriter = std::function<void(const QString& text)>;

    static constexpr int NameColumnWidth = 180;
    static constexpr QRgb GridLineArgb = 0xFF808080;

    explicit PropertyGridView(QWidget* parent = nullptr);

    // The rows shown, in their given order (an earlier header-click sort is dropped, as a new
    // items source starts unsorted); std::nullopt shows no rows, as does an empty list.
    void SetItemsSource(std::optional<QList<PropertyItem>> items);
    void ClearItemsSource();
    bool HasItemsSource() const;

    // The row the copy commands act on: the current row when it is selected (the row the user
    // clicked last), else the first selected row in view order; none when no row is selected.
    std::optional<PropertyItem> SelectedItem() const;

    void SetClipboardWriter(ClipboardWriter writer);

    QMenu* ContextMenu() const { return contextMenu_; }
    QAction* CopyValueAction() const { return copyValueAction_; }
    QAction* CopyNameAction() const { return copyNameAction_; }
    QAction* CopyBothAction() const { return copyBothAction_; }

    PropertyGridModel* SourceModel() const { return model_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    int sizeHintForRow(int row) const override;

private:
    void SetUpModels();
    void SetUpLook();
    void SetUpBehaviour();
    void SetUpColumns();
    void SetUpContextMenu();
    QAction* AddMenuAction(const QString& glyph, const QString& text);

    void ShowUnsorted();
    std::optional<int> SelectedViewRow() const;
    QList<int> SelectedViewRows() const;
    QString SelectedRowsText() const;
    void CopySelectedRows();
    void SelectForContextMenu(const QModelIndex& index, Qt::KeyboardModifiers modifiers);
    void OpenContextMenu(const QPoint& globalPos);

    PropertyGridModel* model_ = nullptr;
    QSortFilterProxyModel* sortModel_ = nullptr;
    ClipboardWriter clipboardWriter_;
    QMenu* contextMenu_ = nullptr;
    QAction* copyValueAction_ = nullptr;
    QAction* copyNameAction_ = nullptr;
    QAction* copyBothAction_ = nullptr;
};
