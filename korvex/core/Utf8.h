#pragma once
#include <optional>
#include <string>
#include <string_view>
#include "host/KxExport.h"

namespace korvex {

// UTF-8 and wide text. Text that is not valid UTF-8 has no wide form; a wide text with an
// unpaired surrogate gets U+FFFD in its place, the only form UTF-8 has for it.
KXCORE_API std::optional<std::wstring> fromUtf8(std::string_view text);
KXCORE_API std::string toUtf8(const std::wstring& text);

}  // namespace korvex
