#include "module/SaveHook.h"

#include "host/KxDbDatabaseSummaryInfo.h"
#include "host/KxOwnership.h"
#include "host/kxed.h"

namespace vorlik {

namespace {

void stampLastSavedBy(KxDbDatabase* db) {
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
        // A string value may still be null: then there is no name to record.
        if (name != nullptr) {
            info->setLastSavedBy(name.get());
        }
    }
    // Written back also when the name could not be read; a failed write must not stop the save.
    // Only into the drawing being saved, and only when the object says it is that drawing's:
    // written into another drawing, or into this one on another's word, it would replace a
    // summary with the wrong one.
    if (info->database() == db) {
        kxdbPutSummaryInfo(info.get(), db);
    }
}

}  // namespace

SaveHook::~SaveHook() = default;

void SaveHook::beginSave(KxDbDatabase* db, const wchar_t*) {
    // Nothing may escape into the host's save: a call that throws leaves the drawing as it was,
    // and the save goes on.
    try {
        stampLastSavedBy(db);
    } catch (...) {
    }
}

}  // namespace vorlik
