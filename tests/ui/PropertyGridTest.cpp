/*
 * Tests the property grid, both its model of name and value rows and the view that sorts, selects,
 * copies and shows a context menu. Model tests use PropertyGridModel alone. View tests show a
 * PropertyGridView of kRows at 600 by 300 pixels, so rows and header sections have positions, and
 * then drive it with real mouse and key events through helpers that click at computed points. Each
 * slot ending in _data feeds rows to the slot of the same name, read back with QFETCH.
 * initTestCase fixes the default locale before any test runs, because sorting compares texts by
 * language, and copy tests swap the clipboard for a writer that collects the copied texts.
 */
#include <optional>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStringList>
#include <QTest>

#include "ui/GlyphIcon.h"
#include "ui/PropertyGridModel.h"
#include "ui/PropertyGridView.h"
#include "ui/PropertyItem.h"

namespace {

// A log's rows in data order, deliberately unsorted in both columns.
const QList<PropertyItem> kRows = {
    {"Domain", "Workgroup"},
    {"Chassis", "Desktop"},
    {"OS", "Debian 12"},
    {"Memory", "16 GB"},
};

// The glyphs the context menu's copy items are expected to draw as icons; each action's icon is
// compared with GlyphIcon of its matching string.
const QString kPageGlyph = QStringLiteral(u"\U0001F4C4");
const QString kLabelGlyph = QStringLiteral(u"\U0001F3F7\uFE0F");
const QString kClipboardGlyph = QStringLiteral(u"\U0001F4CB");

// A click on a row: its view row and the keys held.
struct RowClick {
    // A row of the view, so after a sort it indexes sorted order, not kRows.
    int row = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using RowClicks = QList<RowClick>;

// A point 10 pixels into the value column, halfway down the row; with whole-row selection,
// clicking it selects the entire row.
QPoint RowPoint(const PropertyGridView& view, int row)
{
    return {view.columnViewportPosition(1) + 10,
            view.rowViewportPosition(row) + view.rowHeight(row) / 2};
}

// Each click is a separate event in list order, so Ctrl and Shift clicks extend the selection made
// by the clicks before them.
void ClickRows(PropertyGridView& view, const RowClicks& clicks)
{
    for (const RowClick& click : clicks)
        QTest::mouseClick(view.viewport(), Qt::LeftButton, click.modifiers,
                          RowPoint(view, click.row));
}

void RightClickRow(PropertyGridView& view, int row, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(view.viewport(), Qt::RightButton, modifiers, RowPoint(view, row));
}

void ClickHeaders(PropertyGridView& view, const QList<int>& columns)
{
    QHeaderView* header = view.horizontalHeader();
    for (const int column : columns) {
        // 20 pixels into the section and halfway down the header, so the click lands on that
        // section and not on a resize boundary.
        const QPoint point(header->sectionViewportPosition(column) + 20, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
}

QString NameAt(const PropertyGridView& view, int row)
{
    // Reads through the view's model, so names come out in the order the view currently shows
    // them.
    return view.model()->index(row, PropertyGridModel::NameColumn).data().toString();
}

QStringList ShownNames(const PropertyGridView& view)
{
    QStringList names;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        names.append(NameAt(view, row));
    return names;
}

QStringList SelectedNames(const PropertyGridView& view)
{
    QStringList names;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        // An empty parent index, since the grid's rows are top-level.
        if (view.selectionModel()->isRowSelected(row, {}))
            names.append(NameAt(view, row));
    }
    return names;
}

std::optional<QString> SelectedName(const PropertyGridView& view)
{
    const std::optional<PropertyItem> item = view.SelectedItem();
    // Maps the view's selected item to its name, or to nullopt when nothing is selected.
    return item ? std::optional(item->Name) : std::nullopt;
}

// Scans every pixel and stops at the first one with a nonzero alpha, so a fully transparent icon
// yields false.
bool HasOpaquePixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

QImage IconImage(const QIcon& icon)
{
    // Converting to one format makes two images compare equal exactly when their pixels match.
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// These declarations let QTest data columns and QFETCH hold these types.
Q_DECLARE_METATYPE(RowClicks)
Q_DECLARE_METATYPE(std::optional<QString>)

class PropertyGridTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void ModelShowsNameAndValueColumns();
    void ModelCellsAreReadOnly();
    void ModelTellsNoRowsSourceFromEmptyRows_data();
    void ModelTellsNoRowsSourceFromEmptyRows();

    void GridIsReadOnlyWithWholeRowSelection();
    void PropertyColumnStartsAt180AndValueFillsTheRest();
    void GridLinesAreGreyWithoutBorder();
    void ARowShowsEveryLineOfItsValue();

    void HeaderClickSortsByColumnText_data();
    void HeaderClickSortsByColumnText();
    void SortFollowsTheLanguageNotTheLetterCase();
    void NewRowsShowInTheirOwnOrder();

    void SelectedItemIsTheRowClickedLast_data();
    void SelectedItemIsTheRowClickedLast();
    void SortingKeepsTheSelectedItem();

    void CopyPutsSelectedRowsWithoutHeader_data();
    void CopyPutsSelectedRowsWithoutHeader();
    void CopyWinsOverAWindowShortcut();

    void ContextMenuHoldsTheCopyItems_data();
    void ContextMenuHoldsTheCopyItems();
    void ContextMenuSeparatesCopyBoth();
    void RightClickSelectsAnUnselectedRow_data();
    void RightClickSelectsAnUnselectedRow();
    void ContextMenuOpensAnywhereOnTheGrid_data();
    void ContextMenuOpensAnywhereOnTheGrid();

private:
    // A shown grid of kRows at a known size, so that rows and headers have screen positions.
    static void ShowWithRows(PropertyGridView& view);
};

// A failed check here returns from this helper only, and the calling test then carries on.
void PropertyGridTest::ShowWithRows(PropertyGridView& view)
{
    view.SetItemsSource(kRows);
    view.resize(600, 300);
    view.show();
    // Waits until the window is exposed, so row, column and header positions are final before any
    // click.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

void PropertyGridTest::initTestCase()
{
    // Sorting compares texts as the user's language does; fix that language, as test machines
    // often run in the C locale, which compares code points.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void PropertyGridTest::ModelShowsNameAndValueColumns()
{
    PropertyGridModel model;
    // The tester reports any breach of the item-model rules as a test failure while SetItems and
    // Clear change the model.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.SetItems(kRows);

    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Property"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QCOMPARE(model.rowCount(), kRows.size());
    for (int row = 0; row < kRows.size(); ++row) {
        QCOMPARE(model.index(row, 0).data().toString(), kRows[row].Name);
        QCOMPARE(model.index(row, 1).data().toString(), kRows[row].Value);
        QCOMPARE(model.Item(row), kRows[row]);
    }

    model.Clear();
    QCOMPARE(model.rowCount(), 0);
    // Clearing removes rows but keeps both columns.
    QCOMPARE(model.columnCount(), 2);
}

void PropertyGridTest::ModelCellsAreReadOnly()
{
    PropertyGridModel model;
    model.SetItems(kRows);
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex cell = model.index(1, column);
        // The flags lack ItemIsEditable, and setData refuses changes, so the row below is still
        // unchanged.
        QCOMPARE(model.flags(cell),
                 Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
        QVERIFY(!model.setData(cell, QStringLiteral("changed")));
    }
    QCOMPARE(model.Item(1), kRows[1]);
}

void PropertyGridTest::ModelTellsNoRowsSourceFromEmptyRows_data()
{
    // The rows separate having no source at all, nullopt, from an empty list: both show zero rows,
    // but only the empty list counts as having items.
    QTest::addColumn<std::optional<QList<PropertyItem>>>("items");
    QTest::addColumn<bool>("hasItems");
    QTest::addColumn<int>("rows");

    QTest::newRow("none") << std::optional<QList<PropertyItem>>() << false << 0;
    QTest::newRow("empty list") << std::optional(QList<PropertyItem>()) << true << 0;
    QTest::newRow("four rows") << std::optional(kRows) << true << 4;
}

void PropertyGridTest::ModelTellsNoRowsSourceFromEmptyRows()
{
    QFETCH(std::optional<QList<PropertyItem>>, items);
    QFETCH(bool, hasItems);
    QFETCH(int, rows);

    PropertyGridModel model;
    QVERIFY(!model.HasItems());
    model.SetItems(items);
    QCOMPARE(model.HasItems(), hasItems);
    QCOMPARE(model.Items(), items);
    QCOMPARE(model.rowCount(), rows);

    PropertyGridView view;
    view.SetItemsSource(items);
    QCOMPARE(view.HasItemsSource(), hasItems);
    QCOMPARE(view.model()->rowCount(), rows);
    // Clearing returns the view to having no source, not to an empty one.
    view.ClearItemsSource();
    QVERIFY(!view.HasItemsSource());
    QCOMPARE(view.model()->rowCount(), 0);
}

void PropertyGridTest::GridIsReadOnlyWithWholeRowSelection()
{
    PropertyGridView view;
    // No column is sorted before rows arrive, so rows first show in their given order.
    QCOMPARE(view.horizontalHeader()->sortIndicatorSection(), -1);
    ShowWithRows(view);

    QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(view.horizontalHeader()->isVisible());
    QVERIFY(!view.verticalHeader()->isVisible());
    QVERIFY(!view.horizontalHeader()->sectionsMovable());
    QVERIFY(view.isSortingEnabled());

    // Neither a double click nor F2 opens an editor.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(view, 1));
    QTest::keyClick(&view, Qt::Key_F2);
    QVERIFY(!view.viewport()->findChild<QLineEdit*>());
    QCOMPARE(QApplication::focusWidget(), &view);
    QCOMPARE(view.SourceModel()->Item(1), kRows[1]);
}

void PropertyGridTest::PropertyColumnStartsAt180AndValueFillsTheRest()
{
    PropertyGridView view;
    ShowWithRows(view);
    QHeaderView* header = view.horizontalHeader();
    const int width = view.viewport()->width();

    // The property column starts at 180 pixels, and the value column takes the rest of the
    // viewport.
    QCOMPARE(view.columnWidth(0), 180);
    QCOMPARE(view.columnWidth(1), width - 180);
    for (int column = 0; column < 2; ++column)
        QCOMPARE(header->sectionResizeMode(column), QHeaderView::Interactive);

    // The user drags the boundary between the columns 70 px to the right.
    const QPoint boundary(header->sectionViewportPosition(1), header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, boundary);
    QTest::mouseMove(header->viewport(), boundary + QPoint(70, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                        boundary + QPoint(70, 0));
    QCOMPARE(view.columnWidth(0), 250);
    QCOMPARE(view.columnWidth(1), width - 250);

    // The user's width stays for the next log's rows, and the value column follows the window.
    view.SetItemsSource(kRows.mid(1));
    view.resize(800, 300);
    QCOMPARE(view.columnWidth(0), 250);
    QCOMPARE(view.columnWidth(1), view.viewport()->width() - 250);
}

void PropertyGridTest::GridLinesAreGreyWithoutBorder()
{
    PropertyGridView view;
    ShowWithRows(view);
    // With no frame and the viewport at x 0, viewport pixels line up with cell coordinates, so a
    // column's last pixel is its width minus one.
    QCOMPARE(view.frameWidth(), 0);
    QCOMPARE(view.viewport()->x(), 0);

    const QImage image = view.viewport()->grab().toImage();
    const int lineRight = view.columnWidth(0) - 1;  // the vertical line closing column 0
    const int lineBelow = view.rowHeight(0) - 1;    // the horizontal line closing row 0
    const QRgb grey = PropertyGridView::GridLineArgb;
    // The checks are the line right of column 0 at mid-row, and the line under row 0 in both
    // columns, at x 279 and x 40.
    QCOMPARE(image.pixel(lineRight, view.rowHeight(0) / 2), grey);
    QCOMPARE(image.pixel(lineRight + 100, lineBelow), grey);
    QCOMPARE(image.pixel(40, lineBelow), grey);
}

namespace {

// Whether text is drawn in the lower part of a cell: its last line, not cut off.
bool HasTextInLowerPart(const PropertyGridView& view, int row, int column, qreal part)
{
    const QImage image = view.viewport()->grab().toImage();
    // The scan starts part of the row's height above its bottom; for example, a 60-pixel row with
    // part 0.4 starts 36 pixels down and stops 2 pixels above the bottom.
    const int top = view.rowViewportPosition(row) + qRound(view.rowHeight(row) * (1 - part));
    const int bottom = view.rowViewportPosition(row) + view.rowHeight(row) - 2;
    int textPixels = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = view.columnViewportPosition(column); x < view.columnViewportPosition(column) + 120; ++x)
            textPixels += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return textPixels > 10;
}

}  // namespace

// A value of several lines (as Windows writes them, with CR LF) shows each of them, its row as
// high as they need; a row of one line keeps the grid's row height.
void PropertyGridTest::ARowShowsEveryLineOfItsValue()
{
    PropertyGridView view;
    // Row 1 has two lines, and row 2 has three with a blank one between them, split by CR LF with
    // a tab inside; rows 0 and 3 have one line.
    view.SetItemsSource(QList<PropertyItem>{{"OS", "Debian 12"},
                                            {"Disks", "disk one\ndisk two"},
                                            {"Event", "Critical: rebooted.\r\n\r\nBugcheckCode 0\tPowerButton 0"},
                                            {"RAM", "16 GB"}});
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const int lineHeight = view.fontMetrics().height();
    // Single-line rows keep the header's default size, while multi-line rows grow to at least
    // their lines times the font's line height.
    QCOMPARE(view.rowHeight(0), view.verticalHeader()->defaultSectionSize());
    QCOMPARE(view.rowHeight(3), view.rowHeight(0));
    QVERIFY(view.rowHeight(1) > view.rowHeight(0));
    QVERIFY(view.rowHeight(1) >= 2 * lineHeight);
    QVERIFY(view.rowHeight(2) > view.rowHeight(1));
    QVERIFY(view.rowHeight(2) >= 3 * lineHeight);
    // Dark pixels low in the row show that the last line is drawn and not clipped.
    QVERIFY(HasTextInLowerPart(view, 1, 1, 0.4));
    QVERIFY(HasTextInLowerPart(view, 2, 1, 0.3));
}

void PropertyGridTest::HeaderClickSortsByColumnText_data()
{
    // A column of -1 means no sort indicator, and the order is then not checked.
    QTest::addColumn<QList<int>>("headerClicks");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::addColumn<int>("indicatorColumn");
    QTest::addColumn<Qt::SortOrder>("indicatorOrder");

    QTest::newRow("no click: the given order")
        << QList<int>() << QStringList{"Domain", "Chassis", "OS", "Memory"} << -1
        << Qt::AscendingOrder;
    QTest::newRow("Property ascending")
        << QList<int>{0} << QStringList{"Chassis", "Domain", "Memory", "OS"} << 0
        << Qt::AscendingOrder;
    // A second click on the same header reverses the order, and a click on another column starts
    // that column ascending.
    QTest::newRow("Property twice: descending")
        << QList<int>{0, 0} << QStringList{"OS", "Memory", "Domain", "Chassis"} << 0
        << Qt::DescendingOrder;
    // Values sort as "16 GB", "Debian 12", "Desktop", "Workgroup", the digit coming first, which
    // gives Memory, OS, Chassis, Domain.
    QTest::newRow("Value ascending")
        << QList<int>{1} << QStringList{"Memory", "OS", "Chassis", "Domain"} << 1
        << Qt::AscendingOrder;
    QTest::newRow("another column starts ascending")
        << QList<int>{0, 0, 1} << QStringList{"Memory", "OS", "Chassis", "Domain"} << 1
        << Qt::AscendingOrder;
    QTest::newRow("three clicks: ascending again")
        << QList<int>{1, 1, 1} << QStringList{"Memory", "OS", "Chassis", "Domain"} << 1
        << Qt::AscendingOrder;
}

void PropertyGridTest::HeaderClickSortsByColumnText()
{
    QFETCH(QList<int>, headerClicks);
    QFETCH(QStringList, expectedNames);
    QFETCH(int, indicatorColumn);
    QFETCH(Qt::SortOrder, indicatorOrder);

    PropertyGridView view;
    ShowWithRows(view);
    ClickHeaders(view, headerClicks);

    QCOMPARE(ShownNames(view), expectedNames);
    QCOMPARE(view.horizontalHeader()->sortIndicatorSection(), indicatorColumn);
    if (indicatorColumn >= 0)
        QCOMPARE(view.horizontalHeader()->sortIndicatorOrder(), indicatorOrder);
    // Sorting reorders the view only; the rows keep their given order.
    QCOMPARE(view.SourceModel()->Items(), std::optional(kRows));
}

void PropertyGridTest::SortFollowsTheLanguageNotTheLetterCase()
{
    PropertyGridView view;
    view.SetItemsSource(
        QList<PropertyItem>{{"cherry", "1"}, {"Date", "2"}, {"banana", "3"}, {"Apple", "4"}});
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    ClickHeaders(view, {0});
    // Under US English, letter case does not decide the order; comparing code points would give
    // Apple, Date, banana, cherry, since capitals come before lowercase letters.
    QCOMPARE(ShownNames(view), (QStringList{"Apple", "banana", "cherry", "Date"}));
}

void PropertyGridTest::NewRowsShowInTheirOwnOrder()
{
    PropertyGridView view;
    ShowWithRows(view);
    ClickHeaders(view, {0});
    ClickRows(view, {{1}});
    QVERIFY(view.SelectedItem().has_value());

    const QList<PropertyItem> nextLog = {{"Zone", "B"}, {"Asset", "A"}};
    // New rows clear the sort indicator, show in their given order and drop the earlier selection.
    view.SetItemsSource(nextLog);
    QCOMPARE(ShownNames(view), (QStringList{"Zone", "Asset"}));
    QCOMPARE(view.horizontalHeader()->sortIndicatorSection(), -1);
    QVERIFY(SelectedNames(view).isEmpty());
    QCOMPARE(view.SelectedItem(), std::nullopt);

    view.ClearItemsSource();
    QCOMPARE(view.model()->rowCount(), 0);
    QCOMPARE(view.SelectedItem(), std::nullopt);
}

void PropertyGridTest::SelectedItemIsTheRowClickedLast_data()
{
    QTest::addColumn<RowClicks>("clicks");
    QTest::addColumn<std::optional<QString>>("expectedName");

    const auto ctrl = Qt::ControlModifier;
    QTest::newRow("nothing clicked") << RowClicks{} << std::optional<QString>();
    QTest::newRow("one row") << RowClicks{{2}} << std::optional<QString>("OS");
    // The selected item is the row clicked last, even when that row comes before others in the
    // view.
    QTest::newRow("Ctrl adds a later row")
        << RowClicks{{0}, {2, ctrl}} << std::optional<QString>("OS");
    QTest::newRow("Ctrl adds an earlier row")
        << RowClicks{{2}, {0, ctrl}} << std::optional<QString>("Domain");
    // Rows 1 and 3 stay selected after row 2 is toggled off, so the item falls back to the first
    // selected row in view order, Chassis.
    QTest::newRow("last click deselected its row: first selected")
        << RowClicks{{3}, {1, ctrl}, {2, ctrl}, {2, ctrl}} << std::optional<QString>("Chassis");
    QTest::newRow("Shift range ends on the clicked row")
        << RowClicks{{3}, {1, Qt::ShiftModifier}} << std::optional<QString>("Chassis");
    // Ctrl-clicking the only selected row leaves no selection, and so no item.
    QTest::newRow("only row deselected") << RowClicks{{1}, {1, ctrl}} << std::optional<QString>();
}

void PropertyGridTest::SelectedItemIsTheRowClickedLast()
{
    QFETCH(RowClicks, clicks);
    QFETCH(std::optional<QString>, expectedName);

    PropertyGridView view;
    ShowWithRows(view);
    ClickRows(view, clicks);
    QCOMPARE(SelectedName(view), expectedName);
}

void PropertyGridTest::SortingKeepsTheSelectedItem()
{
    PropertyGridView view;
    ShowWithRows(view);
    // Domain and Memory are selected, Memory last; each header click below reorders rows, but both
    // stay selected and Memory stays the item.
    ClickRows(view, {{0}, {3, Qt::ControlModifier}});
    QCOMPARE(view.SelectedItem(), kRows[3]);

    for (const int column : {0, 1, 1}) {
        ClickHeaders(view, {column});
        QCOMPARE(view.SelectedItem(), kRows[3]);
        QCOMPARE(SelectedNames(view).size(), 2);
        QVERIFY(SelectedNames(view).contains("Domain"));
        QVERIFY(SelectedNames(view).contains("Memory"));
    }
}

void PropertyGridTest::CopyPutsSelectedRowsWithoutHeader_data()
{
    QTest::addColumn<QList<int>>("headerClicks");
    QTest::addColumn<RowClicks>("clicks");
    QTest::addColumn<QStringList>("expectedCopies");

    const auto ctrl = Qt::ControlModifier;
    // Each row is copied as name, tab, value and a newline, with no header line.
    QTest::newRow("one row") << QList<int>() << RowClicks{{1}} << QStringList{"Chassis\tDesktop\n"};
    QTest::newRow("two rows") << QList<int>() << RowClicks{{0}, {2, ctrl}}
                              << QStringList{"Domain\tWorkgroup\nOS\tDebian 12\n"};
    QTest::newRow("rows in view order, not click order")
        << QList<int>() << RowClicks{{2}, {0, ctrl}}
        << QStringList{"Domain\tWorkgroup\nOS\tDebian 12\n"};
    // Sorted by Property, view rows 2 and 0 are Memory and Chassis, and they are copied in view
    // order: Chassis first.
    QTest::newRow("rows in sort order") << QList<int>{0} << RowClicks{{2}, {0, ctrl}}
                                        << QStringList{"Chassis\tDesktop\nMemory\t16 GB\n"};
    // With nothing selected, the writer is never called.
    QTest::newRow("nothing selected: clipboard untouched")
        << QList<int>() << RowClicks{} << QStringList{};
}

void PropertyGridTest::CopyPutsSelectedRowsWithoutHeader()
{
    QFETCH(QList<int>, headerClicks);
    QFETCH(RowClicks, clicks);
    QFETCH(QStringList, expectedCopies);

    PropertyGridView view;
    QStringList copies;
    // The writer collects each copied text in place of the system clipboard.
    view.SetClipboardWriter([&copies](const QString& text) { copies.append(text); });
    ShowWithRows(view);
    ClickHeaders(view, headerClicks);
    ClickRows(view, clicks);
    // Focus must be on the grid for Ctrl+C to reach it after the clicks.
    view.setFocus();

    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies, expectedCopies);
}

void PropertyGridTest::CopyWinsOverAWindowShortcut()
{
    QWidget window;
    QAction windowCopy(QStringLiteral("Copy"));
    // A window action bound to the standard Copy shortcut competes with the grid for Ctrl+C.
    windowCopy.setShortcut(QKeySequence::Copy);
    window.addAction(&windowCopy);
    auto* view = new PropertyGridView(&window);
    QStringList copies;
    view->SetClipboardWriter([&copies](const QString& text) { copies.append(text); });
    view->SetItemsSource(kRows);
    window.resize(600, 300);
    window.show();
    window.activateWindow();
    // The window must be active before shortcuts and focus route key events to its children.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    int windowCopies = 0;
    connect(&windowCopy, &QAction::triggered, this, [&windowCopies] { ++windowCopies; });

    view->selectRow(3);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies, QStringList{"Memory\t16 GB\n"});
    // The grid takes Ctrl+C itself, so the window's action never fires.
    QCOMPARE(windowCopies, 0);
}

void PropertyGridTest::ContextMenuHoldsTheCopyItems_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("glyph");

    // Position 2 is left out, since it holds the separator.
    QTest::newRow("Copy Value") << 0 << "Copy Value" << kPageGlyph;
    QTest::newRow("Copy Name") << 1 << "Copy Name" << kLabelGlyph;
    QTest::newRow("Copy Both") << 3 << "Copy Both (Name: Value)" << kClipboardGlyph;
}

void PropertyGridTest::ContextMenuHoldsTheCopyItems()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, glyph);

    PropertyGridView view;
    const QList<QAction*> actions = view.ContextMenu()->actions();
    QCOMPARE(actions.size(), 4);
    QAction* action = actions[position];
    QCOMPARE(action->text(), text);
    QVERIFY(!action->isSeparator());
    QVERIFY(action->isEnabled());

    // The icon is the glyph drawn: not blank, and the same picture as that glyph alone.
    QVERIFY(!action->icon().isNull());
    const QImage image = IconImage(action->icon());
    QVERIFY(HasOpaquePixel(image));
    // The icon must be the same picture as the one GlyphIcon draws for the glyph alone.
    QCOMPARE(image, IconImage(GlyphIcon(glyph)));
}

void PropertyGridTest::ContextMenuSeparatesCopyBoth()
{
    PropertyGridView view;
    const QList<QAction*> actions = view.ContextMenu()->actions();
    QCOMPARE(actions.size(), 4);
    // The menu holds the same action objects that the accessors return, in the order Value, Name,
    // separator, Both.
    QCOMPARE(actions[0], view.CopyValueAction());
    QCOMPARE(actions[1], view.CopyNameAction());
    QVERIFY(actions[2]->isSeparator());
    QCOMPARE(actions[3], view.CopyBothAction());

    // The three glyphs draw three different icons, so comparing pictures tells them apart.
    const QImage value = IconImage(view.CopyValueAction()->icon());
    QVERIFY(value != IconImage(view.CopyNameAction()->icon()));
    QVERIFY(value != IconImage(view.CopyBothAction()->icon()));
    QVERIFY(IconImage(view.CopyNameAction()->icon()) != IconImage(view.CopyBothAction()->icon()));
}

void PropertyGridTest::RightClickSelectsAnUnselectedRow_data()
{
    QTest::addColumn<RowClicks>("clicks");
    QTest::addColumn<int>("rightClickedRow");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expectedSelection");
    QTest::addColumn<std::optional<QString>>("expectedName");

    // A right-click on an unselected row with no keys held selects only that row, while a
    // right-click on a selected row, with Ctrl or Shift held, or below the rows leaves the
    // selection and selected item as they were.
    const auto none = Qt::KeyboardModifiers();
    QTest::newRow("nothing selected")
        << RowClicks{} << 1 << none << QStringList{"Chassis"} << std::optional<QString>("Chassis");
    QTest::newRow("another row selected")
        << RowClicks{{0}} << 2 << none << QStringList{"OS"} << std::optional<QString>("OS");
    // The right-click lands on Domain, yet the selected item stays OS, the row left-clicked last.
    QTest::newRow("on one of several selected rows: selection kept")
        << RowClicks{{0}, {2, Qt::ControlModifier}} << 0 << none << QStringList{"Domain", "OS"}
        << std::optional<QString>("OS");
    QTest::newRow("Control held: selection kept")
        << RowClicks{{0}} << 2 << Qt::KeyboardModifiers(Qt::ControlModifier)
        << QStringList{"Domain"} << std::optional<QString>("Domain");
    QTest::newRow("Shift held: selection kept")
        << RowClicks{{0}} << 2 << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringList{"Domain"}
        << std::optional<QString>("Domain");
    QTest::newRow("Control held, nothing selected")
        << RowClicks{} << 2 << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringList{}
        << std::optional<QString>();
    QTest::newRow("below the last row: selection kept")
        << RowClicks{{3}} << -1 << none << QStringList{"Memory"}
        << std::optional<QString>("Memory");
}

void PropertyGridTest::RightClickSelectsAnUnselectedRow()
{
    QFETCH(RowClicks, clicks);
    QFETCH(int, rightClickedRow);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expectedSelection);
    QFETCH(std::optional<QString>, expectedName);

    PropertyGridView view;
    ShowWithRows(view);
    ClickRows(view, clicks);
    if (rightClickedRow >= 0) {
        RightClickRow(view, rightClickedRow, modifiers);
    } else {
        // A point 20 pixels below row 3's bottom; the check confirms that no cell lies there.
        const QPoint belowRows(50, view.rowViewportPosition(3) + view.rowHeight(3) + 20);
        QVERIFY(!view.indexAt(belowRows).isValid());
        QTest::mouseClick(view.viewport(), Qt::RightButton, modifiers, belowRows);
    }

    QCOMPARE(SelectedNames(view), expectedSelection);
    QCOMPARE(SelectedName(view), expectedName);
}

void PropertyGridTest::ContextMenuOpensAnywhereOnTheGrid_data()
{
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<bool>("onHeader");

    QTest::newRow("empty grid") << false << false;
    QTest::newRow("rows, none selected") << true << false;
    QTest::newRow("column header") << true << true;
}

void PropertyGridTest::ContextMenuOpensAnywhereOnTheGrid()
{
    QFETCH(bool, withRows);
    QFETCH(bool, onHeader);

    PropertyGridView view;
    ShowWithRows(view);
    // Clearing the source leaves the grid with no rows, for the empty-grid case.
    if (!withRows)
        view.ClearItemsSource();
    QWidget* target = onHeader ? view.horizontalHeader()->viewport() : view.viewport();
    // At y 10 the point lies in row 0 when rows are shown, or halfway down the header.
    const QPoint pos(30, onHeader ? target->height() / 2 : 10);

    // Sends the context-menu event itself, with no mouse press before it, so the check below shows
    // that opening the menu selects nothing.
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &request);

    // The menu is open right after the event returns, and closing it ends the test with no popup
    // left behind.
    QVERIFY(view.ContextMenu()->isVisible());
    QVERIFY(SelectedNames(view).isEmpty());
    view.ContextMenu()->close();
}

// Creates the application object and runs each private slot, with its data rows, as a test; the
// moc include is needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(PropertyGridTest)
#include "PropertyGridTest.moc"
