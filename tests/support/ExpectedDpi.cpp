/*
 * Compares the system DPI with the number in KX_EXPECTED_DPI and explains a mismatch on stderr.
 */
#include "tests/support/ExpectedDpi.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace kxtest {

bool DisplayIsAtExpectedDpi() {
    const char* expected = std::getenv("KX_EXPECTED_DPI");
    if (!expected) {
        return true;
    }
    const UINT dpi = GetDpiForSystem();
    // A value that is not a number parses as 0, which matches no display.
    if (dpi == std::strtoul(expected, nullptr, 10)) {
        return true;
    }
    std::fprintf(stderr, "The display is at %u DPI, not at the %s DPI this run is for.\n", dpi, expected);
    return false;
}

}  // namespace kxtest
