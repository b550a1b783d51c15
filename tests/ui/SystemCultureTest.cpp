#include <string>
#include <vector>

#include <QList>
#include <QLocale>
#include <QString>
#include <QTest>

#include "logreading/text/Culture.h"
#include "platform/SystemCulture.h"

Q_DECLARE_METATYPE(tovrin::Culture)

namespace {

// Compares field by field, so that a failure names the field that differs.
QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Compares field by field, so that a failure names the field that differs and shows both texts.
void CompareCultures(const tovrin::Culture& actual, const tovrin::Culture& expected)
{
    QCOMPARE(Text(actual.DecimalSeparator), Text(expected.DecimalSeparator));
    QCOMPARE(Text(actual.GroupSeparator), Text(expected.GroupSeparator));
    QCOMPARE(QList<int>(actual.GroupSizes.begin(), actual.GroupSizes.end()),
             QList<int>(expected.GroupSizes.begin(), expected.GroupSizes.end()));
    QCOMPARE(Text(actual.PositiveSign), Text(expected.PositiveSign));
    QCOMPARE(Text(actual.NegativeSign), Text(expected.NegativeSign));
    QCOMPARE(actual.NumberNegativePattern, expected.NumberNegativePattern);
    QCOMPARE(Text(actual.DateSeparator), Text(expected.DateSeparator));
    QCOMPARE(Text(actual.TimeSeparator), Text(expected.TimeSeparator));
}

}  // namespace

class SystemCultureTest : public QObject {
    Q_OBJECT

private slots:
    void TakesTheLocalesWayOfWriting_data();
    void TakesTheLocalesWayOfWriting();
    void SystemCultureIsTheSystemLocales();
};

void SystemCultureTest::TakesTheLocalesWayOfWriting_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<tovrin::Culture>("expected");

    using C = tovrin::Culture;
    // decimal, group, group sizes, +, -, negative pattern, date separator, time separator
    QTest::newRow("en_US") << QLocale("en_US") << C{".", ",", {3}, "+", "-", 1, "/", ":"};
    QTest::newRow("de_DE") << QLocale("de_DE") << C{",", ".", {3}, "+", "-", 1, ".", ":"};
    // U+2212 MINUS SIGN and a no-break space between groups; ISO dates.
    QTest::newRow("sv_SE") << QLocale("sv_SE")
                           << C{",", "\u00A0", {3}, "+", "\u2212", 1, "-", ":"};
    // A narrow no-break space between groups.
    QTest::newRow("fr_FR") << QLocale("fr_FR") << C{",", "\u202F", {3}, "+", "-", 1, "/", ":"};
    // Three digits, then groups of two: 1,23,45,67,890.
    QTest::newRow("hi_IN") << QLocale("hi_IN") << C{".", ",", {3, 2}, "+", "-", 1, "/", ":"};
    // The same with Bengali digits.
    QTest::newRow("bn_BD") << QLocale("bn_BD") << C{".", ",", {3, 2}, "+", "-", 1, "/", ":"};
    // Arabic-Indic digits, and direction marks in the signs and around the date separator.
    QTest::newRow("ar_EG") << QLocale("ar_EG")
                           << C{"\u066B", "\u066C", {3}, "\u061C+", "\u061C-", 1, "/", ":"};
    // A minimum-grouping rule widens the leftmost group (1234.567.890); the sizes stay {3}.
    QTest::newRow("es_ES") << QLocale("es_ES") << C{",", ".", {3}, "+", "-", 1, "/", ":"};
    // A point between hours and minutes.
    QTest::newRow("fi_FI") << QLocale("fi_FI")
                           << C{",", "\u00A0", {3}, "+", "\u2212", 1, ".", "."};
    // A separator of two characters; the time starts with the afternoon's name.
    QTest::newRow("ko_KR") << QLocale("ko_KR") << C{".", ",", {3}, "+", "-", 1, ". ", ":"};
    // "13 h 45": a separator with letters is no separator.
    QTest::newRow("fr_CA") << QLocale("fr_CA") << C{",", "\u00A0", {3}, "+", "-", 1, "-", ":"};
    // The C locale omits group separators by default but groups by three; its short date
    // ("22 Nov 2023") names the month, so the date separator falls back.
    QTest::newRow("C") << QLocale::c() << C{".", ",", {3}, "+", "-", 1, "/", ":"};
}

void SystemCultureTest::TakesTheLocalesWayOfWriting()
{
    QFETCH(QLocale, locale);
    QFETCH(tovrin::Culture, expected);
    CompareCultures(CultureFromLocale(locale), expected);
}

void SystemCultureTest::SystemCultureIsTheSystemLocales()
{
    const QLocale previous;
    QLocale::setDefault(QLocale("de_DE"));  // not the system locale: must make no difference
    const tovrin::Culture system = SystemCulture();
    QLocale::setDefault(previous);
    CompareCultures(system, CultureFromLocale(QLocale::system()));
}

QTEST_GUILESS_MAIN(SystemCultureTest)
#include "SystemCultureTest.moc"
