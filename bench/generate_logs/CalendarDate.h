#pragma once

#include <string>

namespace tovrin::corpus {

// A day of the proleptic Gregorian calendar, counted in days since 1970-01-01, so that dates can
// be drawn as plain numbers and then written as "YYYY-MM-DD".
class CalendarDate {
public:
    static CalendarDate FromYmd(int year, int month, int day);
    static CalendarDate FromDayNumber(int dayNumber) { return CalendarDate(dayNumber); }

    int DayNumber() const { return dayNumber_; }
    int Year() const;
    int Month() const;
    int Day() const;
    // 0 = Sunday ... 6 = Saturday.
    int Weekday() const;
    CalendarDate PlusDays(int days) const { return CalendarDate(dayNumber_ + days); }
    // "YYYY-MM-DD".
    std::string Format() const;
    // "YYYY-MM-DD hh:mm:ss" for a time of this day given in seconds after midnight.
    std::string FormatWithTime(int secondOfDay) const;

private:
    explicit CalendarDate(int dayNumber) : dayNumber_(dayNumber) {}
    void Split(int& year, int& month, int& day) const;

    int dayNumber_;
};

}  // namespace tovrin::corpus
