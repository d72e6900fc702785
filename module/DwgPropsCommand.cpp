#include "module/DwgPropsCommand.h"

#include <windows.h>

#include "dialogs/PropDlg.h"
#include "framework/MessageBox.h"
#include "host/KxDbHostApplicationServices.h"
#include "host/KxOwnership.h"
#include "module/DrawingFileLookup.h"
#include "module/ModuleState.h"
#include "module/TemporaryResourceOverride.h"
#include "resources/resource.h"

namespace vorlik {
namespace {

void RunDwgProps() {
    KxDbDatabaseSummaryInfo* handedOut = nullptr;
    const Kx::ErrorStatus status = kxdbGetSummaryInfo(kxdbHostApplicationServices()->workingDatabase(), handedOut);
    // Owned from here, so it is deleted on every path, also when the host handed one out
    // together with a failure.
    Kx::SummaryInfoPtr info(handedOut);
    if (status != Kx::eOk || info == nullptr) {
        return;
    }
    WIN32_FIND_DATAW fileFacts{};
    LookUpDrawingFile(fileFacts);

    const CTemporaryResourceOverride resources(moduleState().resourceHandle());
    PropDlg dialog;
    dialog.m_pFileFacts = &fileFacts;
    dialog.m_pSummaryInfo = info.get();
    if (dialog.DoModal() == IDOK && kxdbPutSummaryInfo(info.get(), info->database()) != Kx::eOk) {
        AfxMessageBox(IDS_COMMIT_FAILED, MB_OK, static_cast<UINT>(-1));
    }
    info.reset();
}

}  // namespace

void DwgPropsCommand() {
    // The host runs commands without a guard of its own: nothing may pass back into it. What
    // the command made is released on the way out, the resource source put back.
    try {
        RunDwgProps();
    } catch (...) {
    }
}

}  // namespace vorlik
