#pragma once
// The game's date: an instant (seconds and microseconds since the epoch, 64-bit
// seconds) kept together with its local and its UTC calendar fields.
//
// Months count from 0, getDay is the day of the month, getWeek the day of the week
// (0 Sunday). Setting a field rebuilds the instant with the C library's calendar
// normalisation, so 75 minutes roll over into the next hour.
//
// The UTC side is derived through one process-wide time-zone offset (seconds east
// of UTC), taken from the local calendar on first use: utcTime = time − offset, and
// the UTC fields are the local calendar fields of utcTime. `setTimezoneOffset`
// replaces that offset for the whole process.

#include <cstdint>
#include <ctime>
#include <string>
#include <sys/time.h>

#include "engine/base/Object.h"

class CalendarDate : public engine::Object {
public:
    // Every field 0, not synchronised: year 1900, month 0, day 0.
    static CalendarDate* create();
    // Now, from the engine clock, with microseconds.
    static CalendarDate* createWithCurrentTime();
    static CalendarDate* createWithTimevalWithLocaltime(const struct timeval& time);

    virtual bool init() { return true; }
    virtual bool initWithCurrentTime();

    static int sharedTimezoneOffset();
    int getTimezoneOffset() const { return sharedTimezoneOffset(); }
    // Keeps the UTC instant and moves the local one; gives the new local seconds.
    double setTimezoneOffset(int offset);

    void setTimevalWithLocaltime(const struct timeval& time);
    // Seconds with the microseconds as fraction.
    double getTime() const;
    // Whole seconds (truncated toward zero), microseconds 0; gives the new seconds.
    // A value that is not a finite time within the calendar's range changes nothing.
    double setTime(double seconds);

    int getSeconds() const { return local_.tm_sec; }
    int getMinutes() const { return local_.tm_min; }
    int getHours() const { return local_.tm_hour; }
    int getDay() const { return local_.tm_mday; }
    int getWeek() const { return local_.tm_wday; }
    int getMonth() const { return local_.tm_mon; }
    int getYear() const { return local_.tm_year + 1900; }
    int getMicroseconds() const { return time_.microseconds; }

    int getUTCSeconds() const { return utc_.tm_sec; }
    int getUTCMinutes() const { return utc_.tm_min; }
    int getUTCHours() const { return utc_.tm_hour; }
    int getUTCDay() const { return utc_.tm_mday; }
    int getUTCWeek() const { return utc_.tm_wday; }
    int getUTCMonth() const { return utc_.tm_mon; }
    int getUTCYear() const { return utc_.tm_year + 1900; }
    int getUTCMicroseconds() const { return utcTime_.microseconds; }

    // Each writes one local field and rebuilds the instant; each gives getTime().
    double setSeconds(int value);
    double setMinutes(int value);
    double setHours(int value);
    double setDay(int value);
    double setMonth(int value);
    double setYear(int value);
    double setMicroseconds(int value);

    // Each writes one UTC field and rebuilds the instants from the UTC side.
    double setUTCSeconds(int value);
    double setUTCMinutes(int value);
    double setUTCHours(int value);
    double setUTCDay(int value);
    double setUTCMonth(int value);
    double setUTCYear(int value);
    double setUTCMicroseconds(int value);

    // Local fields, utcTime and UTC fields from the instant.
    void syncFromLocalTime();
    // The instant from the local fields (normalising them), then the UTC side.
    void syncFromLocalDate();
    // The UTC fields and the local side from utcTime.
    void syncFromUTCTime();
    // utcTime from the UTC fields (normalising them), then the local side.
    void syncFromUTCDate();

    // "year-month-day hours:minutes:seconds:microseconds", local, month from 0.
    std::string description() const;

private:
    struct Instant {
        int64_t seconds = 0;
        int32_t microseconds = 0;
    };

    double setLocalField(int std::tm::*field, int value);
    double setUTCField(int std::tm::*field, int value);

    Instant time_;
    Instant utcTime_;
    std::tm local_{};
    std::tm utc_{};
};
