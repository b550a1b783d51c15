/*
 * Checks PieChartView by building each view from vectors of PieSlice and asserting on its Qt pie
 * series, the labels it places itself (ShownLabels), its own legend and that legend's layout, the
 * SlicePressed signal, and the pixels of a grab(). Most tests first call ShowLaidOut at a fixed
 * height of 250 and a chosen width, because slices have screen positions only once the view is
 * shown and laid out. The helpers in the anonymous namespace move boxes and points between scene,
 * viewport and view coordinates. They also count and compare pixels within a tolerance, blending
 * each translucent fill over the palette's Window colour as the grab shows it. Every test builds a
 * fresh view, so no state carries from one to the next.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <numbers>
#include <vector>

#include <QApplication>
#include <QChart>
#include <QHelpEvent>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "PiePoints.h"
#include "analysis/charts/PieSlice.h"
#include "ui/PieChartView.h"
#include "ui/PieLegend.h"

namespace {

// As the core makes them: the second and third are dimmed (alpha 0x50) by a filter on the first.
const std::vector<tovrin::PieSlice> kThreeSlices = {
    {"Desktop", 3, 0xFF4F81BD, "Desktop: 3 (37.5%)"},
    {"Laptop", 4, 0x50C0504D, "Laptop: 4 (50.0%)"},
    {"Tablet", 1, 0x509BBA59, "Tablet: 1 (12.5%)"},
};

// Both fills are opaque and differ from kThreeSlices, so tests that swap them in can tell which
// set the view currently shows.
const std::vector<tovrin::PieSlice> kTwoOtherSlices = {
    {"Windows 11", 5, 0xFFF79646, "Windows 11: 5 (83.3%)"},
    {"Windows 10", 1, 0xFF8064A2, "Windows 10: 1 (16.7%)"},
};

// The manufacturer chart of the window with 3,000 logs: twenty slices, many tiny, long names.
std::vector<tovrin::PieSlice> TwentyManufacturers()
{
    // The order is not by size (HP 944 precedes LENOVO 1231), so slice order and size order
    // differ. "Dell Inc. " with its trailing space is a distinct name from "Dell Inc.". The counts
    // sum to 5619, so Dell Inc. is 36.8% and Xen rounds to 0.0%.
    const std::vector<std::pair<const char*, int>> counts = {
        {"Dell Inc.", 2067}, {"HP", 944}, {"LENOVO", 1231}, {"Hewlett-Packard", 412},
        {"Microsoft Corporation", 301}, {"VMware, Inc.", 250}, {"ASUSTeK COMPUTER INC.", 120}, {"Acer", 90},
        {"FUJITSU", 60}, {"Dell Inc. ", 40}, {"Apple Inc.", 30}, {"Gigabyte Technology Co., Ltd.", 22},
        {"MSI", 15}, {"Samsung Electronics", 12}, {"TOSHIBA", 9}, {"innotek GmbH", 6}, {"QEMU", 4},
        {"Panasonic", 3}, {"Sony", 2}, {"Xen", 1}};
    // Eight colours for twenty slices, so colours repeat: the index is taken before push_back, so
    // slice i gets colours[i % 8] and FUJITSU, slice 8, reuses slice 0's colour.
    const std::uint32_t colours[] = {0xFF4F81BD, 0xFFC0504D, 0xFF9BBA59, 0xFFF79646,
                                     0xFF8064A2, 0xFF4BACC6, 0xFFFFC000, 0xFFA2A2A2};
    // The total is summed first so that each label's share can be computed in the second pass.
    int total = 0;
    for (const auto& [name, count] : counts)
        total += count;
    std::vector<tovrin::PieSlice> slices;
    for (const auto& [name, count] : counts) {
        // One decimal place: 2067 of 5619 gives "Dell Inc.: 2067 (36.8%)", and Acer's 90 gives
        // 1.6%.
        const QString label = QStringLiteral("%1: %2 (%3%)").arg(name).arg(count).arg(100.0 * count / total, 0, 'f', 1);
        slices.push_back({name, count, colours[slices.size() % 8], label.toStdString()});
    }
    return slices;
}

// Returns null when the chart has no series, more than one, or one that is not a pie. Tests that
// dereference the result directly assume a single pie series.
QPieSeries* OnlySeries(PieChartView& view)
{
    const QList<QAbstractSeries*> series = view.chart()->series();
    return series.size() == 1 ? qobject_cast<QPieSeries*>(series.front()) : nullptr;
}

// Collects the names in the order of Legend()->Items().
QStringList LegendNames(PieChartView& view)
{
    QStringList names;
    for (const PieLegend::Item& item : view.Legend()->Items())
        names.append(item.name);
    return names;
}

// The same point in the view's own coordinates, as in its grab().
QPoint GrabPointInSlice(PieChartView& view, const QPieSlice& slice, qreal radiusFraction)
{
    // PointInSlice gives viewport coordinates, which suit mouse events on the viewport. grab()
    // images the whole view, so the viewport's offset inside the view is added.
    return view.viewport()->mapTo(&view, PointInSlice(view, slice, radiusFraction));
}

// A label's box (scene coordinates) in the view's own coordinates.
QRectF InView(PieChartView& view, const QRectF& sceneBox)
{
    // mapFromScene yields a polygon; its bounding rectangle is then shifted by the viewport's
    // origin within the view, matching the coordinates of a grab.
    const QRectF inViewport = view.mapFromScene(sceneBox).boundingRect();
    return inViewport.translated(view.viewport()->mapTo(&view, QPoint(0, 0)));
}

// A rectangle of the legend in the view's own coordinates.
QRectF InView(PieChartView& view, const PieLegend& legend, const QRectF& box)
{
    // QWidget::mapTo needs the view to be an ancestor of the legend; the box is shifted by the
    // legend's origin in the view.
    return box.translated(legend.mapTo(&view, QPoint(0, 0)));
}

// The area is first clipped to the image, so a box reaching past the grab is never read out of
// range. The loops are inclusive because QRect's right() and bottom() are the last pixels inside
// it.
int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& matches)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += matches(image.pixel(x, y)) ? 1 : 0;
    return count;
}

bool NearlyWhite(QRgb pixel)
{
    // Each channel must pass, so a saturated slice colour with one bright channel does not count
    // as white.
    return qRed(pixel) > 225 && qGreen(pixel) > 225 && qBlue(pixel) > 225;
}

bool NearlyBlack(QRgb pixel)
{
    return qRed(pixel) < 30 && qGreen(pixel) < 30 && qBlue(pixel) < 30;
}

// Compares only red, green and blue; alpha is ignored because a grab is opaque.
bool SameColourWithin(QRgb actual, QRgb expected, int tolerance)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance
        && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// A translucent colour painted over an opaque background.
QRgb Blend(QRgb colour, QRgb background)
{
    // Integer alpha blending: Laptop's 0x50C0504D over white has alpha 80, so red becomes (192*80
    // + 255*175) / 255 = 235.
    const auto mix = [&](int over, int under) { return (over * qAlpha(colour) + under * (255 - qAlpha(colour))) / 255; };
    return qRgb(mix(qRed(colour), qRed(background)), mix(qGreen(colour), qGreen(background)),
                mix(qBlue(colour), qBlue(background)));
}

}  // namespace

// Each private slot is one test. The _data slot supplies the rows for the slot of the same name
// without the suffix.
class PieChartViewTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsOneSlicePerDescriptionInOrder();
    void SlicesTakeColourAlphaIncludedAndShowTheirLabelsInside();
    void LabelsAreCentredHalfWayAlongTheirSlices();
    void OnlyLabelsThatFitAreDrawnLargestFirst();
    void TheHighlightedSliceIsLabelledFirst();
    void ALongNameIsCutShortInTheMiddleOfItsSlice();
    void LegendShowsTheNamesAtTwelvePixels();
    void LegendWrapsUnderThePieAndSumsUpTheRest();
    void NewSlicesReplaceEverything();
    void AnEmptyListShowsAnEmptyChart();
    void PressOnASliceReportsItsName_data();
    void PressOnASliceReportsItsName();
    void PressOnASliceLabelReportsThatSlice();
    void PressOutsideThePieReportsNothing();
    void PressOnALegendItemReportsItsSlice();
    void SlicesCanBeReplacedFromThePressHandler();
    void DrawsEachSliceInItsColour();
    void DrawsEachLegendSquareInItsSlicesColour();
    void TextsTakeThePaletteTextColour();
    void ALegendItemsToolTipGivesItsLabel();

private:
    // A shown view at the window's chart height, laid out, so that slices have screen positions.
    static void ShowLaidOut(PieChartView& view, int width);
};

void PieChartViewTest::ShowLaidOut(PieChartView& view, int width)
{
    // The height is always 250; only the width varies between tests.
    view.resize(width, 250);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Lets pending layout and resize events run so the chart computes its plot area before the
    // check below.
    QApplication::processEvents();
    QVERIFY(!view.chart()->plotArea().isEmpty());
}

void PieChartViewTest::ShowsOneSlicePerDescriptionInOrder()
{
    // Needs no layout: the series and Slices() are checked without showing the view.
    PieChartView view;
    view.SetSlices(kThreeSlices);

    QPieSeries* series = OnlySeries(view);
    QVERIFY(series);
    const QList<QPieSlice*> slices = series->slices();
    QCOMPARE(slices.size(), 3);
    QCOMPARE(slices[0]->value(), 3.0);
    QCOMPARE(slices[1]->value(), 4.0);
    QCOMPARE(slices[2]->value(), 1.0);
    // Slices() gives back exactly the descriptions passed in, including label text and alpha.
    QCOMPARE(view.Slices(), kThreeSlices);
}

void PieChartViewTest::SlicesTakeColourAlphaIncludedAndShowTheirLabelsInside()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);

    const QList<QPieSlice*> slices = OnlySeries(view)->slices();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const tovrin::PieSlice& description = kThreeSlices[static_cast<std::size_t>(i)];
        // The brush colour keeps the full ARGB value, so the 0x50 alpha of the dimmed slices
        // reaches Qt unchanged.
        QCOMPARE(slices[i]->brush().style(), Qt::SolidPattern);
        QCOMPARE(slices[i]->brush().color().rgba(), description.FillArgb);
        QCOMPARE(slices[i]->label(), QString::fromStdString(description.Label));
        // Qt would clip the text to the slice; the view draws it itself.
        QVERIFY(!slices[i]->isLabelVisible());
    }
    // All three labels fit at 300 px wide.
    std::vector<PieLabel> labels = view.ShownLabels();
    QCOMPARE(labels.size(), std::size_t(3));
    // ShownLabels is in placement order (here Laptop, then Desktop, then Tablet by size), so it is
    // sorted by slice index before comparing with kThreeSlices.
    std::sort(labels.begin(), labels.end(), [](const PieLabel& a, const PieLabel& b) { return a.slice < b.slice; });
    for (const PieLabel& label : labels) {
        QCOMPARE(label.Text(), QString::fromStdString(kThreeSlices[static_cast<std::size_t>(label.slice)].Label));
        QCOMPARE(label.font.pixelSize(), 14);
    }
}

void PieChartViewTest::LabelsAreCentredHalfWayAlongTheirSlices()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);

    const QList<QPieSlice*> slices = OnlySeries(view)->slices();
    const QRect visible = view.viewport()->rect();
    for (const PieLabel& label : view.ShownLabels()) {
        // label.box is in scene coordinates; mapping it into the viewport lets it be compared with
        // PointInSlice.
        const QRectF box = view.mapFromScene(label.box).boundingRect();
        const QPointF halfWay = PointInSlice(view, *slices[label.slice], 0.5);
        // The label's centre lies within 1.5 px of the point half-way along the slice's radius.
        QVERIFY2(QLineF(box.center(), halfWay).length() <= 1.5, qPrintable(label.Text()));
        QVERIFY(QRectF(visible).contains(box));
        // Whole: at least as large as its text at 14 px.
        const QFontMetricsF metrics(label.font);
        for (const QString& line : label.lines)
            QVERIFY(box.width() >= metrics.horizontalAdvance(line));
        // The box must hold every line at full width and all lines stacked at the font's line
        // height.
        QVERIFY(box.height() >= metrics.height() * label.lines.size());
    }
}

void PieChartViewTest::OnlyLabelsThatFitAreDrawnLargestFirst()
{
    PieChartView view;
    const std::vector<tovrin::PieSlice> slices = TwentyManufacturers();
    view.SetSlices(slices);
    // At 280 px, twenty slices leave no room for every label, so only some are expected.
    ShowLaidOut(view, 280);

    const std::vector<PieLabel> labels = view.ShownLabels();
    QVERIFY(labels.size() >= 2);
    // Dell Inc., the largest, comes first.
    QCOMPARE(labels.front().slice, 0);
    // Spans from the view's top down to the legend's top edge, so a label box inside it never
    // reaches into the legend.
    const QRectF aboveLegend(0, 0, view.width(), view.Legend()->geometry().top());
    const QList<QPieSlice*> pieSlices = OnlySeries(view)->slices();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QVERIFY(aboveLegend.contains(InView(view, labels[i].box)));
        // Each label shown here begins with its slice's full name.
        QVERIFY(labels[i].Text().startsWith(QString::fromStdString(slices[std::size_t(labels[i].slice)].Name)));
        for (std::size_t j = 0; j < i; ++j) {
            // Each label is compared only with those placed before it: it must not overlap any of
            // them, and its slice's Qt percentage may not exceed theirs.
            QVERIFY(!labels[i].box.intersects(labels[j].box));
            QVERIFY(pieSlices[labels[j].slice]->percentage() >= pieSlices[labels[i].slice]->percentage());
        }
    }
}

// With a filter on a small slice among twenty, the highlighted slice's label is drawn, in the middle
// of its slice, whatever larger slices' labels it displaces.
void PieChartViewTest::TheHighlightedSliceIsLabelledFirst()
{
    std::vector<tovrin::PieSlice> slices = TwentyManufacturers();
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // Every slice but Acer gets alpha 0x50 while keeping its RGB, the same dimming as in
        // kThreeSlices, so Acer is the only opaque slice. The test expects the view to label that
        // slice first.
        if (i != 7)  // Acer, 1.6%
            slices[i].FillArgb = (slices[i].FillArgb & 0x00FFFFFF) | 0x50000000;
    }
    PieChartView view;
    view.SetSlices(slices);
    ShowLaidOut(view, 280);

    const std::vector<PieLabel> labels = view.ShownLabels();
    QVERIFY(!labels.empty());
    QCOMPARE(labels.front().slice, 7);
    QCOMPARE(labels.front().Text(), QString::fromStdString(slices[7].Label));
    const QPieSlice& acer = *OnlySeries(view)->slices()[7];
    // viewportTransform().mapRect maps the scene box into the viewport, as mapFromScene followed
    // by boundingRect does.
    const QPointF labelCentre = view.viewportTransform().mapRect(labels.front().box).center();
    QVERIFY(QLineF(labelCentre, PointInSlice(view, acer, 0.5)).length() <= 1.5);
    // The others follow by size, none covering a label before it.
    for (std::size_t i = 1; i < labels.size(); ++i) {
        QVERIFY(!labels[i].box.intersects(labels.front().box));
        // Starts from index 2 because labels[0] is the highlighted slice, placed outside size
        // order; from index 1 on, slice values do not increase.
        if (i > 1)
            QVERIFY(slices[std::size_t(labels[i - 1].slice)].Value >= slices[std::size_t(labels[i].slice)].Value);
    }

    // Without the filter the largest slice comes first again.
    view.SetSlices(TwentyManufacturers());
    // The new, all-opaque slices are given time to be laid out before the first label is read.
    QApplication::processEvents();
    QCOMPARE(view.ShownLabels().front().slice, 0);
}

// A name wider than the room at its slice's middle is cut short there; the count and share stay
// whole, and the label stays centred on its slice. So the largest slice has its label at any width.
void PieChartViewTest::ALongNameIsCutShortInTheMiddleOfItsSlice()
{
    // A 41-character name at a 60% share; at these widths its full label does not fit on one line.
    const std::vector<tovrin::PieSlice> slices = {
        {"Microsoft Windows 10 Enterprise LTSC 2019", 3, 0xFF4F81BD,
         "Microsoft Windows 10 Enterprise LTSC 2019: 3 (60.0%)"},
        {"Other", 2, 0xFFC0504D, "Other: 2 (40.0%)"},
    };
    PieChartView view;
    view.SetSlices(slices);
    ShowLaidOut(view, 200);
    // Every width from 200 to 320 px is tried, so no single width can drop the largest slice's
    // label.
    for (int width = 200; width <= 320; ++width) {
        view.resize(width, 250);
        QApplication::processEvents();
        const std::vector<PieLabel> labels = view.ShownLabels();
        QVERIFY2(!labels.empty(), qPrintable(QString::number(width)));
        const PieLabel& label = labels.front();
        QCOMPARE(label.slice, 0);
        // The label is split into two lines: the name with its colon, then the count and share.
        QCOMPARE(label.lines.size(), 2);
        QVERIFY(label.lines[0].endsWith(QChar(0x2026)));
        // chopped(1) removes the ellipsis, so the first line must be a prefix of the name followed
        // by the colon.
        QVERIFY(QStringLiteral("Microsoft Windows 10 Enterprise LTSC 2019:").startsWith(label.lines[0].chopped(1)));
        QCOMPARE(label.lines[1], QStringLiteral("3 (60.0%)"));
        const QRectF box = view.viewportTransform().mapRect(label.box);
        QVERIFY(QLineF(box.center(), PointInSlice(view, *OnlySeries(view)->slices()[0], 0.5)).length() <= 1.5);
        QVERIFY2(QRectF(view.viewport()->rect()).contains(box), qPrintable(QString::number(width)));
    }
}

void PieChartViewTest::LegendShowsTheNamesAtTwelvePixels()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);

    // Qt's one-line legend gives way to the view's own, at the bottom, under the pie.
    QVERIFY(!view.chart()->legend()->isVisible());
    const PieLegend* legend = view.Legend();
    QVERIFY(legend->isVisible());
    // The legend spans the full width at the bottom of the view.
    QCOMPARE(legend->geometry().bottom(), view.rect().bottom());
    QCOMPARE(legend->width(), view.width());
    const QRectF plotArea = view.chart()->plotArea();
    // plotArea is in chart coordinates; it goes through scene coordinates into the viewport, and
    // its bottom must not reach below the legend's top.
    QVERIFY(view.mapFromScene(view.chart()->mapToScene(plotArea.bottomLeft())).y() <= legend->geometry().top());
    QCOMPARE(legend->ShownNames(), (QStringList{"Desktop", "Laptop", "Tablet"}));
    QCOMPARE(legend->font().pixelSize(), 12);
    // At 300 px all three short names fit on one legend line.
    QCOMPARE(legend->Layout().LineCount(), 1);
    for (std::size_t i = 0; i < kThreeSlices.size(); ++i)
        QCOMPARE(legend->Items()[i].colour.rgba(), kThreeSlices[i].FillArgb);
}

void PieChartViewTest::LegendWrapsUnderThePieAndSumsUpTheRest()
{
    PieChartView view;
    const std::vector<tovrin::PieSlice> slices = TwentyManufacturers();
    view.SetSlices(slices);
    // At 280 px the twenty names cannot all fit, so the legend wraps and hides some of them.
    ShowLaidOut(view, 280);

    const PieLegend* legend = view.Legend();
    const PieLegendLayout& layout = legend->Layout();
    QVERIFY(layout.LineCount() > 2);
    // The legend is sized to the layout's height, rounded up to whole pixels.
    QCOMPARE(legend->height(), qCeil(layout.Height()));
    QCOMPARE(legend->geometry().bottom(), view.rect().bottom());
    // The pie keeps a readable size above the legend.
    const QRectF plotArea = view.chart()->plotArea();
    // The pie must keep at least 140 of the 250 px above the wrapped legend.
    QVERIFY2(plotArea.height() >= 140, qPrintable(QString::number(plotArea.height())));
    QVERIFY(view.mapFromScene(view.chart()->mapToScene(plotArea.bottomLeft())).y() <= legend->geometry().top());
    // The first names in slice order, then "+N more" for the rest.
    const QStringList shown = legend->ShownNames();
    QVERIFY(shown.size() >= 10);
    // Every slice is counted once: either shown by name or counted in the "+N more" entry.
    QCOMPARE(shown.size() + layout.HiddenCount(), qsizetype(slices.size()));
    for (qsizetype i = 0; i < shown.size(); ++i)
        QCOMPARE(shown[i], QString::fromStdString(slices[std::size_t(i)].Name));
    for (const PieLegendLayout::Entry& entry : layout.Entries())
        QVERIFY(QRectF(legend->rect()).contains(entry.box));
    if (layout.HiddenCount() > 0)
        QVERIFY(QRectF(legend->rect()).contains(layout.MoreBox()));
}

void PieChartViewTest::NewSlicesReplaceEverything()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    // QPointer turns null once the old series is destroyed, which the check at the end relies on.
    QPointer<QPieSeries> oldSeries = OnlySeries(view);
    view.SetSlices(kTwoOtherSlices);

    QPieSeries* series = OnlySeries(view);
    QVERIFY(series);
    // A new series object is created instead of the old one being refilled.
    QVERIFY(series != oldSeries);
    const QList<QPieSlice*> slices = series->slices();
    QCOMPARE(slices.size(), 2);
    QCOMPARE(slices[0]->label(), QStringLiteral("Windows 11: 5 (83.3%)"));
    QCOMPARE(slices[1]->brush().color().rgba(), 0xFF8064A2u);
    QCOMPARE(LegendNames(view), (QStringList{"Windows 11", "Windows 10"}));
    QCOMPARE(view.Legend()->Items()[1].colour.rgba(), 0xFF8064A2u);
    QCOMPARE(view.Slices(), kTwoOtherSlices);

    // Running the deferred deletions shows that the old series is released with deleteLater rather
    // than left in the chart.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldSeries.isNull());
}

void PieChartViewTest::AnEmptyListShowsAnEmptyChart()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    // Clearing after a non-empty set shows that everything from the first call is removed.
    view.SetSlices({});
    ShowLaidOut(view, 300);

    QVERIFY(view.chart()->series().isEmpty());
    QVERIFY(LegendNames(view).isEmpty());
    // An empty legend is hidden rather than shown blank.
    QVERIFY(!view.Legend()->isVisible());
    QVERIFY(view.ShownLabels().empty());
    QVERIFY(view.Slices().empty());
}

void PieChartViewTest::PressOnASliceReportsItsName_data()
{
    QTest::addColumn<int>("width");
    // 200 px is the narrowest width the tests use; 450 leaves wide margins on each side of the
    // pie.
    QTest::newRow("narrowest") << 200;
    QTest::newRow("wide") << 450;
}

void PieChartViewTest::PressOnASliceReportsItsName()
{
    QFETCH(int, width);
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, width);
    QSignalSpy spy(&view, &PieChartView::SlicePressed);

    // 0.8 of the radius lies away from the label centred at 0.5, so the press lands on the slice
    // itself; label presses are covered in PressOnASliceLabelReportsThatSlice.
    const QPoint inLaptop = PointInSlice(view, *OnlySeries(view)->slices()[1], 0.8);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inLaptop);

    // Reported on the press itself; the release adds nothing.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][0].toString(), QStringLiteral("Laptop"));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, inLaptop);
    // Still one signal after the release: only the press emits.
    QCOMPARE(spy.size(), 1);

    const QPoint inTablet = PointInSlice(view, *OnlySeries(view)->slices()[2], 0.8);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inTablet);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy[1][0].toString(), QStringLiteral("Tablet"));
}

void PieChartViewTest::PressOnASliceLabelReportsThatSlice()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);
    QSignalSpy spy(&view, &PieChartView::SlicePressed);

    // Half-way along the radius is where the label's text is centred.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, PointInSlice(view, *OnlySeries(view)->slices()[0], 0.5));

    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][0].toString(), QStringLiteral("Desktop"));
}

void PieChartViewTest::PressOutsideThePieReportsNothing()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);
    QSignalSpy spy(&view, &PieChartView::SlicePressed);

    // Just beyond the rim of a slice, a corner of the plot area, and the legend beside its items.
    // Nothing takes these presses, so QTest warns that the widget did not accept them.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, PointInSlice(view, *OnlySeries(view)->slices()[0], 1.1));
    // The plot area's top-left corner lies outside the pie's circle; it is mapped from chart to
    // scene to viewport, then nudged 2 px inward.
    const QPointF plotCorner = view.chart()->mapToScene(view.chart()->plotArea().topLeft());
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(plotCorner) + QPoint(2, 2));
    // x = 1 at half the legend's height is left of the first entry's marker.
    QTest::mousePress(view.Legend(), Qt::LeftButton, {}, QPoint(1, view.Legend()->height() / 2));

    QCOMPARE(spy.size(), 0);
}

void PieChartViewTest::PressOnALegendItemReportsItsSlice()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);
    QSignalSpy spy(&view, &PieChartView::SlicePressed);

    // Entries are in slice order here, so entry 2 is Tablet and entry 0 is Desktop.
    const PieLegendLayout::Entry& tablet = view.Legend()->Layout().Entries()[2];
    // A press on an entry's text and one on its colour marker both report the slice.
    QTest::mousePress(view.Legend(), Qt::LeftButton, {}, tablet.textBox.center().toPoint());
    const PieLegendLayout::Entry& desktop = view.Legend()->Layout().Entries()[0];
    QTest::mousePress(view.Legend(), Qt::LeftButton, {}, desktop.marker.center().toPoint());

    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy[0][0].toString(), QStringLiteral("Tablet"));
    QCOMPARE(spy[1][0].toString(), QStringLiteral("Desktop"));
}

void PieChartViewTest::SlicesCanBeReplacedFromThePressHandler()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);
    // The window answers a press by filtering, which redraws the charts.
    connect(&view, &PieChartView::SlicePressed, &view, [&view] { view.SetSlices(kTwoOtherSlices); });

    const QPoint inDesktop = PointInSlice(view, *OnlySeries(view)->slices()[0], 0.8);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inDesktop);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, inDesktop);
    // Destroys the replaced series after the press and release, so any use of it after deletion
    // would show up here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(view.Slices(), kTwoOtherSlices);
    QCOMPARE(OnlySeries(view)->count(), 2);

    // And from a press on the legend, whose items the handler replaces.
    const QPoint onLegendItem = view.Legend()->Layout().Entries()[1].box.center().toPoint();
    QTest::mousePress(view.Legend(), Qt::LeftButton, {}, onLegendItem);
    QCOMPARE(LegendNames(view), (QStringList{"Windows 11", "Windows 10"}));
}

void PieChartViewTest::DrawsEachSliceInItsColour()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);

    // The grab covers the whole view; slice points are converted to view coordinates with
    // GrabPointInSlice.
    const QImage image = view.grab().toImage();
    // The translucent fills are drawn over the palette's Window colour, so the expected pixel is
    // the fill blended over it.
    const QRgb background = view.palette().color(QPalette::Window).rgb();
    const QList<QPieSlice*> slices = OnlySeries(view)->slices();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        // Near the rim, away from the label in the middle of the slice.
        const QRgb drawn = image.pixel(GrabPointInSlice(view, *slices[i], 0.85));
        const QRgb expected = Blend(kThreeSlices[static_cast<std::size_t>(i)].FillArgb, background);
        // A tolerance of 2 per channel allows for rounding in the blend and in antialiasing.
        QVERIFY2(SameColourWithin(drawn, expected, 2),
                 qPrintable(QColor(drawn).name() + QStringLiteral(" instead of ") + QColor(expected).name()));
    }
}

void PieChartViewTest::DrawsEachLegendSquareInItsSlicesColour()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);

    const QImage image = view.grab().toImage();
    const QRgb background = view.palette().color(QPalette::Window).rgb();
    for (const PieLegendLayout::Entry& entry : view.Legend()->Layout().Entries()) {
        // The marker's centre is converted from legend coordinates to view coordinates to read it
        // from the grab.
        const QPoint centre = InView(view, *view.Legend(), entry.marker).center().toPoint();
        // entry.item indexes the slice descriptions, so each marker is checked against its own
        // slice's blended fill.
        const QRgb expected = Blend(kThreeSlices[static_cast<std::size_t>(entry.item)].FillArgb, background);
        QVERIFY2(SameColourWithin(image.pixel(centre), expected, 2), qPrintable(entry.text));
    }
}

void PieChartViewTest::TextsTakeThePaletteTextColour()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    QPalette dark = view.palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    // The palette is set before showing, with white text on a black window.
    view.setPalette(dark);
    ShowLaidOut(view, 300);
    // New slices are set after the dark palette is in place, so their labels are built while the
    // view already shows it.
    view.SetSlices(kTwoOtherSlices);
    QApplication::processEvents();

    // No slice colour is near white or near black: white is the text, black its outline.
    const QImage image = view.grab().toImage();
    const std::vector<PieLabel> labels = view.ShownLabels();
    QCOMPARE(labels.size(), std::size_t(2));
    for (const PieLabel& label : labels) {
        const QRect box = InView(view, label.box).toAlignedRect();
        // Both the white text and its black outline must appear inside each label box: more than
        // 20 pixels of each.
        QVERIFY2(CountPixels(image, box, NearlyWhite) > 20, qPrintable(label.Text()));
        QVERIFY2(CountPixels(image, box, NearlyBlack) > 20, qPrintable(label.Text()));
    }
    for (const PieLegendLayout::Entry& entry : view.Legend()->Layout().Entries()) {
        const QRect text = InView(view, *view.Legend(), entry.textBox).toAlignedRect();
        // Legend text is checked only for white; nothing here checks the legend for an outline.
        QVERIFY2(CountPixels(image, text, NearlyWhite) > 10, qPrintable(entry.text));
    }
}

void PieChartViewTest::ALegendItemsToolTipGivesItsLabel()
{
    PieChartView view;
    view.SetSlices(kThreeSlices);
    ShowLaidOut(view, 300);

    PieLegend* legend = view.Legend();
    const QPoint onLaptop = legend->Layout().Entries()[1].box.center().toPoint();
    // Sends the tooltip help event straight to the legend at the centre of the Laptop entry, with
    // no hovering needed.
    QHelpEvent help(QEvent::ToolTip, onLaptop, legend->mapToGlobal(onLaptop));
    QApplication::sendEvent(legend, &help);

    // The tooltip gives the slice's full label, count and share included, not just the name shown
    // in the legend.
    QCOMPARE(QToolTip::text(), QStringLiteral("Laptop: 4 (50.0%)"));
    // Hides the tooltip so it does not stay open after the test.
    QToolTip::hideText();
}

// Runs every private slot as a test function, feeding each _data slot's rows to its namesake.
QTEST_MAIN(PieChartViewTest)
#include "PieChartViewTest.moc"
