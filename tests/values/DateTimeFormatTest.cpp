/*
 * Checks the texts made from two kinds of dates. A FILETIME is UTC and must come out as local
 * time, with the offset in force on its own date, and without a time of day at exact local
 * midnight. A KxDbDate is shown as it stands, with its time and no shift. A date that cannot be
 * converted or formatted gives an empty text. The texts expected for file times hold for one time
 * zone, so a test of the zone itself tells a wrong setup from a wrong conversion.
 */
#include "values/DateTimeFormat.h"

#include <gtest/gtest.h>

#include <ostream>
#include <source_location>
#include <string>

#include "host/KxDbDate.h"
#include "tests/support/CallerTrace.h"

// The test program runs with TZ=America/New_York (see CMakeLists.txt): five hours behind UTC
// in winter, four from the second Sunday of March to the first Sunday of November.

namespace vorlik {
namespace {

struct Utc {
    WORD year, month, day, hour, minute, second, millisecond;
};

// The default argument is evaluated at the call, so caller is the place that called FileTimeOf.
FILETIME FileTimeOf(const Utc& utc, std::source_location caller = std::source_location::current()) {
    const kxtest::CallerTrace trace(caller);
    // The 0 is the day of the week, which SYSTEMTIME holds between month and day and
    // SystemTimeToFileTime ignores.
    const SYSTEMTIME time{utc.year, utc.month, 0, utc.day, utc.hour, utc.minute, utc.second, utc.millisecond};
    FILETIME fileTime{};
    EXPECT_TRUE(SystemTimeToFileTime(&time, &fileTime));
    return fileTime;
}

TEST(TimeZone, IsTheOneTheTestProgramWasStartedWith) {
    TIME_ZONE_INFORMATION zone{};
    GetTimeZoneInformation(&zone);
    // Bias is in minutes and is added to local time to get UTC: 300 is five hours behind, and the
    // -60 of summer time leaves 240, four hours.
    ASSERT_EQ(300, zone.Bias) << "TZ=America/New_York was not honoured";
    ASSERT_EQ(-60, zone.DaylightBias);
}

struct FileTimeCase {
    const char* what;
    const wchar_t* locale;
    Utc utc;
    const wchar_t* text;
};

// A failing case is named by what it checks.
void PrintTo(const FileTimeCase& c, std::ostream* out) {
    *out << c.what;
}

class FileTimeText : public testing::TestWithParam<FileTimeCase> {};

TEST_P(FileTimeText, IsLocalTimeByTheRulesOfItsOwnDate) {
    const FileTimeCase& c = GetParam();
    EXPECT_EQ(std::wstring(c.text), FormatFileTime(FileTimeOf(c.utc), c.locale)) << c.what;
}

// In January 17:30 UTC less five hours is 12:30 PM; in July 16:30 less four is the same. On March
// 10, 2024 the clock goes from 1:59:59 straight to 3:00:00, as 06:59:59 UTC is still five hours
// off and 07:00:00 is four. 04:00 UTC in July is local midnight and gives the date alone, while
// one millisecond more brings back 12:00:00 AM.
INSTANTIATE_TEST_SUITE_P(
    Seasons, FileTimeText,
    testing::Values(
        FileTimeCase{"winter", L"en-US", {2024, 1, 15, 17, 30, 0, 0}, L"Monday, January 15, 2024  12:30:00 PM"},
        FileTimeCase{"spring", L"en-US", {2024, 4, 15, 16, 45, 30, 0}, L"Monday, April 15, 2024  12:45:30 PM"},
        FileTimeCase{"summer", L"en-US", {2024, 7, 15, 16, 30, 0, 0}, L"Monday, July 15, 2024  12:30:00 PM"},
        FileTimeCase{"autumn", L"en-US", {2024, 10, 15, 21, 5, 9, 0}, L"Tuesday, October 15, 2024  5:05:09 PM"},
        FileTimeCase{
            "last second of winter time", L"en-US", {2024, 3, 10, 6, 59, 59, 0}, L"Sunday, March 10, 2024  1:59:59 AM"},
        FileTimeCase{
            "first second of summer time", L"en-US", {2024, 3, 10, 7, 0, 0, 0}, L"Sunday, March 10, 2024  3:00:00 AM"},
        FileTimeCase{"winter midnight", L"en-US", {2024, 1, 15, 5, 0, 0, 0}, L"Monday, January 15, 2024"},
        FileTimeCase{"summer midnight", L"en-US", {2024, 7, 15, 4, 0, 0, 0}, L"Monday, July 15, 2024"},
        FileTimeCase{
            "a millisecond after midnight", L"en-US", {2024, 7, 15, 4, 0, 0, 1}, L"Monday, July 15, 2024  12:00:00 AM"},
        FileTimeCase{"midnight in UTC is evening here",
                     L"en-US",
                     {2024, 7, 15, 0, 0, 0, 0},
                     L"Sunday, July 14, 2024  8:00:00 PM"},
        FileTimeCase{"German summer", L"de-DE", {2024, 7, 15, 16, 30, 0, 0}, L"Montag, 15. Juli 2024  12:30:00"},
        FileTimeCase{"German midnight", L"de-DE", {2024, 1, 15, 5, 0, 0, 0}, L"Montag, 15. Januar 2024"}));

TEST(FileTimeText, AFileTimeThatCannotBeConvertedIsEmpty) {
    // All bits set is past the range FileTimeToSystemTime accepts, which ends below
    // 0x8000000000000000.
    const FILETIME beyondTheCalendar{0xFFFFFFFF, 0xFFFFFFFF};
    EXPECT_EQ(L"", FormatFileTime(beyondTheCalendar, L"en-US"));
}

struct DrawingDateCase {
    const char* what;
    const wchar_t* locale;
    // Month, day, year is the order in which KxDbDate::fromCalendar is given them.
    short month, day, year, hour, minute, second, millisecond;
    const wchar_t* text;
};

// A failing case is named by what it checks.
void PrintTo(const DrawingDateCase& c, std::ostream* out) {
    *out << c.what;
}

class DrawingDateText : public testing::TestWithParam<DrawingDateCase> {};

TEST_P(DrawingDateText, ShowsTheHostDateUnchangedWithItsTime) {
    const DrawingDateCase& c = GetParam();
    const KxDbDate date = KxDbDate::fromCalendar(c.month, c.day, c.year, c.hour, c.minute, c.second, c.millisecond);
    EXPECT_EQ(std::wstring(c.text), FormatDrawingDate(date, c.locale)) << c.what;
}

// Midnight keeps its time here, unlike in the file times, and 17:30 comes out as 5:30 PM, not five
// hours earlier.
INSTANTIATE_TEST_SUITE_P(Dates, DrawingDateText,
                         testing::Values(DrawingDateCase{"midnight", L"en-US", 7, 15, 2024, 0, 0, 0, 0,
                                                         L"Monday, July 15, 2024  12:00:00 AM"},
                                         DrawingDateCase{"winter midnight", L"en-US", 1, 1, 2025, 0, 0, 0, 0,
                                                         L"Wednesday, January 1, 2025  12:00:00 AM"},
                                         DrawingDateCase{"no time-zone shift", L"en-US", 1, 15, 2024, 17, 30, 0, 0,
                                                         L"Monday, January 15, 2024  5:30:00 PM"},
                                         DrawingDateCase{"last second of a day", L"en-US", 12, 31, 1999, 23, 59, 59, 0,
                                                         L"Friday, December 31, 1999  11:59:59 PM"},
                                         DrawingDateCase{"German midnight", L"de-DE", 7, 15, 2024, 0, 0, 0, 0,
                                                         L"Montag, 15. Juli 2024  00:00:00"}));

// A drawing file may hold no date at all; the host then gives its day 0, far before any
// calendar the locale formatter accepts. A time of day with no date would be no point in time.
TEST(DrawingDateText, ADateTheLocaleRefusesGivesTheEmptyText) {
    EXPECT_EQ(L"", FormatDrawingDate(KxDbDate(), L"en-US"));
    // Day 0 again, now with a time of day, which must not be shown alone.
    EXPECT_EQ(L"", FormatDrawingDate(KxDbDate(0, 0.5), L"en-US"));
}

}  // namespace
}  // namespace vorlik
