#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include "host/KxExport.h"
#include "host/resbuf.h"

// The host's system variables, read by modules with kxedGetVar. Names are matched without
// regard to letter case.
//
//   LOGINNAME    RTSTR      the Windows user name                                 read-only
//   DWGPREFIX    RTSTR      folder of the working drawing, with trailing backslash read-only
//   DWGNAME      RTSTR      file name of the working drawing                      read-only
//   DWGTITLED    RTSHORT    1 when the working drawing has a file (opened from or  read-only
//                           saved to one), 0 for one never saved under a name
//   MILLISECS    RTLONG     milliseconds since the system started (wraps)          read-only
//   PROJECTNAME  RTSTR      the drawing's project name, empty at start
//   TEXTSIZE     RTREAL     default text height, 2.5 at start
//   SNAPANG      RTANG      snap angle in radians, 0 at start
//   LUNITS       RTSHORT    linear unit mode, 2 (decimal) at start
//   LUPREC       RTSHORT    linear precision (decimal places), 4 at start
//   AUNITS       RTSHORT    angular unit mode, 0 (decimal degrees) at start
//   AUPREC       RTSHORT    angular precision (decimal places), 0 at start
//   INSBASE      RT3DPOINT  insertion base point, (0, 0, 0) at start
//
// DWGPREFIX, DWGNAME and DWGTITLED cannot be read while no drawing is open.
namespace korvex::variables {

struct Value {
    short type = RTSHORT;
    double real = 0.0;              // RTREAL, RTANG
    short shortValue = 0;           // RTSHORT
    std::int32_t longValue = 0;     // RTLONG
    std::wstring text;              // RTSTR
    std::array<double, 3> point{};  // RT3DPOINT

    static Value ofReal(double v) { return {RTREAL, v, 0, 0, {}, {}}; }
    static Value ofAngle(double radians) { return {RTANG, radians, 0, 0, {}, {}}; }
    static Value ofShort(short v) { return {RTSHORT, 0.0, v, 0, {}, {}}; }
    static Value ofLong(std::int32_t v) { return {RTLONG, 0.0, 0, v, {}, {}}; }
    static Value ofText(std::wstring v) { return {RTSTR, 0.0, 0, 0, std::move(v), {}}; }
    static Value ofPoint(double x, double y, double z) { return {RT3DPOINT, 0.0, 0, 0, {}, {x, y, z}}; }
};

// The name as the host keys its variables: upper case.
std::wstring canonicalName(const std::wstring& name);
// The value as the host holds it now, or none for an unknown name or one that cannot be read
// now.
KXCORE_API std::optional<Value> get(const std::wstring& name);
// Sets a writable variable; false for a read-only or unknown one, or a value of another type.
KXCORE_API bool set(const std::wstring& name, const Value& value);
// Every writable variable back to its value at start.
KXCORE_API void resetToDefaults();
// value as kxedGetVar hands it out in result: a text as a new allocation, to be released with
// korx_free.
void writeTo(const Value& value, resbuf& result);

}  // namespace korvex::variables
