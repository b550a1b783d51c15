#include "platform/SystemCulture.h"

#include <array>
#include <string>
#include <vector>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

// Ten digits show three groups below the leftmost one, enough to tell a primary group size from a
// secondary one (1,23,45,67,890). Formatted positive and negative, it also shows the sign's place.
constexpr qlonglong kSampleNumber = 1234567890;

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// The locale with its number options reset. The C locale omits group separators by default, yet
// its grouping, like every locale's, is still part of its culture.
QLocale WithGrouping(const QLocale& locale)
{
    QLocale grouping = locale;
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouping;
}

// The runs of digits in a text (any script's decimal digits), left to right, and the texts
// between them.
struct DigitRuns {
    QList<int> lengths;
    QStringList gaps;
};

DigitRuns SplitDigitRuns(const QString& text)
{
    DigitRuns runs;
    QString gap;
    bool inDigits = false;
    for (const char32_t c : text.toUcs4()) {
        const bool digit = QChar::isDigit(c);
        if (digit && !inDigits) {
            if (!runs.lengths.isEmpty())
                runs.gaps.append(gap);
            runs.lengths.append(0);
            gap.clear();
        }
        if (digit)
            ++runs.lengths.last();
        else
            gap += QString::fromUcs4(&c, 1);
        inDigits = digit;
    }
    return runs;
}

// The group sizes from the decimal point leftwards, read off the formatted sample number. The
// leftmost run is only what is left over (and locales with a minimum-grouping rule may widen it,
// "1234.567.890" in Spanish), so it is not counted. A trailing repeat is dropped, as the last size
// repeats: 3,3,3 gives {3}; 3,2,2,2 gives {3, 2}. No separator at all means no grouping: {0}.
std::vector<int> GroupSizes(const QLocale& grouping)
{
    const QList<int> runs = SplitDigitRuns(grouping.toString(kSampleNumber)).lengths;
    if (runs.size() < 2)
        return {0};
    std::vector<int> sizes(runs.rbegin(), runs.rend() - 1);
    while (sizes.size() >= 2 && sizes[sizes.size() - 1] == sizes[sizes.size() - 2])
        sizes.pop_back();
    return sizes;
}

// The place of the sign, as the pattern number of the culture: the formatted negative sample
// compared with the five forms around the formatted positive one. Qt writes every locale's sign
// in front, so anything else falls back to that form, 1.
int NegativePattern(const QLocale& grouping)
{
    const QString number = grouping.toString(kSampleNumber);
    const QString negative = grouping.toString(-kSampleNumber);
    const QString sign = grouping.negativeSign();
    const std::array<QString, 5> forms = {
        u'(' + number + u')', sign + number, sign + u' ' + number, number + sign,
        number + u' ' + sign,
    };
    for (std::size_t pattern = 0; pattern < forms.size(); ++pattern) {
        if (negative == forms[pattern])
            return static_cast<int>(pattern);
    }
    return 1;
}

// The text between the first two numbers of a formatted date or time, without the invisible
// direction marks that right-to-left locales put there. A gap holding letters (a month's name) or
// no gap at all gives the fallback.
QString SeparatorBetweenNumbers(const QString& formatted, const QString& fallback)
{
    const QStringList gaps = SplitDigitRuns(formatted).gaps;
    if (gaps.isEmpty())
        return fallback;
    QString separator;
    for (const QChar c : gaps.first()) {
        if (c.isLetter())
            return fallback;
        if (c.category() != QChar::Other_Format)
            separator += c;
    }
    return separator.isEmpty() ? fallback : separator;
}

// A day, month and year that all show as numbers of their own in every short date format.
QString DateSeparator(const QLocale& locale)
{
    return SeparatorBetweenNumbers(locale.toString(QDate(2023, 11, 22), QLocale::ShortFormat),
                                   QStringLiteral("/"));
}

// An afternoon hour, so that 12- and 24-hour formats both start with the hour's number.
QString TimeSeparator(const QLocale& locale)
{
    return SeparatorBetweenNumbers(locale.toString(QTime(13, 45, 56), QLocale::ShortFormat),
                                   QStringLiteral(":"));
}

}  // namespace

tovrin::Culture CultureFromLocale(const QLocale& locale)
{
    const QLocale grouping = WithGrouping(locale);
    tovrin::Culture culture;
    culture.DecimalSeparator = Utf8(locale.decimalPoint());
    culture.GroupSeparator = Utf8(locale.groupSeparator());
    culture.GroupSizes = GroupSizes(grouping);
    culture.PositiveSign = Utf8(locale.positiveSign());
    culture.NegativeSign = Utf8(locale.negativeSign());
    culture.NumberNegativePattern = NegativePattern(grouping);
    culture.DateSeparator = Utf8(DateSeparator(locale));
    culture.TimeSeparator = Utf8(TimeSeparator(locale));
    return culture;
}

tovrin::Culture SystemCulture()
{
    return CultureFromLocale(QLocale::system());
}
