/*
 * Lays out legend entries in stages. LayOut measures each name as it will be shown (elided to the
 * width), WrapAll fills lines greedily left to right, and when there are more lines than allowed,
 * LastLineWithMore rebuilds the last allowed line to leave room for "+N more". Place then turns
 * the lines into marker, text and hit boxes, centring each line in the width. hiddenCount_ must be
 * set before Place runs, since Place reads it to position the "+N more" box.
 */
#include "ui/PieLegendLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kMarkerSize = 10;
constexpr qreal kMarkerGap = 4;
constexpr qreal kItemGap = 10;
constexpr qreal kLineGap = 2;

}  // namespace

PieLegendLayout::PieLegendLayout(const QFont& font, qreal width)
    : font_(font)
    , metrics_(font)
    , width_(width)
{
}

void PieLegendLayout::LayOut(const QStringList& names, int maxLines)
{
    std::vector<qreal> widths;
    for (const QString& name : names)
        widths.push_back(ItemWidth(Shown(name)));
    std::vector<Line> lines = WrapAll(widths);
    // Zero or a negative maxLines is treated as one line.
    const auto allowed = static_cast<std::size_t>(std::max(maxLines, 1));
    hiddenCount_ = 0;
    if (lines.size() > allowed) {
        // The last allowed line is rebuilt from its own first item, and every line after it is
        // dropped.
        const qsizetype first = lines[allowed - 1].items.front();
        lines.resize(allowed - 1);
        lines.push_back(LastLineWithMore(widths, first));
        const Line& last = lines.back();
        // For example, with 12 names and the rebuilt line holding items 7 and 8, 12 − 9 = 3 are
        // hidden. When no item fits beside the text, everything from `first` on is hidden.
        hiddenCount_ = names.size() - (last.items.empty() ? first : last.items.back() + 1);
    }
    Place(lines, names);
}

QString PieLegendLayout::MoreText() const
{
    return MoreText(hiddenCount_);
}

qreal PieLegendLayout::LineHeight() const
{
    return std::ceil(metrics_.height()) + kLineGap;
}

QString PieLegendLayout::MoreText(qsizetype hidden)
{
    return QStringLiteral("+%1 more").arg(hidden);
}

std::vector<PieLegendLayout::Line> PieLegendLayout::WrapAll(const std::vector<qreal>& widths) const
{
    std::vector<Line> lines;
    for (qsizetype i = 0; i < static_cast<qsizetype>(widths.size()); ++i) {
        const qreal width = widths[static_cast<std::size_t>(i)];
        // A line that already has items starts a new one when the next item would overflow it. An
        // item wider than the width still takes a line of its own.
        if (lines.empty() || (!lines.back().items.empty() && Widened(lines.back().width, width) > width_))
            lines.emplace_back();
        lines.back().width = Widened(lines.back().width, width);
        lines.back().items.push_back(i);
    }
    return lines;
}

// The last allowed line: items from `first` on while they still leave room for "+N more" behind
// them, N counting the items after them.
PieLegendLayout::Line PieLegendLayout::LastLineWithMore(const std::vector<qreal>& widths, qsizetype first) const
{
    const auto count = static_cast<qsizetype>(widths.size());
    Line line;
    for (qsizetype i = first; i < count; ++i) {
        const qreal widened = Widened(line.width, widths[static_cast<std::size_t>(i)]);
        // N counts only the items after i, since those would be hidden if the line stopped there.
        const qreal more = metrics_.horizontalAdvance(MoreText(count - i - 1));
        if (Widened(widened, more) > width_)
            break;
        line.width = widened;
        line.items.push_back(i);
    }
    // The line's width ends up including the "+N more" text for the items not taken, so Place
    // centres items and text together.
    line.width = Widened(line.width, metrics_.horizontalAdvance(MoreText(count - first - qsizetype(line.items.size()))));
    return line;
}

qreal PieLegendLayout::Widened(qreal lineWidth, qreal itemWidth) const
{
    // A width of 0 marks an empty line, so the first item adds no gap: items of 40 and 50 give 40
    // + 10 + 50 = 100.
    return lineWidth == 0 ? itemWidth : lineWidth + kItemGap + itemWidth;
}

qreal PieLegendLayout::ItemWidth(const QString& shown) const
{
    return kMarkerSize + kMarkerGap + metrics_.horizontalAdvance(shown);
}

QString PieLegendLayout::Shown(const QString& name) const
{
    // The name gets the width left after marker and gap, never below zero.
    return metrics_.elidedText(name, Qt::ElideRight, std::max<qreal>(width_ - kMarkerSize - kMarkerGap, 0));
}

void PieLegendLayout::Place(const std::vector<Line>& lines, const QStringList& names)
{
    entries_.clear();
    moreBox_ = QRectF();
    lineCount_ = static_cast<int>(lines.size());
    const qreal lineHeight = LineHeight();
    const qreal textHeight = std::ceil(metrics_.height());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const qreal top = static_cast<qreal>(l) * lineHeight;
        // A line wider than the layout is not centred but starts at 0.
        qreal x = std::max<qreal>((width_ - lines[l].width) / 2, 0);
        for (qsizetype item : lines[l].items) {
            Entry entry;
            entry.item = item;
            entry.text = Shown(names[item]);
            // The marker is centred vertically on the text height.
            entry.marker = QRectF(x, top + (textHeight - kMarkerSize) / 2, kMarkerSize, kMarkerSize);
            entry.textBox = QRectF(x + kMarkerSize + kMarkerGap, top, metrics_.horizontalAdvance(entry.text), textHeight);
            entry.box = QRectF(x, top, ItemWidth(entry.text), textHeight);
            // After the last item of a line, x is where "+N more" goes.
            x = entry.box.right() + kItemGap;
            entries_.push_back(entry);
        }
        if (l + 1 == lines.size() && hiddenCount_ > 0)
            moreBox_ = QRectF(x, top, metrics_.horizontalAdvance(MoreText()), textHeight);
    }
}
