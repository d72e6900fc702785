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

// A commit that throws has not written the drawing either.
bool Committed(KxDbDatabaseSummaryInfo& info) {
    try {
        return kxdbPutSummaryInfo(&info, info.database()) == Kx::eOk;
    } catch (...) {
        return false;
    }
}

void RunDwgProps() {
    KxDbDatabase* const drawing = kxdbHostApplicationServices()->workingDatabase();
    KxDbDatabaseSummaryInfo* handedOut = nullptr;
    const Kx::ErrorStatus status = kxdbGetSummaryInfo(drawing, handedOut);
    // Owned from here, so it is deleted on every path, also when the host handed one out
    // together with a failure.
    Kx::SummaryInfoPtr info(handedOut);
    // An object that names another drawing, or none, is not this drawing's summary: the
    // dialog would show that drawing's statistics, and OK would write into it.
    if (status != Kx::eOk || info == nullptr || info->database() != drawing) {
        return;
    }
    WIN32_FIND_DATAW fileFacts{};
    LookUpDrawingFile(fileFacts);

    const CTemporaryResourceOverride resources(moduleState().resourceHandle());
    PropDlg dialog;
    dialog.m_pFileFacts = &fileFacts;
    dialog.m_pSummaryInfo = info.get();
    if (dialog.DoModal() == IDOK && !Committed(*info)) {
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
