#include "values/DateTimeFormat.h"

#include <algorithm>
#include <array>

#include "host/KxDbDate.h"

namespace {

constexpr int kAreaLength = 200;
constexpr int kTimeLength = 100;
constexpr wchar_t kDateTimeGap[] = L"  ";
constexpr int kGapLength = 2;

bool IsMidnight(const SYSTEMTIME& time) {
    return time.wHour == 0 && time.wMinute == 0 && time.wSecond == 0 && time.wMilliseconds == 0;
}

// The long date, then (if withTime) two spaces and the time, all within one area. A date or
// time that the locale formatter refuses is left out rather than shown half written.
std::wstring FormatDateAndTime(const SYSTEMTIME& time, bool withTime, LCID locale) {
    std::array<wchar_t, kAreaLength> area{};
    const int dateWithTerminator =
        GetDateFormatW(locale, DATE_LONGDATE, &time, nullptr, area.data(), kAreaLength);
    const int dateLength = dateWithTerminator > 0 ? dateWithTerminator - 1 : 0;
    area[dateLength] = L'\0';

    const int timeStart = dateLength + kGapLength;
    const int timeRoom = std::min(kTimeLength, kAreaLength - timeStart);
    if (withTime && timeRoom > 1) {
        std::copy_n(kDateTimeGap, kGapLength, area.data() + dateLength);
        if (GetTimeFormatW(locale, 0, &time, nullptr, area.data() + timeStart, timeRoom) == 0) {
            area[dateLength] = L'\0';
        }
    }
    return std::wstring(area.data());
}

}  // namespace

std::wstring FormatFileTime(const FILETIME& fileTime, LCID locale) {
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&fileTime, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
        return std::wstring();
    }
    return FormatDateAndTime(local, !IsMidnight(local), locale);
}

std::wstring FormatFileTime(const FILETIME& fileTime) {
    return FormatFileTime(fileTime, LOCALE_USER_DEFAULT);
}

std::wstring FormatDrawingDate(const KxDbDate& date, LCID locale) {
    SYSTEMTIME time{};
    short month = 0, day = 0, year = 0;
    short hour = 0, minute = 0, second = 0, millisecond = 0;
    date.getDate(month, day, year);
    date.getTime(hour, minute, second, millisecond);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wYear = static_cast<WORD>(year);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    time.wMilliseconds = static_cast<WORD>(millisecond);
    return FormatDateAndTime(time, true, locale);
}

std::wstring FormatDrawingDate(const KxDbDate& date) {
    return FormatDrawingDate(date, LOCALE_USER_DEFAULT);
}
