// The conversions of kxdbRToS and kxdbAngToS. The formats are described with their
// declarations in host/kxdbConversion.h.
#include "korvex/core/Conversion.h"

#include <charconv>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <string>
#include "host/resbuf.h"

namespace korvex::conversion {
namespace {

constexpr int kDecimalUnits = 2;
constexpr int kDegreeUnits = 0;
constexpr int kLargestPrecision = 8;

int currentSetting(SettingReader read, const wchar_t* variable, int fallback) {
    const auto value = read(variable);
    return value && value->type == RTSHORT ? value->shortValue : fallback;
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

bool validPrecision(int precision) {
    return precision >= 0 && precision <= kLargestPrecision;
}

// A system variable that stands in for an argument of -1, with its value at start.
struct Setting {
    const wchar_t* variable;
    int atStart;
};

// Puts the host's current settings in for -1; then whether the request is one this host
// renders: its one unit mode, a valid precision and a finite value.
bool rendered(double value, int& unit, int& precision, int renderedUnit, Setting units, Setting precisionSetting,
              SettingReader read) {
    if (unit == -1) {
        unit = currentSetting(read, units.variable, units.atStart);
    }
    if (precision == -1) {
        precision = currentSetting(read, precisionSetting.variable, precisionSetting.atStart);
    }
    return unit == renderedUnit && validPrecision(precision) && std::isfinite(value);
}

}  // namespace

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

int distance(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength, SettingReader read) {
    if (!rendered(value, unit, precision, kDecimalUnits, {L"LUNITS", kDecimalUnits}, {L"LUPREC", 4}, read)) {
        return deliver({}, buffer, bufferLength);
    }
    return deliver(fixedText(value, precision), buffer, bufferLength);
}

int angle(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength, SettingReader read) {
    if (!rendered(value, unit, precision, kDegreeUnits, {L"AUNITS", kDegreeUnits}, {L"AUPREC", 0}, read)) {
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

}  // namespace korvex::conversion
