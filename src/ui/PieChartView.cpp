#include "ui/PieChartView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include <QChart>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QHelpEvent>
#include <QLegend>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolTip>

#include "ui/PieLabelPlacer.h"
#include "ui/PieLegend.h"

namespace {

constexpr int kLegendTextPixelSize = 12;
// Qt's default (0.7 of the plot area) leaves a 250 px chart a small pie; nearly the whole plot
// area keeps a thin rim free for the antialiased edge.
constexpr qreal kPieSize = 0.95;
// The legend takes lines only while the pie above keeps at least this height; the rest of the
// names go into its "+N more".
constexpr int kMinPieHeight = 140;
constexpr int kLegendGap = 4;
// The outline in the background colour that keeps a label readable over any slice colour, and
// the room it takes around the text.
constexpr qreal kHaloPenWidth = 3;
constexpr qreal kHaloMargin = 2;

QFont FontWithPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

QString ToQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The core's labels start with the name ("Desktop: 3 (37.5%)"); one that does not gets the name
// above it.
QString ToolTip(const tovrin::PieSlice& description)
{
    const QString name = ToQString(description.Name);
    const QString label = ToQString(description.Label);
    return label.startsWith(name) ? label : name + QLatin1Char('\n') + label;
}

// The core dims every slice but the one of the chart's filter (alpha below 0xFF); so in a chart with
// dimmed slices the opaque one is the highlighted slice, and without a filter none is.
bool IsDimmed(const tovrin::PieSlice& slice)
{
    return qAlpha(slice.FillArgb) < 0xFF;
}

}  // namespace

PieChartView::PieChartView(QWidget* parent)
    : QChartView(parent)
{
    SetUpChart();
    SetUpLegend();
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
    ForgetLabels();
    RemoveSeries();
    slices_ = slices;
    ShowLegendItems();
    if (slices_.empty())
        return;
    series_ = new QPieSeries();
    series_->setPieSize(kPieSize);
    for (const tovrin::PieSlice& description : slices_)
        series_->append(MakeSlice(description));
    // A click is reported by the window on the press, like a pointer-down; clicked() would only
    // come with the release.
    connect(series_, &QPieSeries::pressed, this, &PieChartView::OnSlicePressed);
    connect(series_, &QPieSeries::hovered, this, &PieChartView::OnSliceHovered);
    chart()->addSeries(series_);
}

const std::vector<tovrin::PieSlice>& PieChartView::Slices() const
{
    return slices_;
}

std::vector<PieLabel> PieChartView::ShownLabels() const
{
    if (!series_)
        return {};
    const QRectF plotArea = chart()->plotArea();
    const qreal radius = std::min(plotArea.width(), plotArea.height()) / 2 * series_->pieSize();
    const QRectF bounds = LabelBounds();
    const PieLabelPlacer placer(chart()->mapToScene(plotArea.center()), radius, bounds);
    const bool filtered = std::any_of(slices_.begin(), slices_.end(),
                                      [](const tovrin::PieSlice& slice) { return IsDimmed(slice); });
    std::vector<PieLabelPlacer::Candidate> candidates;
    for (qsizetype i = 0; i < series_->count(); ++i)
        candidates.push_back(LabelCandidate(i, placer, bounds, filtered));
    return placer.Place(std::move(candidates));
}

// The label of slice `index` as the placer weighs it. With a filter on the chart, its slice is the
// highlighted one.
PieLabelPlacer::Candidate PieChartView::LabelCandidate(qsizetype index, const PieLabelPlacer& placer,
                                                       const QRectF& bounds, bool filtered) const
{
    const QPieSlice& slice = *series_->slices()[index];
    const qreal midAngle = slice.startAngle() + slice.angleSpan() / 2;
    const QPointF anchor = placer.Anchor(midAngle);
    // A label centred at its anchor has twice the distance to the nearer side to spread over.
    const qreal room = 2 * std::min(anchor.x() - bounds.left(), bounds.right() - anchor.x());
    const bool highlighted = filtered && !IsDimmed(slices_[static_cast<std::size_t>(index)]);
    return {LabelShapes(index, room), midAngle, slice.percentage(), highlighted};
}

PieLegend* PieChartView::Legend() const
{
    return legend_;
}

void PieChartView::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    // The labels are painted in the palette's colours; the legend, a child, follows by itself.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        ForgetLabels();
        viewport()->update();
    }
}

void PieChartView::resizeEvent(QResizeEvent* event)
{
    ForgetLabels();
    PlaceLegend();
    QChartView::resizeEvent(event);
}

// The pie's slices are Qt Charts' own items, without tooltips of their own; the one under the
// pointer is known from the series' hover signal.
bool PieChartView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && hoveredSlice_ >= 0) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), ToolTip(slices_[static_cast<std::size_t>(hoveredSlice_)]), viewport());
        return true;
    }
    return QChartView::viewportEvent(event);
}

void PieChartView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    DrawLabels(*painter);
}

void PieChartView::DrawLabels(QPainter& painter) const
{
    if (!labelLayer_) {
        // Drawn once into a layer at whole pixels, so that the glyphs fall where they would fall
        // on the view.
        QRectF area;
        const std::vector<PieLabel> labels = ShownLabels();
        for (const PieLabel& label : labels)
            area |= label.box.adjusted(-kHaloPenWidth, -kHaloPenWidth, kHaloPenWidth, kHaloPenWidth);
        const QPointF origin(std::floor(area.left()), std::floor(area.top()));
        const qreal ratio = painter.device()->devicePixelRatioF();
        const QSize size(static_cast<int>(std::ceil((area.right() - origin.x()) * ratio)),
                         static_cast<int>(std::ceil((area.bottom() - origin.y()) * ratio)));
        QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter layer(&image);
        layer.setRenderHint(QPainter::Antialiasing);
        layer.translate(-origin);
        for (const PieLabel& label : labels)
            DrawLabel(layer, label);
        labelLayer_ = LabelLayer{std::move(image), origin};
    }
    painter.drawImage(labelLayer_->origin, labelLayer_->image);
}

void PieChartView::ForgetLabels()
{
    labelLayer_.reset();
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
    pieChart->legend()->hide();

    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    // Let the window's background show through the pie's surroundings.
    viewport()->setAutoFillBackground(false);
    // A label reaches past its slice, over parts of the scene that did not change; only a full
    // repaint takes the old labels away (cheap at this size).
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Narrower, the pie and its legend have no room left for their texts.
    setMinimumWidth(200);
}

void PieChartView::SetUpLegend()
{
    legend_ = new PieLegend(this);
    legend_->setFont(FontWithPixelSize(font(), kLegendTextPixelSize));
    legend_->raise();
    connect(legend_, &PieLegend::ItemPressed, this, &PieChartView::PressSlice);
}

void PieChartView::RemoveSeries()
{
    hoveredSlice_ = -1;
    if (!series_)
        return;
    disconnect(series_, nullptr, this, nullptr);
    // Removing the series drops its slices from the chart at once. The objects go later: the
    // window may set new slices from within SlicePressed, while Qt Charts is still handling the
    // press on one of the old slices.
    chart()->removeSeries(series_);
    series_->setParent(this);
    series_->deleteLater();
    series_ = nullptr;
}

QPieSlice* PieChartView::MakeSlice(const tovrin::PieSlice& description) const
{
    // The slice keeps its label text (it names the slice to whoever inspects the series), but Qt
    // does not draw it: drawForeground does, unclipped.
    auto* slice = new QPieSlice(ToQString(description.Label), description.Value);
    // QColor::fromRgba keeps the alpha byte: slices outside the chart's filter are drawn dimmed.
    slice->setBrush(QColor::fromRgba(description.FillArgb));
    slice->setLabelVisible(false);
    return slice;
}

void PieChartView::ShowLegendItems()
{
    std::vector<PieLegend::Item> items;
    for (const tovrin::PieSlice& description : slices_)
        items.push_back({ToQString(description.Name), QColor::fromRgba(description.FillArgb), ToolTip(description)});
    legend_->SetItems(std::move(items));
    PlaceLegend();
}

// The legend takes the bottom lines its names need, the pie the rest above it.
void PieChartView::PlaceLegend()
{
    const int legendHeight = legend_->HeightFor(width(), height() - kMinPieHeight - kLegendGap);
    legend_->setGeometry(0, height() - legendHeight, width(), legendHeight);
    legend_->setVisible(legendHeight > 0);
    chart()->setMargins(QMargins(0, 0, 0, legendHeight > 0 ? legendHeight + kLegendGap : 0));
}

// The view above the legend.
QRectF PieChartView::LabelBounds() const
{
    QRectF area(QPointF(), chart()->size());
    area.setBottom(area.bottom() - chart()->margins().bottom());
    return chart()->mapRectToScene(area);
}

// The label of slice `index` cut after the name ("Desktop:" above "3 (37.5%)"), the name cut short
// with "…" where it is wider than the room at the slice's middle; then, as a fallback, on one line
// as it is. At the window's size a one-line label is as wide as the pie and would take its
// neighbours' places.
std::vector<PieLabel> PieChartView::LabelShapes(qsizetype index, qreal room) const
{
    const QString text = ToQString(slices_[static_cast<std::size_t>(index)].Label);
    const QFontMetricsF metrics(LabelFont(slices_[static_cast<std::size_t>(index)]));
    std::vector<PieLabel> shapes;
    const qsizetype cut = text.lastIndexOf(QStringLiteral(": "));
    if (cut > 0) {
        const QString name = metrics.elidedText(text.left(cut + 1), Qt::ElideRight, room - 2 * kHaloMargin);
        shapes.push_back(Shape(index, {name, text.mid(cut + 2)}));
    }
    shapes.push_back(Shape(index, {text}));
    return shapes;
}

// The lines with a box sized for them and their halo.
PieLabel PieChartView::Shape(qsizetype index, const QStringList& lines) const
{
    PieLabel label;
    label.slice = index;
    label.font = LabelFont(slices_[static_cast<std::size_t>(index)]);
    label.lines = lines;
    const QFontMetricsF metrics(label.font);
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    label.box = QRectF(0, 0, width + 2 * kHaloMargin, metrics.height() * lines.size() + 2 * kHaloMargin);
    return label;
}

QFont PieChartView::LabelFont(const tovrin::PieSlice& description) const
{
    return FontWithPixelSize(font(), description.LabelSize);
}

// The text in the palette's text colour (light or dark with the window), outlined in its
// background colour so that it reads over any slice and over the slice edges it crosses.
void PieChartView::DrawLabel(QPainter& painter, const PieLabel& label) const
{
    const QFontMetricsF metrics(label.font);
    QPainterPath text;
    qreal baseline = label.box.top() + kHaloMargin + metrics.ascent();
    for (const QString& line : label.lines) {
        const qreal left = label.box.center().x() - metrics.horizontalAdvance(line) / 2;
        text.addText(QPointF(left, baseline), label.font, line);
        baseline += metrics.height();
    }
    painter.strokePath(text, QPen(palette().color(QPalette::Window), kHaloPenWidth, Qt::SolidLine, Qt::RoundCap,
                                  Qt::RoundJoin));
    painter.fillPath(text, palette().color(QPalette::WindowText));
}

void PieChartView::OnSlicePressed(QPieSlice* slice)
{
    // The series' slices are in the order of the descriptions.
    PressSlice(series_->slices().indexOf(slice));
}

void PieChartView::OnSliceHovered(QPieSlice* slice, bool entered)
{
    hoveredSlice_ = entered ? series_->slices().indexOf(slice) : -1;
}

void PieChartView::PressSlice(qsizetype index)
{
    if (index < 0 || index >= static_cast<qsizetype>(slices_.size()))
        return;
    emit SlicePressed(ToQString(slices_[static_cast<std::size_t>(index)].Name));
}
