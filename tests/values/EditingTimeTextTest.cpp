#include "values/EditingTimeText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/StringResource.h"
#include "host/KxDbDate.h"
#include "resources/resource.h"
#include "tests/values/CurrentResourceLibrary.h"

namespace vorlik {
namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

struct DurationCase {
    std::int64_t milliseconds;
    const wchar_t* text;
};

class EditingTime : public testing::TestWithParam<DurationCase> {};

TEST_P(EditingTime, IsShownInHoursAndMinutes) {
    const DurationCase& c = GetParam();
    EXPECT_EQ(std::wstring(c.text), FormatEditingTime(KxDbDate::fromDuration(c.milliseconds)))
        << c.milliseconds << " ms";
}

INSTANTIATE_TEST_SUITE_P(
    Durations, EditingTime,
    testing::Values(DurationCase{0, L"0 minutes"}, DurationCase{59 * kSecond, L"0 minutes"},
                    DurationCase{1 * kMinute, L"1 minute"}, DurationCase{2 * kMinute, L"2 minutes"},
                    DurationCase{59 * kMinute + 59 * kSecond + 999, L"59 minutes"},
                    DurationCase{60 * kMinute, L"1 hour"}, DurationCase{61 * kMinute, L"1 hour 1 minute"},
                    DurationCase{62 * kMinute, L"1 hour 2 minutes"},
                    DurationCase{119 * kMinute + 30 * kSecond, L"1 hour 59 minutes"},
                    DurationCase{120 * kMinute, L"2 hours"}, DurationCase{121 * kMinute, L"2 hours 1 minute"},
                    DurationCase{125 * kMinute, L"2 hours 5 minutes"},
                    DurationCase{1439 * kMinute, L"23 hours 59 minutes"}, DurationCase{kDay, L"24 hours"},
                    DurationCase{kDay + 1 * kMinute, L"24 hours 1 minute"}, DurationCase{kDay + 2 * kHour, L"26 hours"},
                    DurationCase{3 * kDay + 5 * kHour + 7 * kMinute, L"77 hours 7 minutes"}));

// A whole number of minutes held as a fraction of the day comes out a hair short when
// multiplied back by 1440 (13 minutes as 12.999...); it still counts in full.
TEST(EditingTime, WholeMinutesHeldAsAFractionOfTheDayCountInFull) {
    EXPECT_EQ(L"13 minutes", FormatEditingTime(KxDbDate(0, 13 / 1440.0)));
    EXPECT_EQ(L"1 hour 3 minutes", FormatEditingTime(KxDbDate(0, 63 / 1440.0)));
    EXPECT_EQ(L"24 hours 13 minutes", FormatEditingTime(KxDbDate(1, 13 / 1440.0)));
}

TEST(EditingTime, AMissingStringGivesTheEmptyText) {
    const kxtest::CurrentResourceLibrary altered(kxtest::kAlteredStrings);
    ASSERT_TRUE(altered.loaded());
    EXPECT_EQ(L"", FormatEditingTime(KxDbDate::fromDuration(kDay + 2 * kHour)));
    EXPECT_EQ(L"", FormatEditingTime(KxDbDate::fromDuration(kMinute)));
}

// A replaced resource library is outside input: a format string whose conversions differ
// from the arguments, by kind, by count either way or by a conversion never accepted (%n),
// gives the empty text rather than a text made up from the wrong data.
TEST(EditingTime, AFormatStringThatDoesNotMatchItsArgumentsGivesTheEmptyText) {
    const kxtest::CurrentResourceLibrary altered(kxtest::kAlteredStrings);
    ASSERT_TRUE(altered.loaded());
    const struct {
        unsigned id;
        std::int64_t milliseconds;
    } cases[] = {
        {IDS_TIME_MINS, 2 * kMinute},
        {IDS_TIME_ONE_HOUR_MINS, 62 * kMinute},
        {IDS_TIME_HOURS_ONE_MIN, 121 * kMinute},
        {IDS_TIME_HOURS_MINS, 125 * kMinute},
    };
    for (const auto& c : cases) {
        // The string is there; only its conversions are wrong.
        EXPECT_NE(L"", AfxLoadString(c.id)) << "string " << c.id;
        EXPECT_EQ(L"", FormatEditingTime(KxDbDate::fromDuration(c.milliseconds))) << "string " << c.id;
    }
}

}  // namespace
}  // namespace vorlik
