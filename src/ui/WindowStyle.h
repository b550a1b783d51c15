#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The window's literal looks (sizes in pixels, which the layout's units are), as one style sheet.
// The panels' background is the theme's region colour: white in the light variant, black in the
// dark one.
QString WindowStyleSheet(const QColor& regionColor);

// Sets the colour of a text that the window changes at run time (the filter status line). Only the
// palette's text colour changes: a style sheet of its own would resolve the text's font anew.
void SetTextColor(QWidget& text, QRgb argb);

// Whether the platform's palette is dark, judged once at start from its window colour.
bool IsDarkPalette(const QColor& windowColor);

// The theme's region colour for the variant.
QColor RegionColor(bool dark);
