/*
 * Draws a QLabel's text cut to the contents width with a trailing ellipsis, while text() stays
 * whole. The same elision decides both the painted text and whether the tooltip shows the whole
 * text.
 */
#include "ui/ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

const QChar kEllipsis(0x2026);

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
}

QString ElidedLabel::ShownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool ElidedLabel::IsElided() const
{
    return ShownText() != text();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(kEllipsis), QLabel::minimumSizeHint().height()};
}

bool ElidedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (IsElided())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        // Returning true for every tooltip event keeps QLabel from showing its own tooltip over
        // this one.
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), ShownText(),
                          foregroundRole());
}
