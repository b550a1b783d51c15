#include "ui/GlyphIcon.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace {

// Menu icons are 16 px; the larger sizes serve device pixel ratios up to 4, so the glyph is drawn
// sharp instead of being scaled up from 16 px.
constexpr int kIconSizes[] = {16, 32, 48, 64};

QFont GlyphFont(int pixelSize)
{
    // The colour emoji font first, so that emoji presentation sequences (such as U+1F3F7 U+FE0F)
    // come out in colour; the application font after it for any glyph the emoji font lacks.
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Noto Color Emoji"), font.family()});
    font.setPixelSize(pixelSize);
    return font;
}

QPixmap GlyphPixmap(const QString& glyph, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // An emoji's line box is taller than its em square; a slightly smaller em keeps it whole.
    painter.setFont(GlyphFont(size * 13 / 16));
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
    return pixmap;
}

}  // namespace

QIcon GlyphIcon(const QString& glyph)
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addPixmap(GlyphPixmap(glyph, size));
    return icon;
}
