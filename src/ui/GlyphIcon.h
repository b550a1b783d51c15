#pragma once

#include <QIcon>
#include <QString>

// An icon that shows a text glyph (an emoji such as "📋"), drawn in colour where the emoji font
// has it, at 16 px and at the larger sizes high-density screens ask for.
QIcon GlyphIcon(const QString& glyph);
