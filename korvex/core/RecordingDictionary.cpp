#include "korvex/core/RecordingDictionary.h"

#include "korvex/core/HostJournal.h"
#include "korvex/core/JournalText.h"

namespace korvex {

KxRxObject* RecordingDictionary::at(const wchar_t* key) const {
    journal::record(L"at", {journalText(key, L"")});
    return Dictionary::at(key);
}

KxRxObject* RecordingDictionary::atPut(const wchar_t* key, KxRxObject* object) {
    journal::record(L"atPut", {journalText(key, L"")});
    return Dictionary::atPut(key, object);
}

KxRxObject* RecordingDictionary::remove(const wchar_t* key) {
    journal::record(L"remove", {journalText(key, L"")});
    return Dictionary::remove(key);
}

}  // namespace korvex
