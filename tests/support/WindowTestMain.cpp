// The main of the test programs that open windows: they run with an application object, as
// the host has one, and with the common controls registered.
#include <gmock/gmock.h>

#include "framework/CommonControls.h"
#include "framework/WinApp.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    CWinApp app(L"Window Test");
    AfxEnsureCommonControls();
    return RUN_ALL_TESTS();
}
