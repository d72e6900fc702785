// The main of the test programs that open windows: they run with an application object, as
// the host has one, and with the common controls registered, at the display DPI their run
// is for.
#include <gmock/gmock.h>

#include "framework/CommonControls.h"
#include "framework/WinApp.h"
#include "tests/support/ExpectedDpi.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!kxtest::DisplayIsAtExpectedDpi()) {
        return 1;
    }
    CWinApp app(L"Window Test");
    AfxEnsureCommonControls();
    return RUN_ALL_TESTS();
}
