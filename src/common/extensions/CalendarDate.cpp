/*
 * Keeps an instant as a local and a UTC second count, each with its calendar fields. Setting whole
 * seconds or a calendar field changes one of these forms and then runs the sync method that
 * recomputes the others from it. The UTC count is the local one minus an offset shared by all
 * dates, and both counts are broken down by the same local calendar functions. A value outside the
 * calendar's range is refused with a warning and the previous date stays.
 */
#include "common/extensions/CalendarDate.h"

#include <cerrno>
#include <climits>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace {

// Not yet taken from the local calendar.
constexpr int kOffsetUnset = INT_MAX;
// In seconds east of UTC. INT_MAX is taken as the unset mark and cannot serve as an offset.
int timezoneOffset = kOffsetUnset;

// Far beyond any date the game shows, well inside what the calendar functions take.
constexpr double kMaxSeconds = 1e15;

// NaN gives false too, as comparisons with it do, so the casts to integer behind this check do not
// meet one.
bool inCalendarRange(double seconds) { return std::fabs(seconds) < kMaxSeconds; }

// The local calendar fields of an instant; all zero when the C library has none.
std::tm fieldsOf(int64_t seconds) {
    std::tm fields{};
    const std::time_t t = static_cast<std::time_t>(seconds);
    if (!localtime_r(&t, &fields)) {
        engine::warn("CalendarDate: no calendar fields for %lld seconds", static_cast<long long>(seconds));
        fields = std::tm{};
    }
    return fields;
}

// The instant of local calendar fields, normalising them; false when they lie
// outside what the calendar can hold.
bool secondsOf(std::tm& fields, int64_t& seconds) {
    // mktime() rewrites its argument, so it gets a copy and the caller's fields change only on
    // success. 32 January comes back as 1 February.
    std::tm normalised = fields;
    // mktime() returns -1 both on failure and for the second before the epoch; errno, cleared
    // first, tells them apart.
    errno = 0;
    const std::time_t t = std::mktime(&normalised);
    if ((t == static_cast<std::time_t>(-1) && errno != 0) || !inCalendarRange(static_cast<double>(t))) return false;
    fields = normalised;
    seconds = static_cast<int64_t>(t);
    return true;
}

int yearsSince1900(int year) {
    // tm_year counts from 1900, so 2024 gives 124. The subtraction runs in 64 bits because a year
    // near INT_MIN would overflow an int.
    const int64_t years = static_cast<int64_t>(year) - 1900;
    return years < INT_MIN ? INT_MIN : static_cast<int>(years);
}

}  // namespace

CalendarDate* CalendarDate::create() {
    CalendarDate* date = new CalendarDate();
    return engine::autoreleased(date, date->init());
}

CalendarDate* CalendarDate::createWithCurrentTime() {
    CalendarDate* date = new CalendarDate();
    return engine::autoreleased(date, date->initWithCurrentTime());
}

CalendarDate* CalendarDate::createWithTimevalWithLocaltime(const struct timeval& time) {
    CalendarDate* date = create();
    date->setTimevalWithLocaltime(time);
    return date;
}

bool CalendarDate::initWithCurrentTime() {
    if (!init()) return false;
    setTimevalWithLocaltime(engine::Clock::getInstance().now());
    return true;
}

int CalendarDate::sharedTimezoneOffset() {
    if (timezoneOffset == kOffsetUnset) {
        const std::time_t now = engine::Clock::getInstance().time();
        std::tm fields{};
        // A zone eight hours east gives 28800. Without calendar fields the offset is 0; either
        // value is kept until setTimezoneOffset() replaces it.
        timezoneOffset = localtime_r(&now, &fields) ? static_cast<int>(fields.tm_gmtoff) : 0;
    }
    return timezoneOffset;
}

// Holds this date's UTC count and moves its local time: at UTC count 1000, going from offset 3600
// to 7200 turns local 4600 into 8200. Other dates keep their values until their own next sync.
double CalendarDate::setTimezoneOffset(int offset) {
    timezoneOffset = offset;
    syncFromUTCTime();
    return static_cast<double>(time_.seconds);
}

void CalendarDate::setTimevalWithLocaltime(const struct timeval& time) {
    if (!inCalendarRange(static_cast<double>(time.tv_sec))) {
        engine::warn("CalendarDate: %lld seconds is not a time the calendar can hold",
                     static_cast<long long>(time.tv_sec));
        return;
    }
    time_.seconds = static_cast<int64_t>(time.tv_sec);
    time_.microseconds = static_cast<int32_t>(time.tv_usec);
    syncFromLocalTime();
}

double CalendarDate::getTime() const {
    return static_cast<double>(time_.seconds) + time_.microseconds / 1000000.0;
}

double CalendarDate::setTime(double seconds) {
    if (!inCalendarRange(seconds)) {
        engine::warn("CalendarDate::setTime: %f is not a time the calendar can hold", seconds);
        return static_cast<double>(time_.seconds);
    }
    // The cast cuts the fraction off towards zero, so 12.75 is stored as 12 with no microseconds.
    time_.seconds = static_cast<int64_t>(seconds);
    time_.microseconds = 0;
    syncFromLocalTime();
    return static_cast<double>(time_.seconds);
}

// The sync normalises whatever is written here: 70 in the seconds field becomes 10 and carries one
// minute.
double CalendarDate::setLocalField(int std::tm::*field, int value) {
    local_.*field = value;
    syncFromLocalDate();
    return getTime();
}

double CalendarDate::setUTCField(int std::tm::*field, int value) {
    utc_.*field = value;
    syncFromUTCDate();
    return getTime();
}

double CalendarDate::setSeconds(int value) { return setLocalField(&std::tm::tm_sec, value); }
double CalendarDate::setMinutes(int value) { return setLocalField(&std::tm::tm_min, value); }
double CalendarDate::setHours(int value) { return setLocalField(&std::tm::tm_hour, value); }
double CalendarDate::setDay(int value) { return setLocalField(&std::tm::tm_mday, value); }
// The month goes in unshifted: 0 is January, 11 December, and 12 rolls over into January of the
// next year.
double CalendarDate::setMonth(int value) { return setLocalField(&std::tm::tm_mon, value); }
double CalendarDate::setYear(int value) { return setLocalField(&std::tm::tm_year, yearsSince1900(value)); }

double CalendarDate::setMicroseconds(int value) {
    // The calendar fields hold no part of a second, so no sync is needed.
    time_.microseconds = value;
    return getTime();
}

double CalendarDate::setUTCSeconds(int value) { return setUTCField(&std::tm::tm_sec, value); }
double CalendarDate::setUTCMinutes(int value) { return setUTCField(&std::tm::tm_min, value); }
double CalendarDate::setUTCHours(int value) { return setUTCField(&std::tm::tm_hour, value); }
double CalendarDate::setUTCDay(int value) { return setUTCField(&std::tm::tm_mday, value); }
double CalendarDate::setUTCMonth(int value) { return setUTCField(&std::tm::tm_mon, value); }
double CalendarDate::setUTCYear(int value) { return setUTCField(&std::tm::tm_year, yearsSince1900(value)); }

double CalendarDate::setUTCMicroseconds(int value) {
    utcTime_.microseconds = value;
    return getTime();
}

void CalendarDate::syncFromLocalTime() {
    local_ = fieldsOf(time_.seconds);
    // With an offset of 28800, a local count of 100000 gives a UTC count of 71200.
    utcTime_.seconds = time_.seconds - sharedTimezoneOffset();
    utc_ = fieldsOf(utcTime_.seconds);
}

void CalendarDate::syncFromLocalDate() {
    int64_t seconds = 0;
    if (secondsOf(local_, seconds)) {
        time_.seconds = seconds;
    } else {
        engine::warn("CalendarDate: the local date lies outside the calendar; the date stays");
    }
    // Runs after a failure too: rebuilding the fields from the unchanged count undoes the refused
    // value.
    syncFromLocalTime();
}

void CalendarDate::syncFromUTCTime() {
    utc_ = fieldsOf(utcTime_.seconds);
    // The reverse of syncFromLocalTime(): here the UTC count leads, and the offset is added.
    time_.seconds = utcTime_.seconds + sharedTimezoneOffset();
    local_ = fieldsOf(time_.seconds);
}

void CalendarDate::syncFromUTCDate() {
    int64_t seconds = 0;
    // Reads the UTC fields by the local calendar, because fieldsOf() made them that way from the
    // shifted count.
    if (secondsOf(utc_, seconds)) {
        utcTime_.seconds = seconds;
    } else {
        engine::warn("CalendarDate: the UTC date lies outside the calendar; the date stays");
    }
    syncFromUTCTime();
}

// Numbers get no leading zeros: five past nine reads 9:5, so these texts do not sort by date.
std::string CalendarDate::description() const {
    return std::to_string(getYear()) + "-" + std::to_string(getMonth()) + "-" + std::to_string(getDay()) + " " +
           std::to_string(getHours()) + ":" + std::to_string(getMinutes()) + ":" + std::to_string(getSeconds()) +
           ":" + std::to_string(getMicroseconds());
}
