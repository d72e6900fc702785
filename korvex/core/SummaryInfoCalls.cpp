// kxdbGetSummaryInfo and kxdbPutSummaryInfo: the summary information of an open drawing, out
// as a copy and back in.
#include "host/KxDbDatabaseSummaryInfo.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/SeamState.h"
#include "korvex/core/SummaryInfo.h"

namespace {

// db is only compared with null, not dereferenced, since it may point to something that is no open
// drawing.
std::wstring nameOf(const korvex::Drawing* drawing, const void* db) {
    return drawing != nullptr ? drawing->journalName() : (db == nullptr ? L"(null)" : L"(not a drawing)");
}

}  // namespace

Kx::ErrorStatus kxdbGetSummaryInfo(KxDbDatabase* db, KxDbDatabaseSummaryInfo*& info) {
    using korvex::seams::SummaryInfoFailure;
    korvex::Drawing* drawing = korvex::Documents::instance().find(db);
    korvex::journal::record(L"kxdbGetSummaryInfo", {nameOf(drawing, db)});
    // Cleared before the first return, so a failed call leaves null here, except under
    // refuseHandingOut.
    info = nullptr;
    if (drawing == nullptr) {
        return Kx::eInvalidInput;
    }
    if (korvex::refuses(korvex::seams::Call::getSummaryInfo)) {
        return Kx::eNotApplicable;
    }
    switch (korvex::seamState().summaryInfoFailure) {
        case SummaryInfoFailure::refuse:
            return Kx::eNotApplicable;
        // Fails and yet hands out an object, which the caller must still delete or it stays
        // counted as live.
        case SummaryInfoFailure::refuseHandingOut:
            info = new korvex::SummaryInfo(*drawing);
            return Kx::eNotApplicable;
        case SummaryInfoFailure::none:
            break;
    }
    info = new korvex::SummaryInfo(*drawing);
    return Kx::eOk;
}

Kx::ErrorStatus kxdbPutSummaryInfo(const KxDbDatabaseSummaryInfo* info, KxDbDatabase* db) {
    korvex::Drawing* drawing = korvex::Documents::instance().find(db);
    korvex::journal::record(L"kxdbPutSummaryInfo", {nameOf(drawing, db)});
    // The cast gives null both for a null info and for a foreign implementation. Testing info
    // itself as well separates them: null is eInvalidInput, foreign is eWrongObjectType.
    const auto* ours = dynamic_cast<const korvex::SummaryInfo*>(info);
    if (drawing == nullptr || info == nullptr) {
        return Kx::eInvalidInput;
    }
    if (ours == nullptr) {
        return Kx::eWrongObjectType;
    }
    // With commitFails set, refuses() is not asked at all.
    if (korvex::seamState().commitFails || korvex::refuses(korvex::seams::Call::putSummaryInfo)) {
        return Kx::eNotApplicable;
    }
    // The drawing takes the summary from the copy; info stays the caller's to delete.
    drawing->setSummary(ours->data());
    return Kx::eOk;
}
