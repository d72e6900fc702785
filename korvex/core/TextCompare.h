#pragma once
#include <string>
#include "host/KxExport.h"

namespace korvex {

// Equal without regard to letter case, by the system's ordinal case folding.
KXCORE_API bool equalNoCase(const std::wstring& a, const std::wstring& b);

}  // namespace korvex
