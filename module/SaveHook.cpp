#include "module/SaveHook.h"

#include "host/KxDbDatabaseSummaryInfo.h"
#include "host/KxOwnership.h"
#include "host/kxed.h"

namespace vorlik {

SaveHook::~SaveHook() = default;

void SaveHook::beginSave(KxDbDatabase* db, const wchar_t*) {
    KxDbDatabaseSummaryInfo* handedOut = nullptr;
    const Kx::ErrorStatus status = kxdbGetSummaryInfo(db, handedOut);
    // Owned from here, so it is deleted on every path, also when the host handed one out
    // together with a failure.
    const Kx::SummaryInfoPtr info(handedOut);
    if (status != Kx::eOk || info == nullptr) {
        return;
    }
    resbuf login{};
    if (kxedGetVar(L"LOGINNAME", &login) == RTNORM && login.restype == RTSTR) {
        const Kx::KorxText name(login.resval.rstring);
        info->setLastSavedBy(name.get());
    }
    // Written back also when the name could not be read; a failed write must not stop the save.
    kxdbPutSummaryInfo(info.get(), info->database());
}

}  // namespace vorlik
