/*
 * Places pie labels greedily. Place ranks the candidates, then FirstFitting tries each one's
 * shapes in turn at the point Anchor gives, keeping the first box that stays inside the bounds and
 * meets no label already placed. Each label that is kept blocks those ranked after it, so the
 * ranking decides which labels survive when space runs short.
 */
#include "ui/PieLabelPlacer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

PieLabelPlacer::PieLabelPlacer(QPointF centre, qreal radius, const QRectF& bounds)
    : centre_(centre)
    , radius_(radius)
    , bounds_(bounds)
{
}

std::vector<PieLabel> PieLabelPlacer::Place(std::vector<Candidate> candidates) const
{
    // Stable, so that slices of equal rank keep their order: the first of two equal neighbours wins.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // A highlighted slice outranks any other; between two alike in that, the larger share
        // comes first.
        if (a.highlighted != b.highlighted)
            return a.highlighted;
        return a.share > b.share;
    });
    std::vector<PieLabel> placed;
    for (Candidate& candidate : candidates) {
        if (std::optional<PieLabel> label = FirstFitting(candidate, placed))
            placed.push_back(std::move(*label));
    }
    return placed;
}

std::optional<PieLabel> PieLabelPlacer::FirstFitting(Candidate& candidate, const std::vector<PieLabel>& placed) const
{
    for (PieLabel& shape : candidate.shapes) {
        QRectF box(QPointF(), shape.box.size());
        box.moveCenter(Anchor(candidate.midAngle));
        if (bounds_.contains(box) && !Overlaps(box, placed)) {
            shape.box = box;
            return std::move(shape);
        }
    }
    return std::nullopt;
}

QPointF PieLabelPlacer::Anchor(qreal midAngle) const
{
    const qreal radians = midAngle * std::numbers::pi / 180.0;
    // Sine for x and minus cosine for y turn clockwise-from-top into screen axes, where y grows
    // downward: 90° gives centre + (r/2, 0), straight right, and 0° gives (0, −r/2), straight up.
    return centre_ + QPointF(std::sin(radians), -std::cos(radians)) * (radius_ / 2);
}

bool PieLabelPlacer::Overlaps(const QRectF& box, const std::vector<PieLabel>& placed)
{
    return std::any_of(placed.begin(), placed.end(), [&](const PieLabel& other) { return other.box.intersects(box); });
}
