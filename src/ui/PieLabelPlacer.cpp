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
    // Stable, so that equal slices keep their order: the first of two equal neighbours wins.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.share > b.share; });
    std::vector<PieLabel> placed;
    for (Candidate& candidate : candidates) {
        if (candidate.share < MinShare)
            break;
        if (std::optional<PieLabel> label = FirstFitting(candidate, placed))
            placed.push_back(std::move(*label));
    }
    return placed;
}

std::optional<PieLabel> PieLabelPlacer::FirstFitting(Candidate& candidate, const std::vector<PieLabel>& placed) const
{
    for (PieLabel& shape : candidate.shapes) {
        const QRectF box = BoxInBounds(shape.box.size(), Anchor(candidate.midAngle));
        if (!Overlaps(box, placed)) {
            shape.box = box;
            return std::move(shape);
        }
    }
    return std::nullopt;
}

QPointF PieLabelPlacer::Anchor(qreal midAngle) const
{
    const qreal radians = midAngle * std::numbers::pi / 180.0;
    return centre_ + QPointF(std::sin(radians), -std::cos(radians)) * (radius_ / 2);
}

QRectF PieLabelPlacer::BoxInBounds(const QSizeF& size, QPointF centre) const
{
    QRectF box(QPointF(), size);
    box.moveCenter(centre);
    // A label near the pie's side may reach past the view; it slides back in, still over its slice.
    // A box wider than the bounds keeps its centre (the caller elides such texts beforehand).
    if (box.width() <= bounds_.width())
        box.moveLeft(std::clamp(box.left(), bounds_.left(), bounds_.right() - box.width()));
    if (box.height() <= bounds_.height())
        box.moveTop(std::clamp(box.top(), bounds_.top(), bounds_.bottom() - box.height()));
    return box;
}

bool PieLabelPlacer::Overlaps(const QRectF& box, const std::vector<PieLabel>& placed)
{
    return std::any_of(placed.begin(), placed.end(), [&](const PieLabel& other) { return other.box.intersects(box); });
}
