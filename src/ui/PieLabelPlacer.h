#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QRectF>

#include "ui/PieLabel.h"

// Decides which slice labels a pie shows: each stays centred half-way along its slice's bisector
// (the middle of the slice), and labels are taken in order of priority: the highlighted slice
// first, then larger slices, then slice order. A label comes in one or more shapes (two lines, or
// one); the first that lies within the bounds and covers no label of higher priority is taken. A
// label none of whose shapes does is left out, rather than drawn over another: the legend and the
// tooltips still name its slice.
class PieLabelPlacer {
public:
    // A label that may be shown: its shapes, in the order they are tried, their boxes giving only
    // the sizes; midAngle is the slice's bisector in degrees clockwise from 12 o'clock, as Qt
    // Charts measures it; share is the slice's part of the whole pie, 0 to 1; highlighted marks
    // the slice of the chart's filter.
    struct Candidate {
        std::vector<PieLabel> shapes;
        qreal midAngle = 0;
        qreal share = 0;
        bool highlighted = false;
    };

    PieLabelPlacer(QPointF centre, qreal radius, const QRectF& bounds);

    // The labels to draw, in order of priority, their boxes placed.
    std::vector<PieLabel> Place(std::vector<Candidate> candidates) const;

    // Where a slice's label is centred: on its bisector, at half the radius.
    QPointF Anchor(qreal midAngle) const;

private:
    // The first shape that fits, placed; nothing when none does.
    std::optional<PieLabel> FirstFitting(Candidate& candidate, const std::vector<PieLabel>& placed) const;
    static bool Overlaps(const QRectF& box, const std::vector<PieLabel>& placed);

    QPointF centre_;
    qreal radius_;
    QRectF bounds_;
};
