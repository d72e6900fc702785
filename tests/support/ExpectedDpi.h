#pragma once
// The display DPI a test run is for: kx_test_at_dpi names it in KX_EXPECTED_DPI, for the run
// in the project's prefix and for the run in a prefix of another DPI.

namespace kxtest {

// False, with a message, when the run names a DPI and the display is at another: such a
// program would test nothing it was meant to. True when the run names none.
bool DisplayIsAtExpectedDpi();

}  // namespace kxtest
