#pragma once

#include <vector>

#include <QChartView>
#include <QString>

#include "analysis/PieSlice.h"

class QPieSeries;
class QPieSlice;

// One of the window's four pie charts: draws the slice descriptions the core makes and reports a
// press on a slice with the chart's tag and the slice's name. Everything about colours, dimming
// and label texts is decided by the core; this view only turns the descriptions into Qt Charts
// slices.
class PieChartView : public QChartView {
    Q_OBJECT

public:
    explicit PieChartView(QWidget* parent = nullptr);

    // The chart's category key ("Manufacturer", "Chassis", "Os" or "OsVersion"), passed back with
    // every press so that one handler can serve all four charts.
    void SetTag(const QString& tag);
    QString Tag() const;

    // Replaces everything shown by one series holding one slice per description, in order.
    void SetSlices(const std::vector<tovrin::PieSlice>& slices);
    const std::vector<tovrin::PieSlice>& Slices() const;

signals:
    // A mouse button went down on a slice (the press, not the later click on release).
    void SlicePressed(const QString& tag, const QString& sliceName);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetUpChart();
    void FollowTextColour();
    void RemoveSeries();
    QPieSlice* MakeSlice(const tovrin::PieSlice& description) const;
    void ShowNamesInLegend();
    void OnSlicePressed(QPieSlice* slice);

    QString tag_;
    std::vector<tovrin::PieSlice> slices_;
    QPieSeries* series_ = nullptr;
};
