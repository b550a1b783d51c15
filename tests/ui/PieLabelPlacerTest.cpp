#include <algorithm>
#include <vector>

#include <QTest>

#include "ui/PieLabelPlacer.h"

namespace {

// A pie of radius 80 centred in a 200 x 200 view: half the radius is 40 px from the centre.
const QPointF kCentre(100, 100);
const QRectF kBounds(0, 0, 200, 200);

PieLabel Shape(qsizetype slice, qreal width, qreal height)
{
    PieLabel label;
    label.slice = slice;
    label.lines = {QStringLiteral("label %1").arg(slice)};
    label.box = QRectF(0, 0, width, height);
    return label;
}

PieLabelPlacer::Candidate Candidate(qsizetype slice, qreal midAngle, qreal share, qreal width = 20, qreal height = 10,
                                    bool highlighted = false)
{
    return {{Shape(slice, width, height)}, midAngle, share, highlighted};
}

std::vector<qsizetype> PlacedSlices(const std::vector<PieLabel>& placed)
{
    std::vector<qsizetype> slices;
    for (const PieLabel& label : placed)
        slices.push_back(label.slice);
    return slices;
}

bool Near(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<PieLabelPlacer::Candidate>)
Q_DECLARE_METATYPE(std::vector<qsizetype>)

class PieLabelPlacerTest : public QObject {
    Q_OBJECT

private slots:
    void TheAnchorIsHalfWayAlongTheBisectorClockwiseFromTwelve()
    {
        const PieLabelPlacer placer(kCentre, 80, kBounds);
        QVERIFY(Near(placer.Anchor(0), QPointF(100, 60)));
        QVERIFY(Near(placer.Anchor(90), QPointF(140, 100)));
        QVERIFY(Near(placer.Anchor(180), QPointF(100, 140)));
        QVERIFY(Near(placer.Anchor(270), QPointF(60, 100)));
    }

    void EachLabelIsCentredOnItsAnchor()
    {
        const PieLabelPlacer placer(kCentre, 80, kBounds);
        const std::vector<PieLabel> placed = placer.Place({Candidate(0, 45, 0.25), Candidate(1, 225, 0.75)});

        QCOMPARE(placed.size(), std::size_t(2));
        for (const PieLabel& label : placed) {
            const qreal angle = label.slice == 0 ? 45 : 225;
            QVERIFY(Near(label.box.center(), placer.Anchor(angle)));
            QCOMPARE(label.box.size(), QSizeF(20, 10));
        }
    }

    // The highlighted slice's label comes first, whatever its size; then larger slices; slices of
    // equal size in their order. Each label that would cover one placed before it is left out.
    void LabelsArePlacedByPriority_data()
    {
        QTest::addColumn<std::vector<PieLabelPlacer::Candidate>>("candidates");
        QTest::addColumn<std::vector<qsizetype>>("placed");
        // Slices 0 and 1 are neighbours whose 60 px wide labels cover each other; slice 2 is apart.
        QTest::newRow("larger first")
            << std::vector{Candidate(0, 10, 0.10, 60, 20), Candidate(1, 20, 0.30, 60, 20), Candidate(2, 200, 0.20, 60, 20)}
            << std::vector<qsizetype>{1, 2};
        QTest::newRow("highlighted first, however small")
            << std::vector{Candidate(0, 10, 0.02, 60, 20, true), Candidate(1, 20, 0.30, 60, 20),
                           Candidate(2, 200, 0.20, 60, 20)}
            << std::vector<qsizetype>{0, 2};
        QTest::newRow("equal shares in slice order")
            << std::vector{Candidate(0, 10, 0.25, 60, 20), Candidate(1, 20, 0.25, 60, 20), Candidate(2, 200, 0.5, 60, 20)}
            << std::vector<qsizetype>{2, 0};
        // A tiny slice is labelled too where its label covers no other.
        QTest::newRow("small slices where there is room")
            << std::vector{Candidate(0, 0, 0.005), Candidate(1, 90, 0.04), Candidate(2, 180, 0.5)}
            << std::vector<qsizetype>{2, 1, 0};
    }

    void LabelsArePlacedByPriority()
    {
        QFETCH(std::vector<PieLabelPlacer::Candidate>, candidates);
        QFETCH(std::vector<qsizetype>, placed);
        const PieLabelPlacer placer(kCentre, 80, kBounds);
        const std::vector<PieLabel> labels = placer.Place(candidates);
        QCOMPARE(PlacedSlices(labels), placed);
        for (const PieLabel& label : labels) {
            const auto& candidate = *std::find_if(candidates.begin(), candidates.end(),
                                                  [&](const auto& c) { return c.shapes.front().slice == label.slice; });
            QVERIFY(Near(label.box.center(), placer.Anchor(candidate.midAngle)));
        }
    }

    void TheNextShapeIsTriedWhenTheFirstOverlaps()
    {
        const PieLabelPlacer placer(kCentre, 80, kBounds);
        // The large slice's label sits at (140, 100); a 100 px wide label at (100, 140) would reach
        // it, a 30 px wide one does not.
        PieLabelPlacer::Candidate lower{{Shape(1, 100, 90), Shape(1, 30, 20)}, 180, 0.2};
        const std::vector<PieLabel> placed = placer.Place({Candidate(0, 90, 0.8, 20, 10), lower});

        QCOMPARE(placed.size(), std::size_t(2));
        QCOMPARE(placed[1].box.size(), QSizeF(30, 20));
        QVERIFY(Near(placed[1].box.center(), placer.Anchor(180)));
    }

    void ALabelWithNoFittingShapeIsLeftOut()
    {
        const PieLabelPlacer placer(kCentre, 80, kBounds);
        PieLabelPlacer::Candidate lower{{Shape(1, 100, 90), Shape(1, 120, 90)}, 180, 0.2};
        const std::vector<PieLabel> placed = placer.Place({Candidate(0, 90, 0.8, 20, 10), lower});

        QCOMPARE(placed.size(), std::size_t(1));
        QCOMPARE(placed[0].slice, 0);
    }

    // A label stays in the middle of its slice: one that would reach past the bounds there is not
    // moved but takes its next shape, or is left out.
    void ALabelReachingPastTheBoundsStaysCentredOrIsLeftOut()
    {
        const PieLabelPlacer placer(kCentre, 80, kBounds);
        // At (140, 100) a 150 px wide box would reach x = 215, past the right edge at 200; 110 px
        // reach 195.
        PieLabelPlacer::Candidate twoShapes{{Shape(0, 150, 10), Shape(0, 110, 20)}, 90, 0.5};
        const std::vector<PieLabel> placed = placer.Place({twoShapes, Candidate(1, 270, 0.5, 150, 10)});

        QCOMPARE(placed.size(), std::size_t(1));
        QCOMPARE(placed[0].slice, 0);
        QCOMPARE(placed[0].box, QRectF(85, 90, 110, 20));
        QVERIFY(kBounds.contains(placed[0].box));
    }
};

QTEST_MAIN(PieLabelPlacerTest)
#include "PieLabelPlacerTest.moc"
