// The dialog tests run with an application object, as the host has one, and find the
// module's templates and strings in the built resource library, as the module does once it
// is loaded.
#include <gmock/gmock.h>

#include "framework/CommonControls.h"
#include "framework/WinApp.h"
#include "tests/support/ExpectedDpi.h"
#include "tests/values/CurrentResourceLibrary.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!kxtest::DisplayIsAtExpectedDpi()) {
        return 1;
    }
    CWinApp app(L"Dialogs Test");
    AfxEnsureCommonControls();
    const kxtest::CurrentResourceLibrary resources(kxtest::kModuleStrings);
    if (!resources.loaded()) {
        std::fprintf(stderr, "vorlikRes.dll is not beside the test program\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
