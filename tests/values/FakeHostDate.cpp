// The host's date type, as the fake host hands it out: a Julian day number and the fraction
// of that day, converted through the system's own calendar functions.
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "host/KxDbDate.h"

namespace {

constexpr std::int32_t kJulianDayOf1601 = 2305814;  // 1 January 1601, the file-time epoch
constexpr std::int64_t kTicksPerDay = 864000000000;  // 100-nanosecond ticks
constexpr std::int64_t kTicksPerMillisecond = 10000;
constexpr std::int64_t kMillisecondsPerDay = 86400000;

// Rounds to the nearest millisecond, so 13 / 1440.0 gives exactly 780000 even when the stored
// fraction is a hair short. The upper limit keeps a fraction just below 1 within its day:
// 0.9999999999 rounds to 86400000 and is held at 86399999, which reads as 23:59:59.999 and not as
// hour 24.
std::int64_t FractionMilliseconds(double fraction) {
    return std::clamp<std::int64_t>(std::llround(fraction * kMillisecondsPerDay), 0, kMillisecondsPerDay - 1);
}

}  // namespace

KxDbDate::KxDbDate() : m_julianDay(0), m_fraction(0.0) {}

KxDbDate::KxDbDate(std::int32_t julianDay, double julianFraction)
    : m_julianDay(julianDay), m_fraction(julianFraction) {}

KxDbDate KxDbDate::fromCalendar(short month, short day, short year, short hour, short minute,
                                short second, short millisecond) {
    const SYSTEMTIME time{static_cast<WORD>(year), static_cast<WORD>(month), 0, static_cast<WORD>(day),
                          static_cast<WORD>(hour), static_cast<WORD>(minute), static_cast<WORD>(second),
                          static_cast<WORD>(millisecond)};
    FILETIME fileTime{};
    // A date the calendar does not have, such as 30 February, is refused here and comes back as
    // the default date, day 0 with fraction 0.
    if (!SystemTimeToFileTime(&time, &fileTime)) {
        return KxDbDate();
    }
    // The file time comes in two 32-bit halves; the high one is widened before the shift so that
    // its bits are kept.
    const auto ticks = static_cast<std::int64_t>((std::uint64_t{fileTime.dwHighDateTime} << 32) | fileTime.dwLowDateTime);
    const auto days = static_cast<std::int32_t>(ticks / kTicksPerDay);
    // The inner division is done in integers and gives whole milliseconds; the last one is done in
    // floating point. Noon is 432000000000 ticks, then 43200000 milliseconds, then 0.5.
    const double fraction = static_cast<double>((ticks % kTicksPerDay) / kTicksPerMillisecond) / kMillisecondsPerDay;
    return KxDbDate(kJulianDayOf1601 + days, fraction);
}

KxDbDate KxDbDate::now() {
    SYSTEMTIME time{};
    GetLocalTime(&time);
    return fromCalendar(static_cast<short>(time.wMonth), static_cast<short>(time.wDay), static_cast<short>(time.wYear),
                        static_cast<short>(time.wHour), static_cast<short>(time.wMinute),
                        static_cast<short>(time.wSecond), static_cast<short>(time.wMilliseconds));
}

// A duration uses the same two fields as a date, but the day field counts days from zero. 26 hours
// are 93600000 ms: one day, and 7200000 / 86400000 as the fraction.
KxDbDate KxDbDate::fromDuration(std::int64_t milliseconds) {
    return KxDbDate(static_cast<std::int32_t>(milliseconds / kMillisecondsPerDay),
                    static_cast<double>(milliseconds % kMillisecondsPerDay) / kMillisecondsPerDay);
}

void KxDbDate::getDate(short& month, short& day, short& year) const {
    // Widened to 64 bits before the multiplication, since even one day of ticks does not fit in 32
    // bits. A day before 1601 gives a negative count, which as a file time has its top bit set and
    // is refused by the system call.
    const auto ticks = static_cast<std::uint64_t>(std::int64_t{m_julianDay - kJulianDayOf1601} * kTicksPerDay);
    const FILETIME fileTime{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME time{};
    FileTimeToSystemTime(&fileTime, &time);
    month = static_cast<short>(time.wMonth);
    day = static_cast<short>(time.wDay);
    year = static_cast<short>(time.wYear);
}

void KxDbDate::getTime(short& hour, short& minute, short& second, short& millisecond) const {
    // All four parts come from one rounded count, so they agree with each other; rounding each
    // part by itself could show 12 minutes and 0 seconds for a time just short of 13 minutes.
    const std::int64_t milliseconds = FractionMilliseconds(m_fraction);
    hour = static_cast<short>(milliseconds / 3600000);
    minute = static_cast<short>(milliseconds / 60000 % 60);
    second = static_cast<short>(milliseconds / 1000 % 60);
    millisecond = static_cast<short>(milliseconds % 1000);
}

std::int32_t KxDbDate::julianDay() const {
    return m_julianDay;
}

double KxDbDate::julianFraction() const {
    return m_fraction;
}

std::int32_t KxDbDate::wholeDays() const {
    return m_julianDay;
}

std::int64_t KxDbDate::totalMilliseconds() const {
    // The day number is widened first, because 25 days of milliseconds already exceed a 32-bit
    // integer.
    return std::int64_t{m_julianDay} * kMillisecondsPerDay + FractionMilliseconds(m_fraction);
}

bool KxDbDate::operator==(const KxDbDate& other) const {
    // The fractions are compared exactly, so two values can differ here and still give the same
    // getTime.
    return m_julianDay == other.m_julianDay && m_fraction == other.m_fraction;
}
