#pragma once
#include <windows.h>
#include <string>

class KxDbDate;

// Dates and times in the user's long date and time format.

// A file time (UTC) as local time: the long date, then two spaces and the time, or the date
// alone when the local time is midnight to the millisecond. Each file time is converted with
// the time-zone rules in force at its own date, so a file written in winter keeps its winter
// time when viewed in summer.
std::wstring FormatFileTime(const FILETIME& fileTime);
std::wstring FormatFileTime(const FILETIME& fileTime, LCID locale);

// A drawing date as the host keeps it (already local, shown unchanged): the long date, two
// spaces and the time, also at midnight.
std::wstring FormatDrawingDate(const KxDbDate& date);
std::wstring FormatDrawingDate(const KxDbDate& date, LCID locale);
