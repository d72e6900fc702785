#include "module/WorkingSummaryInfo.h"

#include "host/KxDbHostApplicationServices.h"

namespace vorlik {

Kx::SummaryInfoPtr WorkingSummaryInfo() {
    KxDbDatabase* const drawing = kxdbHostApplicationServices()->workingDatabase();
    KxDbDatabaseSummaryInfo* handedOut = nullptr;
    const Kx::ErrorStatus status = kxdbGetSummaryInfo(drawing, handedOut);
    // Owned from here, so it is deleted on every path, also when the host handed one out
    // together with a failure.
    Kx::SummaryInfoPtr info(handedOut);
    if (status != Kx::eOk || info == nullptr || info->database() != drawing) {
        info.reset();
    }
    return info;
}

bool CommitSummaryInfo(KxDbDatabaseSummaryInfo& info) {
    try {
        return kxdbPutSummaryInfo(&info, info.database()) == Kx::eOk;
    } catch (...) {
        return false;
    }
}

}  // namespace vorlik
