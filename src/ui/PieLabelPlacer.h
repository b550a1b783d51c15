#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QRectF>

#include "ui/PieLabel.h"

// Decides which slice labels a pie shows and where: each centred half-way along its slice's
// bisector, moved inside the bounds, larger slices first. A label comes in one or more shapes (one
// line, or narrower in two); the first that covers no label already placed is taken. A label is
// left out when its slice is too small or none of its shapes fits; the legend and the tooltips
// still name its slice.
class PieLabelPlacer {
public:
    // A label that may be shown: its shapes, in the order they are tried, their boxes giving only
    // the sizes; midAngle is the slice's bisector in degrees clockwise from 12 o'clock, as Qt
    // Charts measures it; share is the slice's part of the whole pie, 0 to 1.
    struct Candidate {
        std::vector<PieLabel> shapes;
        qreal midAngle = 0;
        qreal share = 0;
    };

    // Below this share a slice's label would cover its neighbours rather than name it.
    static constexpr qreal MinShare = 0.04;

    PieLabelPlacer(QPointF centre, qreal radius, const QRectF& bounds);

    // The labels to draw, largest slice first, their boxes placed.
    std::vector<PieLabel> Place(std::vector<Candidate> candidates) const;

    // Where a slice's label is centred: on its bisector, at half the radius.
    QPointF Anchor(qreal midAngle) const;

private:
    // The first shape that fits, placed; nothing when none does.
    std::optional<PieLabel> FirstFitting(Candidate& candidate, const std::vector<PieLabel>& placed) const;
    QRectF BoxInBounds(const QSizeF& size, QPointF centre) const;
    static bool Overlaps(const QRectF& box, const std::vector<PieLabel>& placed);

    QPointF centre_;
    qreal radius_;
    QRectF bounds_;
};
