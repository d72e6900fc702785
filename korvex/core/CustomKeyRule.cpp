/*
 * Tests a proposed custom property name in a fixed order: empty, then refused characters, then a
 * clash with an entry already there. A name with several faults reports the first of these.
 */
#include "korvex/core/CustomKeyRule.h"

#include "host/KxDbDatabaseSummaryInfo.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/SummaryInfo.h"
#include "korvex/core/TextCompare.h"

namespace korvex {

bool isRefusedNameCharacter(wchar_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || kRefusedNameCharacters.find(c) != std::wstring_view::npos;
}

}  // namespace korvex

Kx::ErrorStatus kxdbValidateCustomSummaryInfoKey(const wchar_t* key, const KxDbDatabaseSummaryInfo* info) {
    const std::wstring name = key != nullptr ? key : L"";
    korvex::journal::record(L"kxdbValidateCustomSummaryInfoKey", {name, info != nullptr ? L"info" : L"(null)"});
    if (name.empty()) {
        return Kx::eEmptyName;
    }
    for (wchar_t c : name) {
        if (korvex::isRefusedNameCharacter(c)) {
            return Kx::eInvalidNameCharacters;
        }
    }
    // A null info, or one of another class, fails the cast and skips the duplicate test. Names
    // that differ only in case clash.
    if (const auto* ours = dynamic_cast<const korvex::SummaryInfo*>(info)) {
        for (const korvex::CustomEntry& entry : ours->data().custom) {
            if (korvex::equalNoCase(entry.name, name)) {
                return Kx::eDuplicateKey;
            }
        }
    }
    return Kx::eOk;
}
