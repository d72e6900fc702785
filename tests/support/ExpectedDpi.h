#pragma once
// The display scale a test run asks for: the test's runner sets KX_EXPECTED_DPI to the
// LogPixels of the prefix it runs the program in.
#include <windows.h>

#include <optional>

namespace kxtest {

// Nothing when the run names no scale (a program started by hand).
std::optional<UINT> ExpectedDpi();

}  // namespace kxtest
