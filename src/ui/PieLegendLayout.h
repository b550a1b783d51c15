#pragma once

#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringList>

// Where a pie legend's items go: "■ Name" entries left to right, wrapping onto further lines, each
// line centred. When the names need more lines than allowed, the last line ends with "+N more"
// for the N items left out. A name wider than the whole width is elided.
class PieLegendLayout {
public:
    struct Entry {
        qsizetype item = 0;  // index into the names laid out
        QString text;        // the name as shown, elided when too long
        QRectF marker;       // the coloured square
        QRectF textBox;
        QRectF box;          // marker and text: the part that answers the pointer
    };

    PieLegendLayout(const QFont& font, qreal width);

    // Lays out the names in at most maxLines lines (at least one).
    void LayOut(const QStringList& names, int maxLines);

    const std::vector<Entry>& Entries() const { return entries_; }
    // How many items the "+N more" entry stands for; 0 when all are shown.
    qsizetype HiddenCount() const { return hiddenCount_; }
    QString MoreText() const;
    QRectF MoreBox() const { return moreBox_; }
    int LineCount() const { return lineCount_; }
    qreal Height() const { return lineCount_ * LineHeight(); }
    qreal LineHeight() const;

    static QString MoreText(qsizetype hidden);

private:
    struct Line {
        std::vector<qsizetype> items;
        qreal width = 0;
    };

    std::vector<Line> WrapAll(const std::vector<qreal>& widths) const;
    Line LastLineWithMore(const std::vector<qreal>& widths, qsizetype first) const;
    qreal Widened(qreal lineWidth, qreal itemWidth) const;
    qreal ItemWidth(const QString& shown) const;
    QString Shown(const QString& name) const;
    void Place(const std::vector<Line>& lines, const QStringList& names);

    QFont font_;
    QFontMetricsF metrics_;
    qreal width_;
    std::vector<Entry> entries_;
    qsizetype hiddenCount_ = 0;
    QRectF moreBox_;
    int lineCount_ = 0;
};
