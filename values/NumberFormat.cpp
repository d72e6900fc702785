#include "values/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vorlik {

namespace {

using ResultArea = std::array<wchar_t, kNumberTextLength>;

// Reads one locale text into area; a text that does not fit leaves the area empty.
template <std::size_t N>
void ReadLocaleText(const wchar_t* localeName, LCTYPE type, std::array<wchar_t, N>& area) {
    area.fill(L'\0');
    if (GetLocaleInfoEx(localeName, type, area.data(), static_cast<int>(area.size())) == 0) {
        area.fill(L'\0');
    }
}

// The least the formatter can make of digits: the sign and every integer digit, then the
// separator and the decimals. Only the leading zero of an amount below one is ever dropped.
std::size_t ShortestText(const std::wstring& digits, UINT decimals) {
    const std::size_t integerPart = std::min(digits.find(L'.'), digits.size());
    return integerPart + (decimals == 0 ? 0 : 1 + decimals);
}

// Formats plain digits (optional minus, '.' as decimal point) in the locale's number format
// with the given decimals into area, which is cleared first.
const wchar_t* FormatDigits(const std::wstring& digits, UINT decimals, const wchar_t* localeName, ResultArea& area) {
    area.fill(L'\0');
    // A number too long for the area is refused here, without asking the platform: its
    // formatter has been seen to die on a few hundred integer digits instead of refusing them.
    if (ShortestText(digits, decimals) >= area.size()) {
        return area.data();
    }

    std::array<wchar_t, kNumberTextLength> grouping{};
    std::array<wchar_t, kNumberTextLength> decimalSeparator{};
    // Only one thousands-separator character is taken; a longer one leaves it empty.
    std::array<wchar_t, 2> thousandSeparator{};
    ReadLocaleText(localeName, LOCALE_SGROUPING, grouping);
    ReadLocaleText(localeName, LOCALE_SDECIMAL, decimalSeparator);
    ReadLocaleText(localeName, LOCALE_STHOUSAND, thousandSeparator);

    NUMBERFMTW format{};
    format.NumDigits = decimals;
    // Integers keep their single 0; amounts below one are written without it (.49).
    format.LeadingZero = decimals == 0 ? 1 : 0;
    // The leading group size alone: it repeats all the way left.
    format.Grouping = static_cast<UINT>(_wtoi(grouping.data()));
    format.lpDecimalSep = decimalSeparator.data();
    format.lpThousandSep = thousandSeparator.data();
    format.NegativeOrder = 1;

    if (GetNumberFormatEx(localeName, 0, digits.c_str(), &format, area.data(), kNumberTextLength) == 0) {
        // A refused or too long number leaves no half-written text behind.
        area.fill(L'\0');
    }
    return area.data();
}

std::wstring Widen(const char* text) {
    return std::wstring(text, text + std::strlen(text));
}

// The amount rounded as "%.3g" rounds, in positional notation: the exponent of the rounded
// value decides how many decimals the three significant digits need.
std::wstring ThreeSignificantDigits(double amount) {
    std::array<char, 64> scientific{};
    std::snprintf(scientific.data(), scientific.size(), "%.2e", amount);
    const char* exponentText = std::strchr(scientific.data(), 'e');
    const long exponent = exponentText ? std::strtol(exponentText + 1, nullptr, 10) : 0;
    const int decimals = exponent >= 2 ? 0 : static_cast<int>(2 - exponent);
    const double rounded = std::strtod(scientific.data(), nullptr);

    std::array<char, 400> positional{};
    std::snprintf(positional.data(), positional.size(), "%.*f", decimals, rounded);
    return Widen(positional.data());
}

}  // namespace

const wchar_t* FormatGroupedInteger(std::uint64_t count, const wchar_t* localeName) {
    static ResultArea area;
    return FormatDigits(std::to_wstring(count), 0, localeName, area);
}

const wchar_t* FormatGroupedInteger(std::uint64_t count) {
    return FormatGroupedInteger(count, LOCALE_NAME_USER_DEFAULT);
}

const wchar_t* FormatGroupedDecimal(double amount, const wchar_t* localeName) {
    static ResultArea area;
    return FormatDigits(ThreeSignificantDigits(amount), 2, localeName, area);
}

const wchar_t* FormatGroupedDecimal(double amount) {
    return FormatGroupedDecimal(amount, LOCALE_NAME_USER_DEFAULT);
}

}  // namespace vorlik
