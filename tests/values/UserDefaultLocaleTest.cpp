/*
 * Compares each number, size and date formatter called without a locale name with the same call
 * given the user's default locale name. No text is written out as expected, so the test holds
 * under any user locale.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "host/KxDbDate.h"
#include "values/DateTimeFormat.h"
#include "values/FileSizeText.h"
#include "values/NumberFormat.h"

namespace vorlik {
namespace {

// The variants without a locale name follow the user's locale, whichever it is.
TEST(UserDefaultLocale, IsWhatTheFormattersWithoutALocaleNameUse) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    // Without the name the comparisons would mean nothing, so the test stops here.
    ASSERT_GT(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 0);

    EXPECT_EQ(std::wstring(FormatGroupedInteger(1234567, name)), FormatGroupedInteger(1234567));
    EXPECT_EQ(std::wstring(FormatGroupedDecimal(1023.999, name)), FormatGroupedDecimal(1023.999));
    EXPECT_EQ(FormatFileSize(5000000000u, name), FormatFileSize(5000000000u));
    const FILETIME fileTime{0x12345678, 0x01DAD6F0};
    EXPECT_EQ(FormatFileTime(fileTime, name), FormatFileTime(fileTime));
    const KxDbDate date = KxDbDate::fromCalendar(7, 15, 2024, 9, 41, 7, 0);
    EXPECT_EQ(FormatDrawingDate(date, name), FormatDrawingDate(date));
}

}  // namespace
}  // namespace vorlik
