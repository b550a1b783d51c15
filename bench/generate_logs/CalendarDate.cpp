/*
 * Converts between a civil year, month and day and a signed count of days from 1970-01-01 (day 0),
 * which is all a CalendarDate stores. Each accessor and the formatters split that count again
 * through Split.
 */
#include "CalendarDate.h"

#include <cstdio>

namespace tovrin::corpus {

// The conversions follow Howard Hinnant's days_from_civil / civil_from_days, which need no
// time-zone or locale support and so give the same text everywhere.
CalendarDate CalendarDate::FromYmd(int year, int month, int day) {
    // The year is counted from March, so the leap day falls at its end; January and February
    // belong to the previous year, e.g. 1970-01-01 is handled as 1969.
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    // March gives 0 and January 1 gives 306; for 1970-01-01 this yields day number 0.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return CalendarDate(era * 146097 + dayOfEra - 719468);
}

void CalendarDate::Split(int& year, int& month, int& day) const {
    const int z = dayNumber_ + 719468;
    // Floors the division for counts before year 0.
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

int CalendarDate::Year() const {
    int year, month, day;
    Split(year, month, day);
    return year;
}

int CalendarDate::Month() const {
    int year, month, day;
    Split(year, month, day);
    return month;
}

int CalendarDate::Day() const {
    int year, month, day;
    Split(year, month, day);
    return day;
}

int CalendarDate::Weekday() const {
    // 1970-01-01 was a Thursday.
    const int shifted = (dayNumber_ + 4) % 7;
    // Day -5 (1969-12-27) gives -1 here, so 6 is returned: Saturday, with 0 as Sunday.
    return shifted < 0 ? shifted + 7 : shifted;
}

std::string CalendarDate::Format() const {
    int year, month, day;
    Split(year, month, day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string CalendarDate::FormatWithTime(int secondOfDay) const {
    char text[16];
    // Hours wrap at 24, so 90000 seconds prints 01:00:00.
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", (secondOfDay / 3600) % 24, (secondOfDay / 60) % 60,
                  secondOfDay % 60);
    return Format() + text;
}

}  // namespace tovrin::corpus
