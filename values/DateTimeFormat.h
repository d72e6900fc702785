#pragma once
#include <windows.h>

#include <string>

class KxDbDate;

namespace vorlik {

// Dates and times in the user's long date and time format. The variants with a locale name
// format for that locale (L"de-DE"); the others for the user-default locale.

// A file time (UTC) as local time: the long date, then two spaces and the time, or the date
// alone when the local time is midnight to the millisecond. Each file time is converted with
// the time-zone rules in force at its own date, so a file written in winter keeps its winter
// time when viewed in summer. A file time that cannot be converted gives the empty text.
std::wstring FormatFileTime(const FILETIME& fileTime);
std::wstring FormatFileTime(const FILETIME& fileTime, const wchar_t* localeName);

// A drawing date as the host keeps it (already local, shown unchanged): the long date, two
// spaces and the time, also at midnight. A date the locale cannot show (the host's day 0 of a
// drawing that holds no date) gives the empty text.
std::wstring FormatDrawingDate(const KxDbDate& date);
std::wstring FormatDrawingDate(const KxDbDate& date, const wchar_t* localeName);

}  // namespace vorlik
