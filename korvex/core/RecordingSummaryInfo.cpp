#include "korvex/core/RecordingSummaryInfo.h"

#include "korvex/core/HostJournal.h"
#include "korvex/core/JournalText.h"
#include "korvex/core/SeamState.h"

namespace korvex {

bool RecordingSummaryInfo::refusedGet(const wchar_t* call, wchar_t*& out, ownership::Release release) {
    journal::record(call);
    if (!refuses(seams::Call::getSummaryText)) {
        return false;
    }
    out = ownership::handOut(std::wstring(), release);
    return true;
}

bool RecordingSummaryInfo::refusedSet(const wchar_t* call, const wchar_t* text, seams::Call seam) {
    journal::record(call, {journalText(text)});
    return refuses(seam);
}

Kx::ErrorStatus RecordingSummaryInfo::getTitle(wchar_t*& title) const {
    return refusedGet(L"getTitle", title) ? Kx::eNotApplicable : SummaryInfo::getTitle(title);
}
Kx::ErrorStatus RecordingSummaryInfo::setTitle(const wchar_t* title) {
    return refusedSet(L"setTitle", title, seams::Call::setSummaryText) ? Kx::eNotApplicable
                                                                       : SummaryInfo::setTitle(title);
}
Kx::ErrorStatus RecordingSummaryInfo::getSubject(wchar_t*& subject) const {
    return refusedGet(L"getSubject", subject) ? Kx::eNotApplicable : SummaryInfo::getSubject(subject);
}
Kx::ErrorStatus RecordingSummaryInfo::setSubject(const wchar_t* subject) {
    return refusedSet(L"setSubject", subject, seams::Call::setSummaryText) ? Kx::eNotApplicable
                                                                           : SummaryInfo::setSubject(subject);
}
Kx::ErrorStatus RecordingSummaryInfo::getAuthor(wchar_t*& author) const {
    return refusedGet(L"getAuthor", author) ? Kx::eNotApplicable : SummaryInfo::getAuthor(author);
}
Kx::ErrorStatus RecordingSummaryInfo::setAuthor(const wchar_t* author) {
    return refusedSet(L"setAuthor", author, seams::Call::setSummaryText) ? Kx::eNotApplicable
                                                                         : SummaryInfo::setAuthor(author);
}
Kx::ErrorStatus RecordingSummaryInfo::getKeywords(wchar_t*& keywords) const {
    return refusedGet(L"getKeywords", keywords) ? Kx::eNotApplicable : SummaryInfo::getKeywords(keywords);
}
Kx::ErrorStatus RecordingSummaryInfo::setKeywords(const wchar_t* keywords) {
    return refusedSet(L"setKeywords", keywords, seams::Call::setSummaryText) ? Kx::eNotApplicable
                                                                             : SummaryInfo::setKeywords(keywords);
}
Kx::ErrorStatus RecordingSummaryInfo::getComments(wchar_t*& comments) const {
    return refusedGet(L"getComments", comments) ? Kx::eNotApplicable : SummaryInfo::getComments(comments);
}
Kx::ErrorStatus RecordingSummaryInfo::setComments(const wchar_t* comments) {
    return refusedSet(L"setComments", comments, seams::Call::setSummaryText) ? Kx::eNotApplicable
                                                                             : SummaryInfo::setComments(comments);
}

Kx::ErrorStatus RecordingSummaryInfo::getLastSavedBy(wchar_t*& lastSavedBy) const {
    return refusedGet(L"getLastSavedBy", lastSavedBy, kLastSavedByRelease) ? Kx::eNotApplicable
                                                                           : SummaryInfo::getLastSavedBy(lastSavedBy);
}

Kx::ErrorStatus RecordingSummaryInfo::setLastSavedBy(const wchar_t* lastSavedBy) {
    return refusedSet(L"setLastSavedBy", lastSavedBy, seams::Call::setLastSavedBy)
               ? Kx::eNotApplicable
               : SummaryInfo::setLastSavedBy(lastSavedBy);
}

Kx::ErrorStatus RecordingSummaryInfo::getRevisionNumber(wchar_t*& revisionNumber) const {
    return refusedGet(L"getRevisionNumber", revisionNumber) ? Kx::eNotApplicable
                                                            : SummaryInfo::getRevisionNumber(revisionNumber);
}

int RecordingSummaryInfo::numCustomInfo() const {
    journal::record(L"numCustomInfo");
    return SummaryInfo::numCustomInfo();
}

Kx::ErrorStatus RecordingSummaryInfo::addCustomSummaryInfo(const wchar_t* key, const wchar_t* value) {
    journal::record(L"addCustomSummaryInfo", {journalText(key), journalText(value)});
    return SummaryInfo::addCustomSummaryInfo(key, value);
}

Kx::ErrorStatus RecordingSummaryInfo::deleteCustomSummaryInfo(int index) {
    journal::record(L"deleteCustomSummaryInfo", {std::to_wstring(index)});
    return SummaryInfo::deleteCustomSummaryInfo(index);
}

Kx::ErrorStatus RecordingSummaryInfo::getCustomSummaryInfo(int index, wchar_t*& key, wchar_t*& value) const {
    journal::record(L"getCustomSummaryInfo", {std::to_wstring(index)});
    if (refuses(seams::Call::getCustomInfo)) {
        key = ownership::handOut(std::wstring(), kTextRelease);
        value = ownership::handOut(std::wstring(), kTextRelease);
        return Kx::eNotApplicable;
    }
    return SummaryInfo::getCustomSummaryInfo(index, key, value);
}

Kx::ErrorStatus RecordingSummaryInfo::setCustomSummaryInfo(int index, const wchar_t* key, const wchar_t* value) {
    journal::record(L"setCustomSummaryInfo", {std::to_wstring(index), journalText(key), journalText(value)});
    return SummaryInfo::setCustomSummaryInfo(index, key, value);
}

KxDbDatabase* RecordingSummaryInfo::database() const {
    journal::record(L"database");
    return seamState().summaryDatabase.value_or(SummaryInfo::database());
}

}  // namespace korvex
