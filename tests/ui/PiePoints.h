#pragma once

#include <algorithm>
#include <numbers>

#include <QPieSeries>
#include <QPieSlice>
#include <QPoint>

#include "ui/PieChartView.h"

// A point of the slice in viewport coordinates: on the bisector of its arc, at the given fraction
// of the radius. Qt Charts measures angles from 12 o'clock, clockwise, and centres the pie in the
// plot area with a diameter of pieSize() times the area's smaller side.
inline QPoint PointInSlice(PieChartView& view, const QPieSlice& slice, qreal radiusFraction)
{
    const QRectF plotArea = view.chart()->plotArea();
    const qreal radius = std::min(plotArea.width(), plotArea.height()) / 2 * slice.series()->pieSize();
    const qreal angle = (slice.startAngle() + slice.angleSpan() / 2) * std::numbers::pi / 180.0;
    const QPointF inChart = plotArea.center() + QPointF(std::sin(angle), -std::cos(angle)) * radius * radiusFraction;
    return view.mapFromScene(view.chart()->mapToScene(inChart));
}
