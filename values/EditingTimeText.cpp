#include "values/EditingTimeText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "framework/SafeFormat.h"
#include "framework/StringResource.h"
#include "host/KxDbDate.h"
#include "resources/resource.h"

namespace vorlik {

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
constexpr std::int64_t kMillisecondsPerMinute = 60000;
constexpr std::int64_t kMinutesPerDay = 1440;

// Whole minutes of the duration. The fraction of the day is taken to the nearest millisecond
// first: 13 minutes held as a fraction times 1440 comes out a hair below 13, and cutting that
// off would show one minute too few.
std::int64_t WholeMinutes(const KxDbDate& editingTime) {
    const std::int64_t milliseconds = std::llround(editingTime.julianFraction() * kMillisecondsPerDay);
    return std::int64_t{editingTime.wholeDays()} * kMinutesPerDay + milliseconds / kMillisecondsPerMinute;
}

int AsArgument(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

// The resource library can be replaced (a translation), so its format strings are outside
// input: AfxFormatStringN gives the empty text for one whose conversions do not match.
std::wstring FormatEditingTime(const KxDbDate& editingTime) {
    const std::int64_t minutes = WholeMinutes(editingTime);
    if (minutes < 60) {
        return minutes == 1 ? AfxLoadString(IDS_TIME_ONE_MIN) : AfxFormatStringN(IDS_TIME_MINS, AsArgument(minutes));
    }
    const int hours = AsArgument(minutes / 60);
    const int rest = static_cast<int>(minutes % 60);
    if (hours == 1) {
        switch (rest) {
            case 0:
                return AfxLoadString(IDS_TIME_ONE_HOUR);
            case 1:
                return AfxLoadString(IDS_TIME_ONE_HOUR_ONE_MIN);
            default:
                return AfxFormatStringN(IDS_TIME_ONE_HOUR_MINS, rest);
        }
    }
    switch (rest) {
        case 0:
            return AfxFormatStringN(IDS_TIME_HOURS, hours);
        case 1:
            return AfxFormatStringN(IDS_TIME_HOURS_ONE_MIN, hours);
        default:
            return AfxFormatStringN(IDS_TIME_HOURS_MINS, hours, rest);
    }
}

}  // namespace vorlik
