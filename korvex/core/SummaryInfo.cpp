#include "korvex/core/SummaryInfo.h"

namespace korvex {

// m_data is filled by value, so later edits here do not show in the drawing. The count raised here
// is lowered by the destructor.
SummaryInfo::SummaryInfo(Drawing& drawing) : m_data(drawing.data().summary), m_database(&drawing) {
    ownership::summaryInfoCreated();
}

SummaryInfo::~SummaryInfo() {
    ownership::summaryInfoDeleted();
}

Kx::ErrorStatus SummaryInfo::get(const std::wstring& field, wchar_t*& out, ownership::Release release) {
    out = ownership::handOut(field, release);
    return Kx::eOk;
}

Kx::ErrorStatus SummaryInfo::set(std::wstring& field, const wchar_t* text) {
    if (text == nullptr) {
        return Kx::eInvalidInput;
    }
    field = text;
    return Kx::eOk;
}

Kx::ErrorStatus SummaryInfo::getTitle(wchar_t*& title) const {
    return get(m_data.title, title);
}
Kx::ErrorStatus SummaryInfo::setTitle(const wchar_t* title) {
    return set(m_data.title, title);
}
Kx::ErrorStatus SummaryInfo::getSubject(wchar_t*& subject) const {
    return get(m_data.subject, subject);
}
Kx::ErrorStatus SummaryInfo::setSubject(const wchar_t* subject) {
    return set(m_data.subject, subject);
}
Kx::ErrorStatus SummaryInfo::getAuthor(wchar_t*& author) const {
    return get(m_data.author, author);
}
Kx::ErrorStatus SummaryInfo::setAuthor(const wchar_t* author) {
    return set(m_data.author, author);
}
Kx::ErrorStatus SummaryInfo::getKeywords(wchar_t*& keywords) const {
    return get(m_data.keywords, keywords);
}
Kx::ErrorStatus SummaryInfo::setKeywords(const wchar_t* keywords) {
    return set(m_data.keywords, keywords);
}
Kx::ErrorStatus SummaryInfo::getComments(wchar_t*& comments) const {
    return get(m_data.comments, comments);
}
Kx::ErrorStatus SummaryInfo::setComments(const wchar_t* comments) {
    return set(m_data.comments, comments);
}

Kx::ErrorStatus SummaryInfo::getLastSavedBy(wchar_t*& lastSavedBy) const {
    return get(m_data.lastSavedBy, lastSavedBy, kLastSavedByRelease);
}

Kx::ErrorStatus SummaryInfo::setLastSavedBy(const wchar_t* lastSavedBy) {
    return set(m_data.lastSavedBy, lastSavedBy);
}

Kx::ErrorStatus SummaryInfo::getRevisionNumber(wchar_t*& revisionNumber) const {
    return get(m_data.revisionNumber, revisionNumber);
}

int SummaryInfo::numCustomInfo() const {
    return static_cast<int>(m_data.custom.size());
}

// With two entries, 0 and 1 pass while -1 and 2 fail; with none, no index passes.
bool SummaryInfo::validIndex(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_data.custom.size();
}

Kx::ErrorStatus SummaryInfo::addCustomSummaryInfo(const wchar_t* key, const wchar_t* value) {
    if (key == nullptr || value == nullptr) {
        return Kx::eInvalidInput;
    }
    m_data.custom.push_back({key, value, {}});
    return Kx::eOk;
}

Kx::ErrorStatus SummaryInfo::deleteCustomSummaryInfo(int index) {
    if (!validIndex(index)) {
        return Kx::eOutOfRange;
    }
    m_data.custom.erase(m_data.custom.begin() + index);
    return Kx::eOk;
}

Kx::ErrorStatus SummaryInfo::getCustomSummaryInfo(int index, wchar_t*& key, wchar_t*& value) const {
    const bool valid = validIndex(index);
    key = ownership::handOut(valid ? m_data.custom[index].name : std::wstring(), kTextRelease);
    value = ownership::handOut(valid ? m_data.custom[index].value : std::wstring(), kTextRelease);
    return valid ? Kx::eOk : Kx::eOutOfRange;
}

Kx::ErrorStatus SummaryInfo::setCustomSummaryInfo(int index, const wchar_t* key, const wchar_t* value) {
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
    return m_database;
}

const SummaryData& SummaryInfo::data() const {
    return m_data;
}

}  // namespace korvex
