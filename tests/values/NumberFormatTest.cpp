/*
 * Checks the grouped texts for whole numbers and for decimal amounts in several locales. Both
 * formatters return a pointer to an area that their next call writes again, so a result has to be
 * compared or copied before the same formatter runs once more. Amounts that do not fit in the
 * area, or are no finite number, must give the empty text.
 */
#include "values/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace vorlik {
namespace {

struct IntegerCase {
    const wchar_t* locale;
    std::uint64_t count;
    const wchar_t* text;
};

class GroupedInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(GroupedInteger, GroupsInThreesWithTheLocaleSeparator) {
    const IntegerCase& c = GetParam();
    // Wrapping the expected text in a std::wstring makes this compare characters; two plain
    // pointers would be compared by address.
    EXPECT_EQ(std::wstring(c.text), FormatGroupedInteger(c.count, c.locale));
}

// hi-IN's grouping is 3;2;0, and its leading group size repeats: still threes.
INSTANTIATE_TEST_SUITE_P(Locales, GroupedInteger,
                         testing::Values(IntegerCase{L"en-US", 0, L"0"}, IntegerCase{L"en-US", 999, L"999"},
                                         IntegerCase{L"en-US", 1234567, L"1,234,567"},
                                         IntegerCase{L"en-US", 3000000000u, L"3,000,000,000"},
                                         IntegerCase{L"en-US", 5000000000u, L"5,000,000,000"},
                                         IntegerCase{L"en-US", UINT64_MAX, L"18,446,744,073,709,551,615"},
                                         IntegerCase{L"de-DE", 1234567, L"1.234.567"},
                                         IntegerCase{L"hi-IN", 1234567, L"1,234,567"},
                                         IntegerCase{L"hi-IN", 123456789012u, L"123,456,789,012"}));

struct DecimalCase {
    const wchar_t* locale;
    double amount;
    const wchar_t* text;
};

class GroupedDecimal : public testing::TestWithParam<DecimalCase> {};

// The amount is rounded to three significant digits first and then written with two decimals.
// 1023.999 becomes 1020 and shows as 1,020.00; 0.48828125 becomes 0.488 and shows as .49, with no
// zero before the point.
TEST_P(GroupedDecimal, RoundsToThreeSignificantDigitsAndShowsTwoDecimals) {
    const DecimalCase& c = GetParam();
    EXPECT_EQ(std::wstring(c.text), FormatGroupedDecimal(c.amount, c.locale));
}

// 999.5 is the case where rounding adds a digit: it becomes 1000 and so also gains a separator.
// 1e-300 is not zero, but nothing of it is left in two decimals.
INSTANTIATE_TEST_SUITE_P(
    Locales, GroupedDecimal,
    testing::Values(DecimalCase{L"en-US", 146.484375, L"146.00"}, DecimalCase{L"en-US", 12.345, L"12.30"},
                    DecimalCase{L"en-US", 0.48828125, L".49"}, DecimalCase{L"en-US", 0.0, L".00"},
                    DecimalCase{L"en-US", 999.5, L"1,000.00"}, DecimalCase{L"en-US", 1023.999, L"1,020.00"},
                    DecimalCase{L"en-US", 4768.37158203125, L"4,770.00"},
                    DecimalCase{L"en-US", 123456789.0, L"123,000,000.00"},
                    DecimalCase{L"en-US", 9.99e19, L"99,900,000,000,000,000,000.00"},
                    DecimalCase{L"en-US", 1e-300, L".00"}, DecimalCase{L"de-DE", 1023.999, L"1.020,00"},
                    DecimalCase{L"de-DE", 0.48828125, L",49"}, DecimalCase{L"de-DE", 4768.37158203125, L"4.770,00"},
                    DecimalCase{L"hi-IN", 123456789.0, L"123,000,000.00"}));

struct TooLongCase {
    const char* what;
    double amount;
};

// A failing case is named by what it checks.
void PrintTo(const TooLongCase& c, std::ostream* out) {
    *out << c.what;
}

class TooLongDecimal : public testing::TestWithParam<TooLongCase> {};

// The area holds 29 characters: 9.99e19 is the largest amount that fits in en-US (above).
TEST_P(TooLongDecimal, GivesTheEmptyTextAndKeepsNoEarlierText) {
    const TooLongCase& c = GetParam();
    // Puts a valid text into the area first. The failing call must clear it, which the last check
    // sees through this older pointer; otherwise a caller could show the previous amount for the
    // new one.
    const wchar_t* earlier = FormatGroupedDecimal(1.0, L"en-US");
    EXPECT_EQ(std::wstring(), FormatGroupedDecimal(c.amount, L"en-US")) << c.what;
    EXPECT_EQ(std::wstring(), earlier) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, TooLongDecimal,
    testing::Values(TooLongCase{"rounds up past the area", 9.995e19}, TooLongCase{"one digit too many", 1e20},
                    TooLongCase{"26 integer digits", 9.99e25}, TooLongCase{"27 integer digits", 1e26},
                    TooLongCase{"a few hundred digits", 1e300},
                    TooLongCase{"the largest double", std::numeric_limits<double>::max()},
                    TooLongCase{"negative", -1e300}, TooLongCase{"infinite", std::numeric_limits<double>::infinity()},
                    TooLongCase{"not a number", std::numeric_limits<double>::quiet_NaN()}));

// Both pointers are read after both calls, so this fails if the two formatters share one area. A
// caller that puts an amount and a count into one text depends on that.
TEST(NumberAreas, AnIntegerAndADecimalAreHeldAtOnce) {
    const wchar_t* integer = FormatGroupedInteger(1048575, L"en-US");
    const wchar_t* decimal = FormatGroupedDecimal(1023.999, L"en-US");
    EXPECT_EQ(std::wstring(L"1,048,575"), integer);
    EXPECT_EQ(std::wstring(L"1,020.00"), decimal);

    // The same formatter reuses its area: the earlier pointer shows the newer text.
    FormatGroupedInteger(7, L"en-US");
    // Shows that the integer area was reused while the decimal text was left alone.
    EXPECT_EQ(std::wstring(L"7"), integer);
    EXPECT_EQ(std::wstring(L"1,020.00"), decimal);
}

}  // namespace
}  // namespace vorlik
