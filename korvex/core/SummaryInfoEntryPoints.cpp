// kxdbGetSummaryInfo, kxdbPutSummaryInfo and kxdbValidateCustomSummaryInfoKey where a module
// calls them: each is recorded in the journal and answers the seams, then does the host's
// work. The summary information goes out as a copy of the drawing's, recording its own calls,
// and comes back in as a whole.
#include "host/KxDbDatabaseSummaryInfo.h"
#include "korvex/core/CustomKeyRule.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/JournalText.h"
#include "korvex/core/RecordingSummaryInfo.h"
#include "korvex/core/SeamState.h"

Kx::ErrorStatus kxdbGetSummaryInfo(KxDbDatabase* db, KxDbDatabaseSummaryInfo*& info) {
    using korvex::seams::SummaryInfoFailure;
    korvex::journal::record(L"kxdbGetSummaryInfo", {korvex::journalNameOf(db)});
    info = nullptr;
    korvex::Drawing* drawing = korvex::Documents::instance().find(db);
    if (drawing == nullptr) {
        return Kx::eInvalidInput;
    }
    const SummaryInfoFailure failure = korvex::seamState().summaryInfoFailure;
    if (korvex::refuses(korvex::seams::Call::getSummaryInfo) || failure == SummaryInfoFailure::refuse) {
        return Kx::eNotApplicable;
    }
    info = new korvex::RecordingSummaryInfo(*drawing);
    return failure == SummaryInfoFailure::refuseHandingOut ? Kx::eNotApplicable : Kx::eOk;
}

Kx::ErrorStatus kxdbPutSummaryInfo(const KxDbDatabaseSummaryInfo* info, KxDbDatabase* db) {
    korvex::journal::record(L"kxdbPutSummaryInfo", {korvex::journalNameOf(db)});
    korvex::Drawing* drawing = korvex::Documents::instance().find(db);
    if (drawing == nullptr || info == nullptr) {
        return Kx::eInvalidInput;
    }
    const auto* ours = dynamic_cast<const korvex::SummaryInfo*>(info);
    if (ours == nullptr) {
        return Kx::eWrongObjectType;
    }
    if (korvex::seamState().commitFails || korvex::refuses(korvex::seams::Call::putSummaryInfo)) {
        return Kx::eNotApplicable;
    }
    drawing->setSummary(ours->data());
    return Kx::eOk;
}

Kx::ErrorStatus kxdbValidateCustomSummaryInfoKey(const wchar_t* key, const KxDbDatabaseSummaryInfo* info) {
    const std::wstring name = korvex::journalText(key, L"");
    korvex::journal::record(L"kxdbValidateCustomSummaryInfoKey", {name, info != nullptr ? L"info" : L"(null)"});
    if (const auto& forced = korvex::seamState().keyCheckStatus) {
        return *forced;
    }
    const auto* ours = dynamic_cast<const korvex::SummaryInfo*>(info);
    return korvex::customKeyStatus(name, ours != nullptr ? &ours->data() : nullptr);
}
