#include "korvex/core/Dictionary.h"

namespace korvex {
namespace {

std::wstring keyText(const wchar_t* key) {
    return key != nullptr ? key : L"";
}

}  // namespace

KxRxObject* Dictionary::at(const wchar_t* key) const {
    auto found = m_entries.find(keyText(key));
    return found != m_entries.end() ? found->second.get() : nullptr;
}

KxRxObject* Dictionary::atPut(const wchar_t* key, KxRxObject* object) {
    std::unique_ptr<KxRxObject>& slot = m_entries[keyText(key)];
    KxRxObject* previous = slot.release();
    slot.reset(object);
    return previous;
}

KxRxObject* Dictionary::remove(const wchar_t* key) {
    auto found = m_entries.find(keyText(key));
    if (found == m_entries.end()) {
        return nullptr;
    }
    KxRxObject* object = found->second.release();
    m_entries.erase(found);
    return object;
}

bool Dictionary::has(const wchar_t* key) const {
    return m_entries.contains(keyText(key));
}

int Dictionary::numEntries() const {
    return static_cast<int>(m_entries.size());
}

}  // namespace korvex
