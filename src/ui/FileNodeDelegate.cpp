/*
 * Paints log-tree items through the style and adds a grey count after folder names. paint elides
 * the name to leave room for the count, lets the style draw the item, and then PaintCount places
 * the count right after the drawn name. sizeHint widens the default size by the same spacing and
 * count width, so the room for the count matches in both.
 */
#include "ui/FileNodeDelegate.h"

#include <algorithm>

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "ui/FileTreeModel.h"

namespace {

QStyle* StyleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

}  // namespace

FileNodeDelegate::FileNodeDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QString FileNodeDelegate::CountText(const QModelIndex& index)
{
    // Files get a null QString, which paint and sizeHint test with isNull to fall back to the
    // default drawing.
    if (!index.data(FileTreeModel::IsFolderRole).toBool())
        return {};
    // QString::number never groups digits, whatever the locale.
    return QLatin1Char('(') + QString::number(index.data(FileTreeModel::TotalFilesRole).toInt()) + QLatin1Char(')');
}

QFont FileNodeDelegate::CountFont(const QFont& itemFont)
{
    QFont font = itemFont;
    font.setPixelSize(CountPixelSize);
    return font;
}

int FileNodeDelegate::TextMargin(const QStyleOptionViewItem& option)
{
    // The inset the style leaves on each side of an item's text (as QCommonStyle draws it).
    return StyleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}

int FileNodeDelegate::CountWidth(const QStyleOptionViewItem& option, const QString& countText)
{
    return QFontMetrics(CountFont(option.font)).horizontalAdvance(countText);
}

void FileNodeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString countText = CountText(index);
    if (countText.isNull()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    // Fills in the text, font and elide mode from the model; the elision and the width
    // measurements below read them.
    initStyleOption(&item, index);
    const QRect textRect = StyleOf(item)->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    // A long name is elided before the count, so that the count stays readable in a narrow tree.
    const int nameRoom = textRect.width() - 2 * TextMargin(item) - CountSpacing - CountWidth(item, countText);
    // A rect too narrow for the count gives negative room, which is clamped to zero.
    item.text = item.fontMetrics.elidedText(item.text, item.textElideMode, std::max(nameRoom, 0));
    StyleOf(item)->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    PaintCount(painter, item, countText);
}

void FileNodeDelegate::PaintCount(QPainter* painter, const QStyleOptionViewItem& item, const QString& countText)
{
    const QRect textRect = StyleOf(item)->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    // The position is measured from the elided name that was actually drawn, so the count follows
    // it at CountSpacing however much of the name was cut.
    const int left = textRect.left() + TextMargin(item) + item.fontMetrics.horizontalAdvance(item.text) + CountSpacing;
    const QRect countRect(left, textRect.top(), CountWidth(item, countText), textRect.height());
    painter->save();
    // The clip keeps a count that does not fit from drawing past the item's text area.
    painter->setClipRect(textRect);
    painter->setFont(CountFont(item.font));
    painter->setPen(QColor::fromRgba(CountColor));
    painter->drawText(countRect, Qt::AlignLeft | Qt::AlignVCenter, countText);
    painter->restore();
}

QSize FileNodeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString countText = CountText(index);
    if (countText.isNull())
        return size;
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    size.rwidth() += CountSpacing + CountWidth(item, countText);
    size.setHeight(std::max(size.height(), QFontMetrics(CountFont(item.font)).height()));
    return size;
}
