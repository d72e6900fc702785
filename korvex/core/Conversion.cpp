// kxdbRToS and kxdbAngToS. The formats are described with their declarations in
// host/kxdbConversion.h.
#include "host/kxdbConversion.h"

#include <charconv>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <string>
#include "host/resbuf.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/SystemVariables.h"

namespace {

constexpr int kDecimalUnits = 2;
constexpr int kDegreeUnits = 0;
constexpr int kLargestPrecision = 8;

int currentSetting(const wchar_t* variable, int fallback) {
    const auto value = korvex::variables::get(variable);
    return value && value->type == RTSHORT ? value->shortValue : fallback;
}

// value with precision decimals, '.' as separator, no grouping, no negative zero.
std::wstring fixedText(double value, int precision) {
    char text[400];
    auto [end, error] = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, precision);
    if (error != std::errc()) {
        return {};
    }
    std::wstring wide(text, end);
    if (wide.starts_with(L'-') && wide.find_first_not_of(L"-0.") == std::wstring::npos) {
        wide.erase(0, 1);
    }
    return wide;
}

int deliver(const std::wstring& text, wchar_t* buffer, std::size_t bufferLength) {
    if (buffer == nullptr || bufferLength == 0) {
        return RTERROR;
    }
    if (text.empty() || text.size() >= bufferLength) {
        buffer[0] = L'\0';
        return RTERROR;
    }
    text.copy(buffer, text.size());
    buffer[text.size()] = L'\0';
    return RTNORM;
}

bool validPrecision(int precision) { return precision >= 0 && precision <= kLargestPrecision; }

std::wstring argumentsText(double value, int unit, int precision) {
    return fixedText(value, 6) + L", " + std::to_wstring(unit) + L", " + std::to_wstring(precision);
}

}  // namespace

int kxdbRToS(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength) {
    korvex::journal::record(L"kxdbRToS", {argumentsText(value, unit, precision)});
    if (unit == -1) {
        unit = currentSetting(L"LUNITS", kDecimalUnits);
    }
    if (precision == -1) {
        precision = currentSetting(L"LUPREC", 4);
    }
    if (unit != kDecimalUnits || !validPrecision(precision) || !std::isfinite(value)) {
        return deliver({}, buffer, bufferLength);
    }
    return deliver(fixedText(value, precision), buffer, bufferLength);
}

int kxdbAngToS(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength) {
    korvex::journal::record(L"kxdbAngToS", {argumentsText(value, unit, precision)});
    if (unit == -1) {
        unit = currentSetting(L"AUNITS", kDegreeUnits);
    }
    if (precision == -1) {
        precision = currentSetting(L"AUPREC", 0);
    }
    if (unit != kDegreeUnits || !validPrecision(precision) || !std::isfinite(value)) {
        return deliver({}, buffer, bufferLength);
    }
    // A direction: brought into [0, 360) degrees, also after rounding to the precision, so
    // that a hair below a full turn reads 0, not 360.
    double degrees = std::fmod(value, 2 * std::numbers::pi) * 180.0 / std::numbers::pi;
    if (degrees < 0) {
        degrees += 360.0;
    }
    if (std::wcstod(fixedText(degrees, precision).c_str(), nullptr) >= 360.0) {
        degrees = 0.0;
    }
    return deliver(fixedText(degrees, precision), buffer, bufferLength);
}
