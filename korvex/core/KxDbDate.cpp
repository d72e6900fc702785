/*
 * Holds a date or a duration as whole days plus a fraction of a day, which the constructor brings
 * into the range from 0 up to but not including 1. Times, totals and comparisons all go through
 * the same rounding to milliseconds, so they agree with each other.
 */
#include "host/KxDbDate.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include "korvex/core/HostClock.h"

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// Milliseconds into the day of a fraction, rounded to the nearest and kept inside the day.
std::int64_t millisecondsOf(double fraction) {
    const auto ms = static_cast<std::int64_t>(std::llround(fraction * kMillisecondsPerDay));
    // Rounding can reach a full day: 0.999999999 gives 86400000, which is cut to 86399999 so that
    // the time never spills into a day the date does not show.
    return ms < 0 ? 0 : (ms >= kMillisecondsPerDay ? kMillisecondsPerDay - 1 : ms);
}

}  // namespace

KxDbDate::KxDbDate() : m_julianDay(0), m_fraction(0.0) {}

KxDbDate::KxDbDate(std::int32_t julianDay, double julianFraction) : m_julianDay(julianDay), m_fraction(julianFraction) {
    // Carry whole days out of the fraction, so that 0 <= fraction < 1 always holds.
    if (!std::isfinite(m_fraction)) {
        m_fraction = 0.0;
    }
    // floor also handles negative fractions: day 10 with -0.25 becomes day 9 with 0.75.
    const double whole = std::floor(m_fraction);
    m_julianDay += static_cast<std::int32_t>(whole);
    m_fraction -= whole;
    // A tiny negative fraction plus 1 can round to exactly 1.0, which has to be carried once more.
    if (m_fraction >= 1.0) {
        m_fraction = 0.0;
        ++m_julianDay;
    }
}

// Gregorian calendar to Julian day number (Fliegel and Van Flandern); the fraction counts
// from midnight, as drawing dates do.
KxDbDate KxDbDate::fromCalendar(short month, short day, short year, short hour, short minute, short second,
                                short millisecond) {
    // a is 1 for January and February, which then count as months 10 and 11 of the year before, so
    // a leap day comes last. For 1 January 2000, y is 6799 and m is 10, which gives day 2451545.
    const std::int32_t a = (14 - month) / 12;
    const std::int32_t y = year + 4800 - a;
    const std::int32_t m = month + 12 * a - 3;
    const std::int32_t julianDay = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
    // The parts are not range-checked: hour 24 makes a fraction of 1, which the constructor
    // carries into the next day.
    const std::int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return KxDbDate(julianDay, static_cast<double>(ms) / kMillisecondsPerDay);
}

KxDbDate KxDbDate::now() {
    return korvex::clock::now();
}

KxDbDate KxDbDate::fromDuration(std::int64_t milliseconds) {
    // No shorter than nothing, no longer than the whole days a date counts.
    constexpr std::int64_t kLongest = std::int64_t{INT32_MAX} * kMillisecondsPerDay + kMillisecondsPerDay - 1;
    milliseconds = std::clamp<std::int64_t>(milliseconds, 0, kLongest);
    return KxDbDate(static_cast<std::int32_t>(milliseconds / kMillisecondsPerDay),
                    static_cast<double>(milliseconds % kMillisecondsPerDay) / kMillisecondsPerDay);
}

void KxDbDate::getDate(short& month, short& day, short& year) const {
    const std::int32_t a = m_julianDay + 32044;
    // Undoes fromCalendar: b counts centuries (four hold 146097 days), d the years within one
    // (four hold 1461 days) and m the months from March. m / 10 is 1 for January and February and
    // moves them into the next year.
    const std::int32_t b = (4 * a + 3) / 146097;
    const std::int32_t c = a - 146097 * b / 4;
    const std::int32_t d = (4 * c + 3) / 1461;
    const std::int32_t e = c - 1461 * d / 4;
    const std::int32_t m = (5 * e + 2) / 153;
    day = static_cast<short>(e - (153 * m + 2) / 5 + 1);
    month = static_cast<short>(m + 3 - 12 * (m / 10));
    year = static_cast<short>(100 * b + d - 4800 + m / 10);
}

void KxDbDate::getTime(short& hour, short& minute, short& second, short& millisecond) const {
    const std::int64_t ms = millisecondsOf(m_fraction);
    hour = static_cast<short>(ms / 3'600'000);
    minute = static_cast<short>(ms / 60'000 % 60);
    second = static_cast<short>(ms / 1000 % 60);
    millisecond = static_cast<short>(ms % 1000);
}

std::int32_t KxDbDate::julianDay() const {
    return m_julianDay;
}

double KxDbDate::julianFraction() const {
    return m_fraction;
}

std::int32_t KxDbDate::wholeDays() const {
    // The same field as julianDay(), read as a count of days for a value made by fromDuration.
    return m_julianDay;
}

std::int64_t KxDbDate::totalMilliseconds() const {
    return static_cast<std::int64_t>(m_julianDay) * kMillisecondsPerDay + millisecondsOf(m_fraction);
}

bool KxDbDate::operator==(const KxDbDate& other) const {
    // Compares rounded milliseconds, since fractions reached by different arithmetic may differ in
    // their last bits.
    return m_julianDay == other.m_julianDay && millisecondsOf(m_fraction) == millisecondsOf(other.m_fraction);
}
