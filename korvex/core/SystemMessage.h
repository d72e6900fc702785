#pragma once
#include <string>
#include "host/KxExport.h"

namespace korvex {

// The system's own words for a Win32 error code, without the trailing line break.
KXCORE_API std::wstring systemMessage(unsigned long error);
// The same for an error about subject (a file, a module): where the words name what failed
// ("%1 is not ..."), they name subject.
KXCORE_API std::wstring systemMessage(unsigned long error, const std::wstring& subject);

}  // namespace korvex
