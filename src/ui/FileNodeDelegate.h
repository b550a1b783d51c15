#pragma once

#include <QFont>
#include <QRgb>
#include <QStyledItemDelegate>

// Draws one item of the log tree: the node's name with the default look and, for folders only, the
// number of logs below it as a grey "(n)" a little to the right of the name.
class FileNodeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int CountSpacing = 5;       // between the name and the count
    static constexpr int CountPixelSize = 12;
    static constexpr QRgb CountColor = 0xFF808080;

    explicit FileNodeDelegate(QObject* parent = nullptr);

    // "(12)" for a folder item (plain digits, never grouped); a null text for a file item, which
    // shows no count.
    static QString CountText(const QModelIndex& index);
    // The item's font with the count's size.
    static QFont CountFont(const QFont& itemFont);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static int TextMargin(const QStyleOptionViewItem& option);
    static int CountWidth(const QStyleOptionViewItem& option, const QString& countText);
    static void PaintCount(QPainter* painter, const QStyleOptionViewItem& option, const QString& countText);
};
