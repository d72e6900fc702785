#pragma once
#include <cstddef>
#include "host/KxExport.h"

// A distance or an angle (in radians) as text, in the given unit mode and precision; -1
// takes the host's current setting. The text is terminated within bufferLength
// characters; RTNORM on success, RTERROR when it does not fit or an argument is invalid
// (then the buffer holds the empty text if it has any room).
//
// Formats. Both write plain digits with '.' as the decimal separator, whatever the user's
// locale, no digit grouping, a leading '-' for negative distances and never "-0"; the last
// digit is rounded to nearest, an exact tie to even (2.25 to one place gives "2.2").
// Precision is the number of decimal places, 0 to 8.
// - kxdbRToS: unit mode 2 (decimal) only; -1 takes LUNITS (2 at start) and LUPREC (4 at
//   start). 2.5 gives "2.5000", -1234.56789 gives "-1234.5679".
// - kxdbAngToS: unit mode 0 (decimal degrees, no degree sign) only; -1 takes AUNITS (0 at
//   start) and AUPREC (0 at start). The angle is a direction, so the text lies in [0, 360):
//   pi/4 gives "45", -pi/2 gives "270", 2*pi gives "0"; with precision 2, 1 radian gives
//   "57.30".
// Other unit modes, a precision outside 0 to 8, and values that are not finite give RTERROR.
KXCORE_API int kxdbRToS(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength);
KXCORE_API int kxdbAngToS(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength);
