#pragma once
#include <string>
#include "host/KxExport.h"

namespace korvex {

// The system's own words for a Win32 error code, without the trailing line break.
KXCORE_API std::wstring systemMessage(unsigned long error);

}  // namespace korvex
