#pragma once
#include <windows.h>

#include <cstdint>

namespace vorlik {

// Counts and amounts in the user's number format: the locale's decimal and thousands
// separators, grouped by the leading group size of the locale's grouping (3;2;0 groups in
// threes all the way left).
//
// Each formatter owns one static result area of 30 characters and returns it; the text stays
// valid until the same formatter runs again, so one integer text and one decimal text can be
// held at once. Not reentrant: for the user-interface thread only.
//
// The variants with a locale name format for that locale (L"de-DE"); the others for the
// user-default locale.

constexpr int kNumberTextLength = 30;

// The count with no decimals: 1234567 gives 1,234,567 in en-US.
const wchar_t* FormatGroupedInteger(std::uint64_t count);
const wchar_t* FormatGroupedInteger(std::uint64_t count, const wchar_t* localeName);

// The amount rounded to three significant digits, shown with two decimals and no zero before
// the separator: 146.484375 gives 146.00, 0.48828125 gives .49, 999.5 gives 1,000.00. An
// amount whose text does not fit the result area (1e20 and more in en-US) gives the empty text.
const wchar_t* FormatGroupedDecimal(double amount);
const wchar_t* FormatGroupedDecimal(double amount, const wchar_t* localeName);

}  // namespace vorlik
