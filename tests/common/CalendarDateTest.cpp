/*
 * Checks a date object that keeps an instant together with its local and UTC fields. Most tests
 * set an instant in seconds, read both sets of fields into a small struct and compare them at
 * once; others change a single field and look at how the rest follows. The offset between the two
 * sides is shared by the whole process, so the fixture puts it back before each test. Instants are
 * fixed numbers or come from the engine's clock, which a test can set.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "common/extensions/CalendarDate.h"
#include "engine/base/Clock.h"
#include "support/EngineFixture.h"

using testing_support::EngineFixture;

// The harness runs in UTC+8 ("CST-8"), without daylight saving time.
namespace {

// Seconds east of UTC. The sign in a POSIX zone string runs the other way, so "CST-8" means eight
// hours ahead.
constexpr int kZoneOffset = 8 * 3600;

// Months count from 0 and week days from Sunday as 0, while the year is the full number.
struct Fields {
    int year, month, day, hours, minutes, seconds, week;
};

Fields localFields(const CalendarDate* d) {
    return {d->getYear(), d->getMonth(), d->getDay(), d->getHours(), d->getMinutes(), d->getSeconds(), d->getWeek()};
}
Fields utcFields(const CalendarDate* d) {
    return {d->getUTCYear(),  d->getUTCMonth(),   d->getUTCDay(), d->getUTCHours(),
            d->getUTCMinutes(), d->getUTCSeconds(), d->getUTCWeek()};
}

// This and the output operator stand in the namespace of Fields, where the test library's
// templates find them by argument-dependent lookup.
bool operator==(const Fields& a, const Fields& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hours == b.hours && a.minutes == b.minutes &&
           a.seconds == b.seconds && a.week == b.week;
}
std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << f.year << "-" << f.month << "-" << f.day << " " << f.hours << ":" << f.minutes << ":" << f.seconds
               << " (week day " << f.week << ")";
}

class CalendarDateTest : public EngineFixture {
protected:
    bool startsScene() const override { return false; }
    // Each test starts from the zone's own offset, whatever one before it set.
    void SetUp() override {
        EngineFixture::SetUp();
        // Called on a throwaway date, but it sets the offset that all dates share.
        CalendarDate::create()->setTimezoneOffset(kZoneOffset);
    }
    static CalendarDate* at(double seconds) {
        CalendarDate* date = CalendarDate::create();
        date->setTime(seconds);
        return date;
    }
};

TEST_F(CalendarDateTest, AFreshDateHasEveryFieldZero) {
    const CalendarDate* date = CalendarDate::create();
    // These fields are not worked out from the time: day 0 is no calendar day, and a date
    // explicitly set to 0 seconds reads 1 January 1970, 8:00.
    EXPECT_EQ(localFields(date), (Fields{1900, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(utcFields(date), (Fields{1900, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(date->getTime(), 0);
    EXPECT_EQ(date->getMicroseconds(), 0);
}

TEST_F(CalendarDateTest, LocalAndUtcFieldsOnATableOfInstants) {
    struct Case {
        double seconds;
        Fields local, utc;
    };
    const Case cases[] = {
        // The epoch: a Thursday, months from 0, days of the month from 1.
        {0, {1970, 0, 1, 8, 0, 0, 4}, {1970, 0, 1, 0, 0, 0, 4}},
        // Local midnight of Monday 5 January 2026 is still Sunday in UTC.
        {1767542400, {2026, 0, 5, 0, 0, 0, 1}, {2026, 0, 4, 16, 0, 0, 0}},
        {1767542399, {2026, 0, 4, 23, 59, 59, 0}, {2026, 0, 4, 15, 59, 59, 0}},
        // The last second of a year and the first of the next.
        {1767196799, {2025, 11, 31, 23, 59, 59, 3}, {2025, 11, 31, 15, 59, 59, 3}},
        {1767196800, {2026, 0, 1, 0, 0, 0, 4}, {2025, 11, 31, 16, 0, 0, 3}},
        {1709179200, {2024, 1, 29, 12, 0, 0, 4}, {2024, 1, 29, 4, 0, 0, 4}},
        // Past 2038: the instant is 64-bit.
        {4102444800, {2100, 0, 1, 8, 0, 0, 5}, {2100, 0, 1, 0, 0, 0, 5}},
        {-86400, {1969, 11, 31, 8, 0, 0, 3}, {1969, 11, 31, 0, 0, 0, 3}},
    };
    // The local side is the UTC side plus 28800 seconds. For 1767196800, UTC is 16:00 on 31
    // December 2025, and eight hours more make it midnight on 1 January 2026, so year, month, day
    // and week day all differ.
    for (const Case& c : cases) {
        const CalendarDate* date = at(c.seconds);
        // Cast to an integer because a stream would print the double rounded, as 1.76754e+09.
        EXPECT_EQ(localFields(date), c.local) << static_cast<long long>(c.seconds);
        EXPECT_EQ(utcFields(date), c.utc) << static_cast<long long>(c.seconds);
        EXPECT_EQ(date->getTime(), c.seconds);
    }
}

TEST_F(CalendarDateTest, SetTimeKeepsWholeSecondsOnly) {
    CalendarDate* date = CalendarDate::create();
    EXPECT_EQ(date->setTime(1.9), 1);
    EXPECT_EQ(date->getTime(), 1);
    EXPECT_EQ(date->getMicroseconds(), 0);
    // The fraction is cut off towards zero; rounding down would give -2.
    EXPECT_EQ(date->setTime(-1.9), -1);

    // What no calendar can hold changes nothing.
    date->setTime(1362445623);
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        // setTime returns the time the date now holds, which for a refused value is the old one.
        EXPECT_EQ(date->setTime(bad), 1362445623);
        EXPECT_EQ(date->getYear(), 2013);
    }
}

TEST_F(CalendarDateTest, SettingAFieldRollsOverIntoTheNextUnit) {
    struct Case {
        const char* what;
        // A pointer to the setter under test, so that one loop can run local and UTC setters
        // alike.
        double (CalendarDate::*set)(int);
        int value;
        Fields expected;
    };
    // From 5 March 2013, 10:00:00 local (a Tuesday).
    const Case cases[] = {
        {"75 minutes", &CalendarDate::setMinutes, 75, {2013, 2, 5, 11, 15, 0, 2}},
        {"60 seconds", &CalendarDate::setSeconds, 60, {2013, 2, 5, 10, 1, 0, 2}},
        {"hour 24", &CalendarDate::setHours, 24, {2013, 2, 6, 0, 0, 0, 3}},
        {"day 32", &CalendarDate::setDay, 32, {2013, 3, 1, 10, 0, 0, 1}},
        {"day 0", &CalendarDate::setDay, 0, {2013, 1, 28, 10, 0, 0, 4}},
        {"month 12", &CalendarDate::setMonth, 12, {2014, 0, 5, 10, 0, 0, 0}},
        {"month -1", &CalendarDate::setMonth, -1, {2012, 11, 5, 10, 0, 0, 3}},
        {"year 2016", &CalendarDate::setYear, 2016, {2016, 2, 5, 10, 0, 0, 6}},
        {"UTC hour 20", &CalendarDate::setUTCHours, 20, {2013, 2, 6, 4, 0, 0, 3}},
        {"UTC day 1", &CalendarDate::setUTCDay, 1, {2013, 2, 1, 10, 0, 0, 5}},
        {"UTC minutes -30", &CalendarDate::setUTCMinutes, -30, {2013, 2, 5, 9, 30, 0, 2}},
        {"UTC month 0", &CalendarDate::setUTCMonth, 0, {2013, 0, 5, 10, 0, 0, 6}},
        {"UTC year 2000", &CalendarDate::setUTCYear, 2000, {2000, 2, 5, 10, 0, 0, 0}},
        {"UTC seconds 59", &CalendarDate::setUTCSeconds, 59, {2013, 2, 5, 10, 0, 59, 2}},
    };
    for (const Case& c : cases) {
        CalendarDate* date = at(1362448800);  // 2013-03-05 10:00:00 local
        // A fraction that no setter may lose. 0.25 seconds is exact in a double, so the times can
        // be compared with EXPECT_EQ.
        date->setMicroseconds(250000);
        // The UTC setters start from 02:00 on 5 March. Setting UTC hour 20 gives 20:00 that day,
        // which is 04:00 on 6 March local time.
        const double time = (date->*c.set)(c.value);
        EXPECT_EQ(localFields(date), c.expected) << c.what;
        EXPECT_EQ(time, date->getTime()) << c.what;
        EXPECT_EQ(date->getMicroseconds(), 250000) << c.what;
        // The UTC side stays in step.
        EXPECT_EQ(date->getUTCHours(), (date->getHours() + 24 - 8) % 24) << c.what;
    }
}

TEST_F(CalendarDateTest, FieldsOutsideTheCalendarLeaveTheDateAsItWas) {
    CalendarDate* date = at(1362448800);
    // Each call works on what the one before it left, so a single accepted value would show in the
    // comparisons at the end.
    date->setYear(INT_MIN);
    date->setMonth(INT_MAX);
    date->setYear(INT_MAX);
    date->setUTCYear(INT_MIN);
    date->setUTCMonth(INT_MAX);
    EXPECT_EQ(date->getTime(), 1362448800);
    EXPECT_EQ(localFields(date), localFields(at(1362448800)));
    EXPECT_EQ(utcFields(date), utcFields(at(1362448800)));
}

TEST_F(CalendarDateTest, DescriptionCountsMonthsFromZeroWithoutLeadingZeros) {
    CalendarDate* date = at(1362445623);  // 2013-03-05 09:07:03 local
    EXPECT_EQ(date->description(), "2013-2-5 9:7:3:0");
    date->setMicroseconds(42);
    EXPECT_EQ(date->description(), "2013-2-5 9:7:3:42");
    // The stored time is seconds plus microseconds / 1000000. This fraction has no exact double,
    // hence the comparison with a tolerance.
    EXPECT_DOUBLE_EQ(date->getTime(), 1362445623.000042);
}

TEST_F(CalendarDateTest, TheCurrentTimeComesFromTheEngineClock) {
    // Fixing the clock makes the current time a known value; 09:30 in UTC is 17:30 here.
    engine::Clock::getInstance().setNow(1767605400, 123456);  // 2026-01-05 17:30:00.123456 local
    const CalendarDate* now = CalendarDate::createWithCurrentTime();
    EXPECT_EQ(localFields(now), (Fields{2026, 0, 5, 17, 30, 0, 1}));
    EXPECT_EQ(now->getMicroseconds(), 123456);
    EXPECT_EQ(now->getUTCMicroseconds(), 0);
}

TEST_F(CalendarDateTest, TheOffsetIsTakenFromTheZoneAndReplacingItKeepsTheUtcInstant) {
    CalendarDate* date = at(1362445623);
    EXPECT_EQ(CalendarDate::sharedTimezoneOffset(), kZoneOffset);
    const Fields utcBefore = utcFields(date);

    // One hour further east: the same UTC instant is one hour later in local seconds.
    EXPECT_EQ(date->setTimezoneOffset(kZoneOffset + 3600), 1362445623 + 3600);
    EXPECT_EQ(date->getTimezoneOffset(), kZoneOffset + 3600);
    EXPECT_EQ(utcFields(date), utcBefore);
    EXPECT_EQ(date->getHours(), 10);
    // The offset is one for the whole process: another date's UTC side moves too.
    EXPECT_EQ(at(0)->getUTCHours(), 23);
}

}  // namespace
