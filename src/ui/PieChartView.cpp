#include "ui/PieChartView.h"

#include <cstddef>
#include <string>

#include <QChart>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

namespace {

constexpr int kLegendTextPixelSize = 12;
// Qt's default (0.7 of the plot area) leaves a 250 px chart a small pie whose slices clip their
// labels early; nearly the whole plot area keeps a thin rim free for the antialiased edge.
constexpr qreal kPieSize = 0.95;

QFont FontWithPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

QString ToQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

PieChartView::PieChartView(QWidget* parent)
    : QChartView(parent)
{
    SetUpChart();
}

void PieChartView::SetTag(const QString& tag)
{
    tag_ = tag;
}

QString PieChartView::Tag() const
{
    return tag_;
}

void PieChartView::SetSlices(const std::vector<tovrin::PieSlice>& slices)
{
    RemoveSeries();
    slices_ = slices;
    if (slices_.empty())
        return;
    series_ = new QPieSeries();
    series_->setPieSize(kPieSize);
    for (const tovrin::PieSlice& description : slices_)
        series_->append(MakeSlice(description));
    // A click is reported by the window on the press, like a pointer-down; clicked() would only
    // come with the release.
    connect(series_, &QPieSeries::pressed, this, &PieChartView::OnSlicePressed);
    chart()->addSeries(series_);
    ShowNamesInLegend();
}

const std::vector<tovrin::PieSlice>& PieChartView::Slices() const
{
    return slices_;
}

void PieChartView::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowTextColour();
}

void PieChartView::SetUpChart()
{
    QChart* pieChart = chart();
    // The window refreshes the charts often; every update must show at once.
    pieChart->setAnimationOptions(QChart::NoAnimation);
    // The window shows the title above the view and its own background behind it.
    pieChart->setTitle(QString());
    pieChart->setBackgroundVisible(false);
    // At 250 px high every pixel of margin is taken from the pie.
    pieChart->setMargins(QMargins(0, 0, 0, 0));
    pieChart->layout()->setContentsMargins(0, 0, 0, 0);

    QLegend* legend = pieChart->legend();
    legend->setAlignment(Qt::AlignBottom);
    legend->setFont(FontWithPixelSize(legend->font(), kLegendTextPixelSize));
    // Names that do not fit are elided; the tooltip shows them whole.
    legend->setShowToolTips(true);
    FollowTextColour();

    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    // Let the window's background show through the pie's surroundings.
    viewport()->setAutoFillBackground(false);
    // Narrower, the pie and its legend have no room left for their texts.
    setMinimumWidth(200);
}

// The chart's own theme writes dark text, made for its own light background; ours is the window's,
// dark in the dark variant, so the texts take the palette's text colour like the rest of the window.
void PieChartView::FollowTextColour()
{
    const QColor text = palette().color(QPalette::WindowText);
    chart()->legend()->setLabelColor(text);
    if (series_) {
        for (QPieSlice* slice : series_->slices())
            slice->setLabelColor(text);
    }
}

void PieChartView::RemoveSeries()
{
    if (!series_)
        return;
    disconnect(series_, nullptr, this, nullptr);
    // Removing the series drops its slices and legend markers from the chart at once. The objects
    // go later: the window may set new slices from within SlicePressed, while Qt Charts is still
    // handling the press on one of the old slices.
    chart()->removeSeries(series_);
    series_->setParent(this);
    series_->deleteLater();
    series_ = nullptr;
}

QPieSlice* PieChartView::MakeSlice(const tovrin::PieSlice& description) const
{
    auto* slice = new QPieSlice(ToQString(description.Label), description.Value);
    // QColor::fromRgba keeps the alpha byte: slices outside the chart's filter are drawn dimmed.
    slice->setBrush(QColor::fromRgba(description.FillArgb));
    slice->setLabelVisible(true);
    // The only position the core asks for (Middle): centred inside the slice, half-way along its
    // arc. Horizontal text reads upright in every slice; the normal and tangential variants rotate
    // it (the normal one upside down on the left half), and Qt clips inside labels to their slice
    // in every variant.
    slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
    slice->setLabelFont(FontWithPixelSize(slice->labelFont(), description.LabelSize));
    slice->setLabelColor(palette().color(QPalette::WindowText));
    return slice;
}

void PieChartView::ShowNamesInLegend()
{
    // A pie legend marker shows its slice's label by default; ours show the slice names. The
    // markers exist only once the series is in the chart.
    const QList<QLegendMarker*> markers = chart()->legend()->markers(series_);
    for (qsizetype i = 0; i < markers.size(); ++i)
        markers[i]->setLabel(ToQString(slices_[static_cast<std::size_t>(i)].Name));
}

void PieChartView::OnSlicePressed(QPieSlice* slice)
{
    // The series' slices are in the order of the descriptions.
    const qsizetype index = series_->slices().indexOf(slice);
    if (index < 0)
        return;
    emit SlicePressed(tag_, ToQString(slices_[static_cast<std::size_t>(index)].Name));
}
