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

PieLabelPlacer::Candidate Candidate(qsizetype slice, qreal midAngle, qreal share, qreal width = 20, qreal height = 10)
{
    return {{Shape(slice, width, height)}, midAngle, share};
}

bool Near(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

}  // namespace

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

    void LargerSlicesComeFirstAndWinAnOverlap()
    {
        const PieLabelPlacer placer(kCentre, 80, kBounds);
        // Neighbours whose 60 px wide boxes cover each other; the smaller one is listed first.
        const std::vector<PieLabel> placed = placer.Place(
            {Candidate(0, 10, 0.10, 60, 20), Candidate(1, 20, 0.30, 60, 20), Candidate(2, 200, 0.20, 60, 20)});

        QCOMPARE(placed.size(), std::size_t(2));
        QCOMPARE(placed[0].slice, 1);
        QCOMPARE(placed[1].slice, 2);
    }

    void SlicesUnderFourPercentGetNoLabel()
    {
        const PieLabelPlacer placer(kCentre, 80, kBounds);
        const std::vector<PieLabel> placed = placer.Place(
            {Candidate(0, 0, 0.039), Candidate(1, 90, 0.04), Candidate(2, 180, 0.5)});

        QCOMPARE(placed.size(), std::size_t(2));
        QCOMPARE(placed[0].slice, 2);
        QCOMPARE(placed[1].slice, 1);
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

    void BoxesSlideBackInsideTheBounds()
    {
        const PieLabelPlacer placer(kCentre, 80, kBounds);
        // At (140, 100) a 150 px wide box would reach x = 215, past the right edge at 200.
        const std::vector<PieLabel> placed = placer.Place({Candidate(0, 90, 0.5, 150, 10)});

        QCOMPARE(placed.size(), std::size_t(1));
        QCOMPARE(placed[0].box, QRectF(50, 95, 150, 10));
        QVERIFY(kBounds.contains(placed[0].box));
    }
};

QTEST_MAIN(PieLabelPlacerTest)
#include "PieLabelPlacerTest.moc"
