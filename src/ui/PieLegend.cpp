/*
 * A transparent widget that holds the legend's items and a PieLegendLayout fitted to its current
 * size, and paints, hit-tests and shows tooltips from that one layout. SetItems, a resize and a
 * font change each call Relayout, which turns the height into a line count and lays the names out
 * again. HeightFor runs the same steps for a width and height the parent proposes, without
 * changing the widget. Entries carry an item index, so painting and tooltips look up colours and
 * texts in items_ by it.
 */
#include "ui/PieLegend.h"

#include <algorithm>
#include <cmath>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Beyond this many the "+N more" tooltip would run off the screen; the rest stays summed up.
constexpr qsizetype kMaxToolTipLines = 20;

}  // namespace

PieLegend::PieLegend(QWidget* parent)
    : QWidget(parent)
    , layout_(font(), 0)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void PieLegend::SetItems(std::vector<Item> items)
{
    items_ = std::move(items);
    Relayout();
}

int PieLegend::HeightFor(int width, int maxHeight) const
{
    if (items_.empty())
        return 0;
    // The result is the lines actually used times the line height. For example, maxHeight 50 with
    // a line height of 16 allows 3 lines, but names that fill only 2 give 32.
    const PieLegendLayout layout = LaidOut(width, LinesFitting(maxHeight));
    return static_cast<int>(std::ceil(layout.Height()));
}

QStringList PieLegend::ShownNames() const
{
    QStringList names;
    for (const PieLegendLayout::Entry& entry : layout_.Entries())
        names.append(entry.text);
    return names;
}

bool PieLegend::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Off every item, any open tooltip is hidden and the event is ignored, so no tooltip
        // lingers over empty space.
        if (!ShowToolTip(help->pos(), help->globalPos())) {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    // A new font changes the line height and every text width, so the layout is rebuilt; the base
    // class still handles the event.
    if (event->type() == QEvent::FontChange)
        Relayout();
    return QWidget::event(event);
}

void PieLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const QColor text = palette().color(QPalette::WindowText);
    // Only the entries the layout kept are drawn; items summed up in "+N more" get no square.
    for (const PieLegendLayout::Entry& entry : layout_.Entries()) {
        painter.fillRect(entry.marker, items_[static_cast<std::size_t>(entry.item)].colour);
        painter.setPen(text);
        painter.drawText(entry.textBox, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
    if (layout_.HiddenCount() > 0) {
        painter.setPen(text);
        painter.drawText(layout_.MoreBox(), Qt::AlignLeft | Qt::AlignVCenter, layout_.MoreText());
    }
}

void PieLegend::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void PieLegend::mousePressEvent(QMouseEvent* event)
{
    const PieLegendLayout::Entry* entry = EntryAt(event->position());
    if (!entry) {
        event->ignore();
        return;
    }
    // Copied: a handler may replace the items, and the layout with them.
    const qsizetype index = entry->item;
    emit ItemPressed(index);
}

PieLegendLayout PieLegend::LaidOut(int width, int maxLines) const
{
    PieLegendLayout layout(font(), width);
    layout.LayOut(Names(), maxLines);
    return layout;
}

QStringList PieLegend::Names() const
{
    QStringList names;
    for (const Item& item : items_)
        names.append(item.name);
    return names;
}

int PieLegend::LinesFitting(int height) const
{
    // A layout at width 0 serves only for the font's line height. The division rounds down to
    // whole lines and at least one is allowed: height 40 with line height 16 gives 2, height 10
    // gives 1.
    return std::max(1, static_cast<int>(height / PieLegendLayout(font(), 0).LineHeight()));
}

void PieLegend::Relayout()
{
    // The widget's own height decides how many lines the names may use.
    layout_ = LaidOut(width(), LinesFitting(height()));
    update();
}

const PieLegendLayout::Entry* PieLegend::EntryAt(QPointF position) const
{
    const std::vector<PieLegendLayout::Entry>& entries = layout_.Entries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const PieLegendLayout::Entry& entry) { return entry.box.contains(position); });
    // Boxes cover marker and text but not the gaps between entries, so a point in a gap finds
    // nothing.
    return found == entries.end() ? nullptr : &*found;
}

QString PieLegend::HiddenItemsToolTip() const
{
    // The items left out are the last ones: the legend keeps the slices' order.
    const auto firstHidden = static_cast<qsizetype>(items_.size()) - layout_.HiddenCount();
    QStringList lines;
    // At most kMaxToolTipLines tooltips are listed: 25 hidden items give 20 lines and then a line
    // with an ellipsis.
    for (qsizetype i = firstHidden; i < static_cast<qsizetype>(items_.size()) && lines.size() < kMaxToolTipLines; ++i)
        lines.append(items_[static_cast<std::size_t>(i)].toolTip);
    if (layout_.HiddenCount() > kMaxToolTipLines)
        lines.append(QStringLiteral("…"));
    return lines.join(QLatin1Char('\n'));
}

bool PieLegend::ShowToolTip(QPointF position, QPoint globalPosition)
{
    if (const PieLegendLayout::Entry* entry = EntryAt(position)) {
        // The rectangle keeps the tooltip only while the pointer stays within that entry's box.
        QToolTip::showText(globalPosition, items_[static_cast<std::size_t>(entry->item)].toolTip, this,
                           entry->box.toAlignedRect());
        return true;
    }
    if (layout_.HiddenCount() > 0 && layout_.MoreBox().contains(position)) {
        QToolTip::showText(globalPosition, HiddenItemsToolTip(), this, layout_.MoreBox().toAlignedRect());
        return true;
    }
    return false;
}
