/*
 * Gives modules access to a private copy of a drawing's summary fields. The plain text getters and
 * setters funnel into get() and set(), which journal the call, consult the failure seams and then
 * touch the copy; custom entries are handled by index in their own methods. Texts going out are
 * fresh allocations from the ownership account, which the receiver must release with the function
 * chosen for that call. Setters change this object alone.
 */
#include "korvex/core/SummaryInfo.h"

#include "korvex/core/HostJournal.h"
#include "korvex/core/OwnershipAccount.h"
#include "korvex/core/SeamState.h"

namespace korvex {
namespace {

using ownership::Release;

// Building a std::wstring from a null pointer is undefined, so the journal gets a marker instead.
std::wstring argument(const wchar_t* text) {
    return text != nullptr ? text : L"(null)";
}

}  // namespace

// m_data is filled by value, so later edits here do not show in the drawing. The count raised here
// is lowered by the destructor.
SummaryInfo::SummaryInfo(Drawing& drawing) : m_data(drawing.data().summary), m_database(&drawing) {
    ownership::summaryInfoCreated();
}

SummaryInfo::~SummaryInfo() {
    ownership::summaryInfoDeleted();
}

// out receives a new text even when the call is refused, an empty one then, so the receiver owes a
// release whatever status comes back.
Kx::ErrorStatus SummaryInfo::get(const wchar_t* call, const std::wstring& field, wchar_t*& out, Release release) const {
    journal::record(call);
    // Asked before handOut(): if it throws std::bad_alloc, no text has been allocated yet that
    // could leak.
    const bool refused = refuses(seams::Call::getSummaryText);
    out = ownership::handOut(refused ? std::wstring() : field, release);
    return refused ? Kx::eNotApplicable : Kx::eOk;
}

Kx::ErrorStatus SummaryInfo::set(const wchar_t* call, std::wstring& field, const wchar_t* text,
                                 std::optional<seams::Call> seam) {
    journal::record(call, {argument(text)});
    // The seam is tested before the null check, so a refused call with a null text reports
    // eNotApplicable, not eInvalidInput. In both cases the field keeps its old text.
    if (seam && refuses(*seam)) {
        return Kx::eNotApplicable;
    }
    if (text == nullptr) {
        return Kx::eInvalidInput;
    }
    field = text;
    return Kx::eOk;
}

Kx::ErrorStatus SummaryInfo::getTitle(wchar_t*& title) const {
    // Without a release argument get() uses its default, so this text is to be released with the
    // standard free.
    return get(L"getTitle", m_data.title, title);
}
Kx::ErrorStatus SummaryInfo::setTitle(const wchar_t* title) {
    return set(L"setTitle", m_data.title, title, seams::Call::setSummaryText);
}
Kx::ErrorStatus SummaryInfo::getSubject(wchar_t*& subject) const {
    return get(L"getSubject", m_data.subject, subject);
}
Kx::ErrorStatus SummaryInfo::setSubject(const wchar_t* subject) {
    return set(L"setSubject", m_data.subject, subject, seams::Call::setSummaryText);
}
Kx::ErrorStatus SummaryInfo::getAuthor(wchar_t*& author) const {
    return get(L"getAuthor", m_data.author, author);
}
Kx::ErrorStatus SummaryInfo::setAuthor(const wchar_t* author) {
    return set(L"setAuthor", m_data.author, author, seams::Call::setSummaryText);
}
Kx::ErrorStatus SummaryInfo::getKeywords(wchar_t*& keywords) const {
    return get(L"getKeywords", m_data.keywords, keywords);
}
Kx::ErrorStatus SummaryInfo::setKeywords(const wchar_t* keywords) {
    return set(L"setKeywords", m_data.keywords, keywords, seams::Call::setSummaryText);
}
Kx::ErrorStatus SummaryInfo::getComments(wchar_t*& comments) const {
    return get(L"getComments", m_data.comments, comments);
}
Kx::ErrorStatus SummaryInfo::setComments(const wchar_t* comments) {
    return set(L"setComments", m_data.comments, comments, seams::Call::setSummaryText);
}

Kx::ErrorStatus SummaryInfo::getLastSavedBy(wchar_t*& lastSavedBy) const {
    // Unlike the other getters, this text must be released with korx_free; the standard free would
    // be recorded as a mismatch.
    return get(L"getLastSavedBy", m_data.lastSavedBy, lastSavedBy, Release::korxFree);
}

Kx::ErrorStatus SummaryInfo::setLastSavedBy(const wchar_t* lastSavedBy) {
    return set(L"setLastSavedBy", m_data.lastSavedBy, lastSavedBy, seams::Call::setLastSavedBy);
}

Kx::ErrorStatus SummaryInfo::getRevisionNumber(wchar_t*& revisionNumber) const {
    return get(L"getRevisionNumber", m_data.revisionNumber, revisionNumber);
}

int SummaryInfo::numCustomInfo() const {
    journal::record(L"numCustomInfo");
    return static_cast<int>(m_data.custom.size());
}

// With two entries, 0 and 1 pass while -1 and 2 fail; with none, no index passes.
bool SummaryInfo::validIndex(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_data.custom.size();
}

Kx::ErrorStatus SummaryInfo::addCustomSummaryInfo(const wchar_t* key, const wchar_t* value) {
    journal::record(L"addCustomSummaryInfo", {argument(key), argument(value)});
    if (key == nullptr || value == nullptr) {
        return Kx::eInvalidInput;
    }
    // Appended without looking for an equal key, so duplicates can stand side by side, told apart
    // by index alone.
    m_data.custom.push_back({key, value, {}});
    return Kx::eOk;
}

Kx::ErrorStatus SummaryInfo::deleteCustomSummaryInfo(int index) {
    journal::record(L"deleteCustomSummaryInfo", {std::to_wstring(index)});
    if (!validIndex(index)) {
        return Kx::eOutOfRange;
    }
    // Later entries move down by one: after deleting 0 of three, the former 1 is 0. A loop
    // deleting several should run from the highest index.
    m_data.custom.erase(m_data.custom.begin() + index);
    return Kx::eOk;
}

Kx::ErrorStatus SummaryInfo::getCustomSummaryInfo(int index, wchar_t*& key, wchar_t*& value) const {
    journal::record(L"getCustomSummaryInfo", {std::to_wstring(index)});
    const bool refused = refuses(seams::Call::getCustomInfo);
    const bool valid = !refused && validIndex(index);
    // Both texts are handed out whatever the outcome, empty when refused or out of range, so the
    // receiver has two releases to make even after a failure.
    key = ownership::handOut(valid ? m_data.custom[index].name : std::wstring(), Release::crtFree);
    value = ownership::handOut(valid ? m_data.custom[index].value : std::wstring(), Release::crtFree);
    // A refusal takes precedence over a bad index.
    return refused ? Kx::eNotApplicable : valid ? Kx::eOk : Kx::eOutOfRange;
}

Kx::ErrorStatus SummaryInfo::setCustomSummaryInfo(int index, const wchar_t* key, const wchar_t* value) {
    journal::record(L"setCustomSummaryInfo", {std::to_wstring(index), argument(key), argument(value)});
    // Nulls are checked before the index, so a null key with a bad index gives eInvalidInput. Both
    // checks precede the writes, so a failed call leaves the entry as it was.
    if (key == nullptr || value == nullptr) {
        return Kx::eInvalidInput;
    }
    if (!validIndex(index)) {
        return Kx::eOutOfRange;
    }
    // The entry keeps what the file held beside its name and value.
    m_data.custom[index].name = key;
    m_data.custom[index].value = value;
    return Kx::eOk;
}

KxDbDatabase* SummaryInfo::database() const {
    journal::record(L"database");
    // The seam's optional may itself hold a null pointer; that null is then returned, not
    // m_database.
    return seamState().summaryDatabase.value_or(m_database);
}

const SummaryData& SummaryInfo::data() const {
    return m_data;
}

}  // namespace korvex
