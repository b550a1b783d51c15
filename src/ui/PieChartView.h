#pragma once

#include <optional>
#include <vector>

#include <QChartView>
#include <QImage>
#include <QString>

#include "analysis/charts/PieSlice.h"
#include "ui/PieLabel.h"
#include "ui/PieLabelPlacer.h"

class PieLegend;
class QPieSeries;
class QPieSlice;

// One of the window's four pie charts: draws the slice descriptions the core makes and reports a
// press on a slice with the slice's name. Everything about colours, dimming and label texts is
// decided by the core; this view turns the descriptions into Qt Charts slices, draws their labels
// over the pie itself and lists their names in a legend under it.
//
// Qt Charts would clip an inside label to its slice's shape, leaving fragments of text in all but
// the largest slices, and its legend keeps every marker on one line, squeezing twenty names to
// nothing at the window's 280 px. So Qt's labels and legend stay hidden: the labels are painted
// whole on top of the chart, each in the middle of its slice, the highlighted slice's first (a
// label that would cover one painted before it is left out, see PieLabelPlacer), and a PieLegend
// wraps the names onto as many lines as leave the pie a readable size.
class PieChartView : public QChartView {
    Q_OBJECT

public:
    explicit PieChartView(QWidget* parent = nullptr);

    // The chart's category key as text ("Manufacturer", "Chassis", "Os" or "OsVersion"), as the
    // window names the chart.
    void SetTag(const QString& tag);
    QString Tag() const;

    // Replaces everything shown by one series holding one slice per description, in order.
    void SetSlices(const std::vector<tovrin::PieSlice>& slices);
    const std::vector<tovrin::PieSlice>& Slices() const;

    // The slice labels drawn over the pie at the current size, in order of priority (the
    // highlighted slice, then larger slices, then slice order), their boxes in scene coordinates.
    std::vector<PieLabel> ShownLabels() const;
    PieLegend* Legend() const;

signals:
    // A mouse button went down on a slice, or on its legend item (the press, not the later click
    // on release).
    void SlicePressed(const QString& sliceName);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void SetUpChart();
    void SetUpLegend();
    void RemoveSeries();
    QPieSlice* MakeSlice(const tovrin::PieSlice& description) const;
    void ShowLegendItems();
    void PlaceLegend();
    QRectF LabelBounds() const;
    PieLabelPlacer::Candidate LabelCandidate(qsizetype index, const PieLabelPlacer& placer, const QRectF& bounds,
                                             bool filtered) const;
    std::vector<PieLabel> LabelShapes(qsizetype index, qreal room) const;
    PieLabel Shape(qsizetype index, const QStringList& lines) const;
    QFont LabelFont(const tovrin::PieSlice& description) const;
    void DrawLabel(QPainter& painter, const PieLabel& label) const;
    void DrawLabels(QPainter& painter) const;
    void ForgetLabels();
    void OnSlicePressed(QPieSlice* slice);
    void OnSliceHovered(QPieSlice* slice, bool entered);
    void PressSlice(qsizetype index);

    QString tag_;
    std::vector<tovrin::PieSlice> slices_;
    QPieSeries* series_ = nullptr;
    PieLegend* legend_ = nullptr;
    qsizetype hoveredSlice_ = -1;
    // The labels as last drawn, kept until something they depend on changes (the slices, the size,
    // the palette, the font): outlining the glyphs for their halos is the costliest part of a
    // repaint, and one refresh repaints the charts several times.
    struct LabelLayer {
        QImage image;
        QPointF origin;
    };
    mutable std::optional<LabelLayer> labelLayer_;
};
