#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include <QApplication>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "analysis/PieSlice.h"
#include "ui/PieChartView.h"
#include "PiePoints.h"

namespace {

// As the core makes them: the second and third are dimmed (alpha 0x50) by a filter on the first.
const std::vector<tovrin::PieSlice> kThreeSlices = {
    {"Desktop", 3, 0xFF4F81BD, "Desktop: 3 (37.5%)"},
    {"Laptop", 4, 0x50C0504D, "Laptop: 4 (50.0%)"},
    {"Tablet", 1, 0x509BBA59, "Tablet: 1 (12.5%)"},
};

const std::vector<tovrin::PieSlice> kTwoOtherSlices = {
    {"Windows 11", 5, 0xFFF79646, "Windows 11: 5 (83.3%)"},
    {"Windows 10", 1, 0xFF8064A2, "Windows 10: 1 (16.7%)"},
};

QPieSeries* OnlySeries(PieChartView& view)
{
    const QList<QAbstractSeries*> series = view.chart()->series();
    return series.size() == 1 ? qobject_cast<QPieSeries*>(series.front()) : nullptr;
}

QList<QLegendMarker*> LegendMarkers(PieChartView& view)
{
    return view.chart()->legend()->markers();
}

// The same point in the view's own coordinates, as in its grab().
QPoint GrabPointInSlice(PieChartView& view, const QPieSlice& slice, qreal radiusFraction)
{
    return view.viewport()->mapTo(&view, PointInSlice(view, slice, radiusFraction));
}

bool SameColourWithin(QRgb actual, QRgb expected, int tolerance)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance
        && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// A translucent colour painted over an opaque background.
QRgb Blend(QRgb colour, QRgb background)
{
    const auto mix = [&](int over, int under) { return (over * qAlpha(colour) + under * (255 - qAlpha(colour))) / 255; };
    return qRgb(mix(qRed(colour), qRed(background)), mix(qGreen(colour), qGreen(background)),
                mix(qBlue(colour), qBlue(background)));
}

}  // namespace

class PieChartViewTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsOneSlicePerDescriptionInOrder();
    void SlicesTakeColourAlphaIncludedAndShowTheirLabelsInside();
    void LegendShowsTheNamesAtTwelvePixels();
    void NewSlicesReplaceEverything();
    void AnEmptyListShowsAnEmptyChart();
    void PressOnASliceReportsTagAndName_data();
    void PressOnASliceReportsTagAndName();
    void PressOnASliceLabelReportsThatSlice();
    void PressOutsideThePieReportsNothing();
    void SlicesCanBeReplacedFromThePressHandler();
    void DrawsEachSliceInItsColour();
    void TextsTakeThePaletteTextColour();

private:
    // A shown view at the window's chart height, laid out, so that slices have screen positions.
    static void ShowLaidOut(PieChartView& view, int width);
};

void PieChartViewTest::ShowLaidOut(PieChartView& view, int width)
{
    view.resize(width, 250);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    QVERIFY(!view.chart()->plotArea().isEmpty());
}

void PieChartViewTest::ShowsOneSlicePerDescriptionInOrder()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);

    QPieSeries* series = OnlySeries(view);
    QVERIFY(series);
    const QList<QPieSlice*> slices = series->slices();
    QCOMPARE(slices.size(), 3);
    QCOMPARE(slices[0]->value(), 3.0);
    QCOMPARE(slices[1]->value(), 4.0);
    QCOMPARE(slices[2]->value(), 1.0);
    QCOMPARE(view.Slices(), kThreeSlices);
}

void PieChartViewTest::SlicesTakeColourAlphaIncludedAndShowTheirLabelsInside()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);

    const QList<QPieSlice*> slices = OnlySeries(view)->slices();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const tovrin::PieSlice& description = kThreeSlices[static_cast<std::size_t>(i)];
        QCOMPARE(slices[i]->brush().style(), Qt::SolidPattern);
        QCOMPARE(slices[i]->brush().color().rgba(), description.FillArgb);
        QCOMPARE(slices[i]->label(), QString::fromStdString(description.Label));
        QVERIFY(slices[i]->isLabelVisible());
        QCOMPARE(slices[i]->labelPosition(), QPieSlice::LabelInsideHorizontal);
        QCOMPARE(slices[i]->labelFont().pixelSize(), 14);
    }
}

void PieChartViewTest::LegendShowsTheNamesAtTwelvePixels()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);

    QCOMPARE(view.chart()->legend()->alignment(), Qt::AlignBottom);
    QVERIFY(view.chart()->legend()->isVisible());
    const QList<QLegendMarker*> markers = LegendMarkers(view);
    QCOMPARE(markers.size(), 3);
    QCOMPARE(markers[0]->label(), QStringLiteral("Desktop"));
    QCOMPARE(markers[1]->label(), QStringLiteral("Laptop"));
    QCOMPARE(markers[2]->label(), QStringLiteral("Tablet"));
    for (QLegendMarker* marker : markers)
        QCOMPARE(marker->font().pixelSize(), 12);
}

void PieChartViewTest::NewSlicesReplaceEverything()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    QPointer<QPieSeries> oldSeries = OnlySeries(view);
    view.SetSlices(kTwoOtherSlices);

    QPieSeries* series = OnlySeries(view);
    QVERIFY(series);
    QVERIFY(series != oldSeries);
    const QList<QPieSlice*> slices = series->slices();
    QCOMPARE(slices.size(), 2);
    QCOMPARE(slices[0]->label(), QStringLiteral("Windows 11: 5 (83.3%)"));
    QCOMPARE(slices[1]->brush().color().rgba(), 0xFF8064A2u);
    const QList<QLegendMarker*> markers = LegendMarkers(view);
    QCOMPARE(markers.size(), 2);
    QCOMPARE(markers[0]->label(), QStringLiteral("Windows 11"));
    QCOMPARE(markers[1]->label(), QStringLiteral("Windows 10"));
    QCOMPARE(view.Slices(), kTwoOtherSlices);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldSeries.isNull());
}

void PieChartViewTest::AnEmptyListShowsAnEmptyChart()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    view.SetSlices({});

    QVERIFY(view.chart()->series().isEmpty());
    QVERIFY(LegendMarkers(view).isEmpty());
    QVERIFY(view.Slices().empty());
}

void PieChartViewTest::PressOnASliceReportsTagAndName_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrowest") << 200;
    QTest::newRow("wide") << 450;
}

void PieChartViewTest::PressOnASliceReportsTagAndName()
{
    QFETCH(int, width);
    PieChartView view;
    view.SetTag(QStringLiteral("Chassis"));
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, width);
    QSignalSpy spy(&view, &PieChartView::SlicePressed);

    const QPoint inLaptop = PointInSlice(view, *OnlySeries(view)->slices()[1], 0.8);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inLaptop);

    // Reported on the press itself; the release adds nothing.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][0].toString(), QStringLiteral("Chassis"));
    QCOMPARE(spy[0][1].toString(), QStringLiteral("Laptop"));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, inLaptop);
    QCOMPARE(spy.size(), 1);

    const QPoint inTablet = PointInSlice(view, *OnlySeries(view)->slices()[2], 0.8);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inTablet);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy[1][0].toString(), QStringLiteral("Chassis"));
    QCOMPARE(spy[1][1].toString(), QStringLiteral("Tablet"));
}

void PieChartViewTest::PressOnASliceLabelReportsThatSlice()
{
    PieChartView view;
    view.SetTag(QStringLiteral("Manufacturer"));
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);
    QSignalSpy spy(&view, &PieChartView::SlicePressed);

    // Half-way along the radius is where the label's text is centred.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, PointInSlice(view, *OnlySeries(view)->slices()[0], 0.5));

    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][1].toString(), QStringLiteral("Desktop"));
}

void PieChartViewTest::PressOutsideThePieReportsNothing()
{
    PieChartView view;
    view.SetTag(QStringLiteral("Os"));
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);
    QSignalSpy spy(&view, &PieChartView::SlicePressed);

    // Just beyond the rim of a slice, and a corner of the plot area. Nothing takes these presses,
    // so QTest warns that the widget did not accept them.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, PointInSlice(view, *OnlySeries(view)->slices()[0], 1.1));
    const QPointF plotCorner = view.chart()->mapToScene(view.chart()->plotArea().topLeft());
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(plotCorner) + QPoint(2, 2));

    QCOMPARE(spy.size(), 0);
}

void PieChartViewTest::SlicesCanBeReplacedFromThePressHandler()
{
    PieChartView view;
    view.SetTag(QStringLiteral("OsVersion"));
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);
    // The window answers a press by filtering, which redraws the charts.
    connect(&view, &PieChartView::SlicePressed, &view, [&view] { view.SetSlices(kTwoOtherSlices); });

    const QPoint inDesktop = PointInSlice(view, *OnlySeries(view)->slices()[0], 0.8);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inDesktop);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, inDesktop);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(view.Slices(), kTwoOtherSlices);
    QCOMPARE(OnlySeries(view)->count(), 2);
}

void PieChartViewTest::DrawsEachSliceInItsColour()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);

    const QImage image = view.grab().toImage();
    const QRgb background = view.palette().color(QPalette::Window).rgb();
    const QList<QPieSlice*> slices = OnlySeries(view)->slices();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        // Near the rim, away from the label in the middle of the slice.
        const QRgb drawn = image.pixel(GrabPointInSlice(view, *slices[i], 0.85));
        const QRgb expected = Blend(kThreeSlices[static_cast<std::size_t>(i)].FillArgb, background);
        QVERIFY2(SameColourWithin(drawn, expected, 2),
                 qPrintable(QColor(drawn).name() + QStringLiteral(" instead of ") + QColor(expected).name()));
    }
}

void PieChartViewTest::TextsTakeThePaletteTextColour()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    QPalette dark = view.palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    view.setPalette(dark);

    QCOMPARE(view.chart()->legend()->labelColor(), QColor(Qt::white));
    for (QPieSlice* slice : OnlySeries(view)->slices())
        QCOMPARE(slice->labelColor(), QColor(Qt::white));
    view.SetSlices(kTwoOtherSlices);
    for (QPieSlice* slice : OnlySeries(view)->slices())
        QCOMPARE(slice->labelColor(), QColor(Qt::white));
}

QTEST_MAIN(PieChartViewTest)
#include "PieChartViewTest.moc"
