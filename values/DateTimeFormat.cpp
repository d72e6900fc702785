#include "values/DateTimeFormat.h"

#include <algorithm>
#include <array>

#include "host/KxDbDate.h"

namespace vorlik {

namespace {

constexpr int kAreaLength = 200;
constexpr int kTimeLength = 100;
constexpr wchar_t kDateTimeGap[] = L"  ";
constexpr int kGapLength = 2;

bool IsMidnight(const SYSTEMTIME& time) {
    return time.wHour == 0 && time.wMinute == 0 && time.wSecond == 0 && time.wMilliseconds == 0;
}

// The long date, then (if withTime) two spaces and the time, all within one area. A time that
// the locale formatter refuses is left out rather than shown half written; a refused date
// gives the empty text, as a time of day without its date names no point in time.
std::wstring FormatDateAndTime(const SYSTEMTIME& time, bool withTime, const wchar_t* localeName) {
    std::array<wchar_t, kAreaLength> area{};
    const int dateWithTerminator =
        GetDateFormatEx(localeName, DATE_LONGDATE, &time, nullptr, area.data(), kAreaLength, nullptr);
    if (dateWithTerminator <= 0) {
        return std::wstring();
    }
    const int dateLength = dateWithTerminator - 1;
    area[dateLength] = L'\0';

    const int timeStart = dateLength + kGapLength;
    const int timeRoom = std::min(kTimeLength, kAreaLength - timeStart);
    if (withTime && timeRoom > 1) {
        std::copy_n(kDateTimeGap, kGapLength, area.data() + dateLength);
        if (GetTimeFormatEx(localeName, 0, &time, nullptr, area.data() + timeStart, timeRoom) == 0) {
            area[dateLength] = L'\0';
        }
    }
    return std::wstring(area.data());
}

}  // namespace

std::wstring FormatFileTime(const FILETIME& fileTime, const wchar_t* localeName) {
    // Through calendar time, so the local time uses the daylight-saving rules of the file
    // time's own date; FileTimeToLocalFileTime would apply today's offset to every date.
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&fileTime, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
        return std::wstring();
    }
    return FormatDateAndTime(local, !IsMidnight(local), localeName);
}

std::wstring FormatFileTime(const FILETIME& fileTime) {
    return FormatFileTime(fileTime, LOCALE_NAME_USER_DEFAULT);
}

std::wstring FormatDrawingDate(const KxDbDate& date, const wchar_t* localeName) {
    short month = 0, day = 0, year = 0;
    short hour = 0, minute = 0, second = 0, millisecond = 0;
    date.getDate(month, day, year);
    date.getTime(hour, minute, second, millisecond);
    // The weekday is left for the formatter, which shows the one that belongs to the date.
    SYSTEMTIME time{};
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wYear = static_cast<WORD>(year);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    time.wMilliseconds = static_cast<WORD>(millisecond);
    return FormatDateAndTime(time, true, localeName);
}

std::wstring FormatDrawingDate(const KxDbDate& date) {
    return FormatDrawingDate(date, LOCALE_NAME_USER_DEFAULT);
}

}  // namespace vorlik
