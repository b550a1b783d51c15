/*
 * Tests a legend layout that places entries, each a marker square with a name beside it, in
 * reading order on lines of a fixed width. Each test builds a PieLegendLayout from a 12-pixel font
 * and a width, calls LayOut with the names and a line limit, and then reads Entries, LineCount,
 * Height, HiddenCount and the "more" text and box. The cases cover short names centred on one
 * line, wrapping within the width, names past the last allowed line summed up as "+N more",
 * eliding a name wider than a line, and a limit of zero.
 */
#include <QFont>
#include <QFontMetricsF>
#include <QTest>

#include "ui/PieLegendLayout.h"

namespace {

// As the window's manufacturer chart gets them from 3,000 logs, in slice order.
const QStringList kTwentyNames = {
    "Dell Inc.", "HP", "LENOVO", "Hewlett-Packard", "Microsoft Corporation", "VMware, Inc.",
    "ASUSTeK COMPUTER INC.", "Acer", "FUJITSU", "Dell Inc. ", "Apple Inc.", "Gigabyte Technology Co., Ltd.",
    "MSI", "Samsung Electronics", "TOSHIBA", "innotek GmbH", "QEMU", "Panasonic", "Sony", "Xen",
};

// Sizes the font in pixels rather than points, so text widths, and so where lines wrap, do not
// depend on the screen's resolution.
QFont TwelvePixels()
{
    QFont font;
    font.setPixelSize(12);
    return font;
}

// Entries one after the other: left to right on a line, each further line lower.
bool InReadingOrder(const QRectF& earlier, const QRectF& later)
{
    // Holds if the later box sits strictly lower, or on the same top with its left edge strictly
    // past the earlier box's right edge; boxes that touch or overlap on one line fail.
    return later.top() > earlier.top() || (later.top() == earlier.top() && later.left() > earlier.right());
}

}  // namespace

class PieLegendLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void ShortNamesShareOneCentredLine()
    {
        PieLegendLayout layout(TwelvePixels(), 280);
        // With a limit of five lines, three short names still take only one line at 280 pixels.
        layout.LayOut({"Desktop", "Laptop", "Tablet"}, 5);

        QCOMPARE(layout.LineCount(), 1);
        QCOMPARE(layout.Height(), layout.LineHeight());
        QCOMPARE(layout.HiddenCount(), 0);
        const std::vector<PieLegendLayout::Entry>& entries = layout.Entries();
        QCOMPARE(entries.size(), std::size_t(3));
        QCOMPARE(entries[1].text, QStringLiteral("Laptop"));
        // Centring is checked by comparing the empty space left of the first entry with the space
        // right of the last, allowing one pixel for rounding.
        const qreal leftGap = entries.front().box.left();
        const qreal rightGap = 280 - entries.back().box.right();
        QVERIFY2(qAbs(leftGap - rightGap) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(leftGap).arg(rightGap)));
    }

    void ManyNamesWrapOntoLinesWithinTheWidth()
    {
        PieLegendLayout layout(TwelvePixels(), 280);
        // A limit of 100 lines is more than twenty names can need, so nothing is hidden.
        layout.LayOut(kTwentyNames, 100);

        const std::vector<PieLegendLayout::Entry>& entries = layout.Entries();
        QCOMPARE(entries.size(), std::size_t(20));
        QCOMPARE(layout.HiddenCount(), 0);
        QVERIFY(layout.LineCount() > 2);
        // The height is exactly lines times line height, with no padding between or around lines.
        QCOMPARE(layout.Height(), layout.LineCount() * layout.LineHeight());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entries keep the input's order and text unchanged, so "Dell Inc." and "Dell Inc. "
            // with its trailing space stay two separate entries.
            QCOMPARE(entries[i].item, qsizetype(i));
            QCOMPARE(entries[i].text, kTwentyNames[qsizetype(i)]);
            QVERIFY(entries[i].box.left() >= 0 && entries[i].box.right() <= 280);
            QVERIFY(entries[i].box.bottom() <= layout.Height());
            // The square, then the name beside it.
            QVERIFY(entries[i].marker.right() < entries[i].textBox.left());
            QVERIFY(entries[i].box.contains(entries[i].marker) && entries[i].box.contains(entries[i].textBox));
            if (i > 0)
                QVERIFY(InReadingOrder(entries[i - 1].box, entries[i].box));
        }
    }

    void NamesBeyondTheLastLineAreSummedUpAsMore()
    {
        PieLegendLayout layout(TwelvePixels(), 280);
        // Three lines cannot hold twenty names at this width, so some are hidden.
        layout.LayOut(kTwentyNames, 3);

        QCOMPARE(layout.LineCount(), 3);
        const std::vector<PieLegendLayout::Entry>& entries = layout.Entries();
        QVERIFY(layout.HiddenCount() > 0);
        // The shown and hidden counts add up to the input, and the last entry's item equals its
        // position, so the shown names are the first ones in order.
        QCOMPARE(qsizetype(entries.size()) + layout.HiddenCount(), kTwentyNames.size());
        QCOMPARE(entries.back().item, qsizetype(entries.size()) - 1);
        QCOMPARE(layout.MoreText(), QStringLiteral("+%1 more").arg(layout.HiddenCount()));
        // On the last line, after its last name, inside the width.
        const QRectF more = layout.MoreBox();
        QCOMPARE(more.top(), entries.back().box.top());
        // Lines start at zero, so the third line's top is two line heights.
        QCOMPARE(more.top(), 2 * layout.LineHeight());
        QVERIFY(more.left() > entries.back().box.right());
        QVERIFY(more.right() <= 280);
        // The box is at least as wide as the whole "+N more" text, so that text is never elided.
        QVERIFY(more.width() >= QFontMetricsF(TwelvePixels()).horizontalAdvance(layout.MoreText()));
    }

    void ANameWiderThanTheLineIsElided()
    {
        PieLegendLayout layout(TwelvePixels(), 200);
        const QString longName = QStringLiteral("Gigabyte Technology Co., Ltd. of a very long and official name");
        layout.LayOut({"HP", longName, "Acer"}, 5);

        const std::vector<PieLegendLayout::Entry>& entries = layout.Entries();
        QCOMPARE(entries.size(), std::size_t(3));
        // QChar 0x2026 is the horizontal ellipsis; the text before it must be a prefix of the full
        // name.
        QVERIFY(entries[1].text.endsWith(QChar(0x2026)));
        QVERIFY(longName.startsWith(entries[1].text.chopped(1)));
        QVERIFY(entries[1].box.left() >= 0 && entries[1].box.right() <= 200);
        QCOMPARE(entries[0].text, QStringLiteral("HP"));
    }

    void OneLineAllowedStillShowsWhatFits()
    {
        PieLegendLayout layout(TwelvePixels(), 280);
        // A limit of zero still yields one line holding as many names as fit, the rest counted as
        // hidden.
        layout.LayOut(kTwentyNames, 0);

        QCOMPARE(layout.LineCount(), 1);
        QVERIFY(!layout.Entries().empty());
        QCOMPARE(qsizetype(layout.Entries().size()) + layout.HiddenCount(), kTwentyNames.size());
    }
};

// Creates the application object and runs each private slot as a test; the moc include is needed
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(PieLegendLayoutTest)
#include "PieLegendLayoutTest.moc"
