// The main of the test programs that open windows: they run with an application object, as
// the host has one, and with the common controls registered. A run at a given display DPI
// names it in KX_EXPECTED_DPI (see kx_test_at_dpi); a program that finds the display at
// another DPI tests nothing it was meant to and fails at once.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "framework/CommonControls.h"
#include "framework/WinApp.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (const char* expected = std::getenv("KX_EXPECTED_DPI")) {
        const UINT dpi = GetDpiForSystem();
        if (dpi != std::strtoul(expected, nullptr, 10)) {
            std::fprintf(stderr, "The display is at %u DPI, not at the %s DPI this run is for.\n", dpi, expected);
            return 1;
        }
    }
    CWinApp app(L"Window Test");
    AfxEnsureCommonControls();
    return RUN_ALL_TESTS();
}
