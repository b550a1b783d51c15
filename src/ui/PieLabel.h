#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <QtGlobal>

// One slice label as the pie view draws it: the text of slice number `slice` in one or more lines,
// each centred in `box` (scene coordinates, room for the halo around the text included).
struct PieLabel {
    qsizetype slice = 0;
    QStringList lines;
    QFont font;
    QRectF box;

    // The label's text as one line: the lines were cut from it at spaces.
    QString Text() const { return lines.join(QLatin1Char(' ')); }
};
