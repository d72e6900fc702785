#pragma once
#include <string>

namespace korvex {

// The system's own words for a Win32 error code, without the trailing line break.
std::wstring systemMessage(unsigned long error);

}  // namespace korvex
