/*
 * Checks ::CopyText, which turns a copy kind and an optional selected property into optional
 * clipboard text, and ToPropertyItems, which converts detail rows into property items.
 * CopyText_data fills a table of kind, selection and expected text. CopyText then runs once per
 * row and compares both whether text came back and what it says.
 */
#include <optional>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>
#include <QTest>

#include "analysis/detail/DetailRow.h"
#include "ui/CopyCommands.h"
#include "ui/PropertyItem.h"

// These declarations register the three types with Qt's meta-type system, so QTest's data columns,
// which hold their cells as QVariant, can store and fetch them.
Q_DECLARE_METATYPE(CopyKind)
Q_DECLARE_METATYPE(std::optional<PropertyItem>)
Q_DECLARE_METATYPE(std::optional<QString>)

class CopyCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void CopyText_data();
    void CopyText();
    void ToPropertyItemsKeepsOrderAndText();
};

void CopyCommandsTest::CopyText_data()
{
    QTest::addColumn<CopyKind>("kind");
    QTest::addColumn<std::optional<PropertyItem>>("selected");
    QTest::addColumn<std::optional<QString>>("expected");

    // An empty optional stands for no selected row, and every kind must then give no text at all.
    const std::optional<PropertyItem> none;
    const PropertyItem chassis{"Chassis", "Desktop"};
    const PropertyItem unnamed{"", "x"};
    const PropertyItem blank{" ", " "};
    const PropertyItem multiLine{"Notes", "line 1\nline 2"};

    QTest::newRow("no row, value") << CopyKind::Value << none << std::optional<QString>();
    QTest::newRow("no row, name") << CopyKind::Name << none << std::optional<QString>();
    QTest::newRow("no row, both") << CopyKind::Both << none << std::optional<QString>();

    QTest::newRow("value") << CopyKind::Value << std::optional(chassis) << std::optional<QString>("Desktop");
    QTest::newRow("name") << CopyKind::Name << std::optional(chassis) << std::optional<QString>("Chassis");
    QTest::newRow("both, one line") << CopyKind::Both << std::optional(chassis)
                                    << std::optional<QString>("Chassis: Desktop");

    QTest::newRow("empty name, value") << CopyKind::Value << std::optional(unnamed) << std::optional<QString>("x");
    // With an empty name, Name gives no text at all, while Both still joins name and value with ":
    // ", so the result is ": x".
    QTest::newRow("empty name, name") << CopyKind::Name << std::optional(unnamed) << std::optional<QString>();
    QTest::newRow("empty name, both") << CopyKind::Both << std::optional(unnamed) << std::optional<QString>(": x");

    // Only empty text is left out: blanks are copied as they are.
    QTest::newRow("blank name") << CopyKind::Name << std::optional(blank) << std::optional<QString>(" ");
    // Both is name, then ": ", then value, so a single blank on each side gives " " + ": " + " " =
    // " :  ".
    QTest::newRow("blank both") << CopyKind::Both << std::optional(blank) << std::optional<QString>(" :  ");

    // A line break inside a value stays; none is added around it.
    QTest::newRow("both, value with a line break")
        << CopyKind::Both << std::optional(multiLine) << std::optional<QString>("Notes: line 1\nline 2");
}

void CopyCommandsTest::CopyText()
{
    QFETCH(CopyKind, kind);
    QFETCH(std::optional<PropertyItem>, selected);
    QFETCH(std::optional<QString>, expected);

    const std::optional<QString> text = ::CopyText(kind, selected);
    // Presence is compared first, and a failed QCOMPARE returns at once, so text is dereferenced
    // below only when both sides hold a value.
    QCOMPARE(text.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*text, *expected);
}

void CopyCommandsTest::ToPropertyItemsKeepsOrderAndText()
{
    using tovrin::DetailRow;
    // The rows include a repeated name, an empty name and non-ASCII text. They check that the
    // conversion keeps every row in its order, merges no duplicates and passes the text through
    // unchanged.
    const std::vector<DetailRow> rows = {
        {"OS", "Debian 12"},
        {"", "no name"},
        {"Größe", "12,50 \u20AC \U0001F600"},
        {"OS", "Windows 11"},
    };
    const QList<PropertyItem> expected = {
        {"OS", "Debian 12"},
        {"", "no name"},
        {QStringLiteral(u"Größe"), QStringLiteral(u"12,50 \u20AC \U0001F600")},
        {"OS", "Windows 11"},
    };
    QCOMPARE(ToPropertyItems(rows), expected);
    // An empty input gives an empty list rather than failing.
    QVERIFY(ToPropertyItems({}).isEmpty());
}

QTEST_GUILESS_MAIN(CopyCommandsTest)
#include "CopyCommandsTest.moc"
