// The command's tests run with an application object and a main window, as the host has them.
#include <gmock/gmock.h>

#include "framework/CommonControls.h"
#include "framework/WinApp.h"
#include "tests/support/TestMainWindow.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    CWinApp app(L"DWGPROPS Command Test");
    AfxEnsureCommonControls();
    const kxtest::TestMainWindow mainWindow(kxtest::TestMainWindow::Visibility::kHidden);
    return RUN_ALL_TESTS();
}
