#pragma once
#include <cstdint>
#include "host/KxExport.h"

// A drawing date: a Julian day number and the fraction of that day. Used both for points in
// time (creation, update) and for a duration (total editing time: whole days and a fraction).
class KXCORE_API KxDbDate {
public:
    KxDbDate();  // day 0, fraction 0
    KxDbDate(std::int32_t julianDay, double julianFraction);

    static KxDbDate fromCalendar(short month, short day, short year, short hour, short minute, short second,
                                 short millisecond);
    // Now, in local time, as the host keeps its drawing dates.
    static KxDbDate now();
    // A duration of the given milliseconds, as held in a total editing time.
    static KxDbDate fromDuration(std::int64_t milliseconds);

    void getDate(short& month, short& day, short& year) const;
    void getTime(short& hour, short& minute, short& second, short& millisecond) const;
    std::int32_t julianDay() const;
    double julianFraction() const;
    // Whole days of a duration (a duration starts at day 0).
    std::int32_t wholeDays() const;
    std::int64_t totalMilliseconds() const;

    bool operator==(const KxDbDate& other) const;

private:
    std::int32_t m_julianDay;
    double m_fraction;  // 0 <= m_fraction < 1
};
