#include "korvex/core/JournalText.h"

#include "korvex/core/Documents.h"

namespace korvex {

std::wstring journalText(const wchar_t* text, const wchar_t* ifNull) {
    return text != nullptr ? text : ifNull;
}

std::wstring journalNameOf(const KxDbDatabase* db) {
    const Drawing* drawing = Documents::instance().find(db);
    return drawing != nullptr ? drawing->journalName() : (db == nullptr ? L"(null)" : L"(not a drawing)");
}

}  // namespace korvex
