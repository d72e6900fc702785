// Drawing dates: calendar and time of day, and durations of any number of days.
#include <gmock/gmock.h>
#include "host/KxDbDate.h"
#include "korvex/core/HostSeams.h"
#include "tests/support/HostTest.h"

namespace {

using DateTest = kxtest::HostTest;

TEST_F(DateTest, CalendarDatesComeBackAsGiven) {
    const struct {
        short month, day, year, hour, minute, second, ms;
        std::int32_t julianDay;
    } cases[] = {
        {1, 1, 2000, 0, 0, 0, 0, 2451545},      {2, 29, 2000, 12, 0, 0, 0, 2451604},
        {3, 1, 1900, 23, 59, 59, 999, 2415080}, {12, 31, 1999, 6, 30, 15, 250, 2451544},
        {2, 29, 2024, 9, 26, 53, 589, 2460370}, {12, 31, 9999, 23, 59, 59, 999, 5373484},
        {10, 15, 1582, 0, 0, 0, 1, 2299161},
    };
    for (const auto& c : cases) {
        const KxDbDate date = KxDbDate::fromCalendar(c.month, c.day, c.year, c.hour, c.minute, c.second, c.ms);
        short month, day, year, hour, minute, second, ms;
        date.getDate(month, day, year);
        date.getTime(hour, minute, second, ms);
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(date.julianDay(), c.julianDay);
        EXPECT_EQ((std::array{month, day, year, hour, minute, second, ms}),
                  (std::array{c.month, c.day, c.year, c.hour, c.minute, c.second, c.ms}));
    }
}

TEST_F(DateTest, DurationsKeepWholeDaysAndTheRestOfTheDay) {
    const struct {
        std::int64_t ms;
        std::int32_t days;
        int minutesOfTheDay;  // the fraction times 1440, truncated
    } cases[] = {
        {0, 0, 0},
        {59'999, 0, 0},
        {60'000, 0, 1},
        {86'399'999, 0, 1439},
        {86'400'000, 1, 0},
        {86'400'000 + 2 * 3'600'000, 1, 120},
        {400LL * 86'400'000 + 61 * 60'000, 400, 61},
        {-5, 0, 0},
    };
    for (const auto& c : cases) {
        const KxDbDate duration = KxDbDate::fromDuration(c.ms);
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(duration.wholeDays(), c.days);
        EXPECT_EQ(static_cast<int>(duration.julianFraction() * 1440.0), c.minutesOfTheDay);
        EXPECT_EQ(duration.totalMilliseconds(), c.ms < 0 ? 0 : c.ms);
    }
}

TEST_F(DateTest, ADurationLongerThanADateHoldsStopsAtTheLongest) {
    const KxDbDate longest = KxDbDate::fromDuration(INT64_MAX);
    EXPECT_EQ(longest.wholeDays(), INT32_MAX);
    EXPECT_EQ(static_cast<int>(longest.julianFraction() * 1440.0), 1439);
    EXPECT_EQ(longest.totalMilliseconds(), std::int64_t{INT32_MAX} * 86'400'000 + 86'399'999);
}

TEST_F(DateTest, WholeDaysInTheFractionAreCarried) {
    const KxDbDate date(10, 2.25);
    EXPECT_EQ(date.julianDay(), 12);
    EXPECT_DOUBLE_EQ(date.julianFraction(), 0.25);
    EXPECT_EQ(KxDbDate(10, -0.25), KxDbDate(9, 0.75));
}

TEST_F(DateTest, NowFollowsTheHostsClock) {
    const KxDbDate moment = KxDbDate::fromCalendar(3, 30, 2025, 1, 59, 59, 500);
    korvex::seams::freezeClock(moment);
    EXPECT_EQ(KxDbDate::now(), moment);
    korvex::seams::advanceClock(1000);
    EXPECT_EQ(KxDbDate::now(), KxDbDate::fromCalendar(3, 30, 2025, 2, 0, 0, 500));
    korvex::seams::reset();
    short month, day, year;
    KxDbDate::now().getDate(month, day, year);
    EXPECT_GE(year, 2024);
}

}  // namespace
