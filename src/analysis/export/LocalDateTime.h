#pragma once

namespace tovrin {

// A wall-clock time in the user's time zone, to the second, as the export writes it.
struct LocalDateTime {
    int year = 1;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;
    int second = 0;  // 0 to 60 (a leap second)

    bool operator==(const LocalDateTime&) const = default;
};

// The system clock's time now, in the local time zone.
LocalDateTime LocalNow();

}  // namespace tovrin
