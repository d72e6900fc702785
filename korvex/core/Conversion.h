#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include "korvex/core/SystemVariables.h"

// The work of kxdbRToS and kxdbAngToS (host/kxdbConversion.h), with the reading of the
// current settings that stand in for a unit mode or precision of -1 given: the host's
// settings as its callers read them.
namespace korvex::conversion {

// value with precision decimals, '.' as separator, no grouping, no negative zero.
std::wstring fixedText(double value, int precision);

using SettingReader = std::optional<variables::Value> (*)(const std::wstring& name);

int distance(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength, SettingReader read);
int angle(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength, SettingReader read);

}  // namespace korvex::conversion
