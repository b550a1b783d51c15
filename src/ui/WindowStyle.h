#pragma once

#include <QColor>
#include <QString>

// The window's literal looks (sizes in pixels, which the layout's units are), as one style sheet.
// The panels' background is the theme's region colour: white in the light variant, black in the
// dark one.
QString WindowStyleSheet(const QColor& regionColor);

// The style of a text whose colour the window sets at run time (the filter status line).
QString TextColorStyle(QRgb argb);

// Whether the platform's palette is dark, judged once at start from its window colour.
bool IsDarkPalette(const QColor& windowColor);

// The theme's region colour for the variant.
QColor RegionColor(bool dark);
