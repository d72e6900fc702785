#pragma once
#include <cstddef>
#include "host/KxExport.h"

// A distance or an angle (in radians) as text, in the given unit mode and precision; -1
// takes the drawing's current setting. The text is terminated within bufferLength
// characters; RTNORM on success, RTERROR when it does not fit or an argument is invalid
// (then the buffer holds the empty text if it has any room).
KXCORE_API int kxdbRToS(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength);
KXCORE_API int kxdbAngToS(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength);
