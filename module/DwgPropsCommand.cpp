#include "module/DwgPropsCommand.h"

#include <windows.h>

#include "dialogs/PropDlg.h"
#include "framework/MessageBox.h"
#include "module/DrawingFileLookup.h"
#include "module/ModuleState.h"
#include "module/TemporaryResourceOverride.h"
#include "module/WorkingSummaryInfo.h"
#include "resources/resource.h"

namespace vorlik {
namespace {

void RunDwgProps() {
    Kx::SummaryInfoPtr info = WorkingSummaryInfo();
    if (info == nullptr) {
        return;
    }
    WIN32_FIND_DATAW fileFacts{};
    LookUpDrawingFile(fileFacts);

    const CTemporaryResourceOverride resources(moduleState().resourceHandle());
    PropDlg dialog;
    dialog.m_pFileFacts = &fileFacts;
    dialog.m_pSummaryInfo = info.get();
    if (dialog.DoModal() == IDOK && !CommitSummaryInfo(*info)) {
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
