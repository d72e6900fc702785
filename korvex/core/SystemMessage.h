#pragma once
#include <string>
#include "host/KxExport.h"

namespace korvex {

// The system's own words for a Win32 error about subject (a file, a module), without the
// trailing line break: where the words name what failed ("%1 is not ..."), they name subject.
// There is no form without a subject, so no words reach a person with an unfilled insert.
KXCORE_API std::wstring systemMessage(unsigned long error, const std::wstring& subject);

}  // namespace korvex
