// An application module for the host's settings-root tests. Its command KXTESTCOUNT (local
// name PROBEZAEHLEN) counts its runs in the remembered settings of a host dialog named
// "KxTestCounter", under "Runs", through the host dialog framework, so a test can read after
// the host has ended where the framework keeps dialog settings in that run.
#include <windows.h>
#include "host/KxRxEntryPoint.h"
#include "host/KxUiDialog.h"
#include "tests/e2e/TestModuleCommandStack.h"

namespace {

void countCommand() {
    // Settings belong to the dialog's name, not its window: none is made.
    CKxUiDialog counter(0);
    counter.SetDialogName(L"KxTestCounter");
    DWORD runs = 0;
    counter.GetDialogData(L"Runs", runs);
    counter.SetDialogData(L"Runs", runs + 1);
}

}  // namespace

extern "C" __declspec(dllexport) KxRx::AppRetCode kxrxEntryPoint(KxRx::AppMsgCode message, void*) noexcept {
    return kxtest::AnswerWithOneCommand(message, L"KXTESTCOUNTER", L"KXTESTCOUNT", L"PROBEZAEHLEN", countCommand);
}
