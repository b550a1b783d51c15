/*
 * Builds the window's style sheet from fixed rules whose only variable is the panels' region
 * colour, and holds the small look helpers used at run time: a text colour set through the
 * palette, the dark-palette test and each variant's region colour.
 */
#include "ui/WindowStyle.h"

#include <QPalette>
#include <QWidget>

namespace {

// Writes a colour as a style-sheet rgba() with each channel as an integer from 0 to 255: opaque
// black, 0xFF000000, gives rgba(0, 0, 0, 255).
QString Argb(QRgb argb)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(qRed(argb)).arg(qGreen(argb)).arg(qBlue(argb)).arg(qAlpha(argb));
}

}  // namespace

QString WindowStyleSheet(const QColor& regionColor)
{
    const QString region = Argb(regionColor.rgba());
    // The rules select widgets by object name, so a renamed widget loses its look; %1, the only
    // placeholder, takes the region colour.
    return QStringLiteral(R"(
#AppTitleText { font-size: 18px; font-weight: 700; }
#webButton { padding: 2px 10px; font-size: 12px; background: transparent; border: 1px solid #1E90FF;
             border-radius: 4px; color: #1E90FF; }
#folderButton { font-weight: 600; }
#exportButton { background: #006400; color: #FFFFFF; border: 1px solid #006400; border-radius: 4px; padding: 5px; }
#bannerBox { background: #FEEFB3; border: 1px solid #CC9900; border-radius: 6px; }
#bannerGlyph { color: #CC0000; font-size: 18px; }
#BannerMessage { color: #443300; font-size: 13px; font-weight: 700; }
#closeBannerButton { color: #443300; font-weight: 800; background: transparent; border: none; padding: 0px 8px; }
#filterPanel, #treePanel, #gridPanel { border: 1px solid #808080; border-radius: 3px; background: %1; }
#FileTree, #PropertyGrid { background: transparent; }
#activeFiltersLabel, #totalResultsLabel { font-weight: 700; }
#filterDivider { background: #808080; border: none; }
#TotalCountText { color: #1E90FF; font-weight: 700; }
#clearFiltersButton, #expandAllButton, #collapseAllButton { font-size: 12px; padding: 2px 8px; background: transparent;
             border: 1px solid #808080; border-radius: 4px; }
#manufacturerTitle, #chassisTitle, #osTitle, #osVersionTitle { font-weight: 700; }
#mainGrid::handle { background: transparent; }
)")
        .arg(region);
}

void SetTextColor(QWidget& text, QRgb argb)
{
    // Edits a copy of the widget's palette, so every other role keeps its value.
    QPalette palette = text.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(argb));
    text.setPalette(palette);
}

bool IsDarkPalette(const QColor& windowColor)
{
    // HSL lightness runs from 0 to 255: a grey window colour of 0xFF303030 has lightness 48 and
    // counts as dark.
    return windowColor.lightness() < 128;
}

QColor RegionColor(bool dark)
{
    return dark ? QColor::fromRgba(0xFF000000) : QColor::fromRgba(0xFFFFFFFF);
}
