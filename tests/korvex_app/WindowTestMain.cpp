// The main window's tests run with an application object, as korvex.exe has one.
#include <gmock/gmock.h>

#include "framework/CommonControls.h"
#include "framework/WinApp.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    CWinApp app(L"Korvex App Test");
    AfxEnsureCommonControls();
    return RUN_ALL_TESTS();
}
