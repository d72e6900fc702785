// The framework's window tests run with an application object, as the host has one.
#include <gmock/gmock.h>

#include "framework/CommonControls.h"
#include "framework/WinApp.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    CWinApp app(L"Framework Test");
    AfxEnsureCommonControls();
    return RUN_ALL_TESTS();
}
