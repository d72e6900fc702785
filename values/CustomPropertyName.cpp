#include "values/CustomPropertyName.h"

#include <cwctype>

#include "host/KxDbDatabaseSummaryInfo.h"
#include "values/CaseFolding.h"

namespace vorlik {

namespace {

std::wstring_view TrimWhiteSpace(std::wstring_view text) {
    while (!text.empty() && std::iswspace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::iswspace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

// Names are keys of the drawing: two that differ only in letter case would be one property to
// the user, in whatever script the user writes them. So case is folded for all of Unicode
// ("ÄRGER" equals "ärger", "ИМЯ" equals "имя"), not only for A to Z. The folding is Unicode's
// own, with no locale rules: a drawing's names must clash or not the same way on every machine
// that opens it, whatever its system or its user's language (the Turkish dotted and dotless i
// among them).
int FindDuplicateName(std::span<const std::wstring> names, std::wstring_view candidate, int excludedRow) {
    for (std::size_t row = 0; row < names.size(); ++row) {
        if (static_cast<int>(row) != excludedRow && vorlik::EqualIgnoringCase(names[row], candidate)) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

CustomNameVerdict CheckCustomPropertyName(std::wstring_view text, std::span<const std::wstring> names) {
    CustomNameVerdict verdict = CheckCustomPropertyNameForm(text);
    if (verdict.check == CustomNameCheck::kNameOk && FindDuplicateName(names, verdict.name, kNoExcludedRow) >= 0) {
        verdict.check = CustomNameCheck::kNameDuplicate;
    }
    return verdict;
}

CustomNameVerdict CheckCustomPropertyNameForm(std::wstring_view text) {
    CustomNameVerdict verdict{CustomNameCheck::kNameOk, std::wstring(TrimWhiteSpace(text))};
    // Without summary information the host judges the form of the name only: uniqueness is
    // the callers' to decide, against the list, the working copy, never the stored entries.
    switch (kxdbValidateCustomSummaryInfoKey(verdict.name.c_str(), nullptr)) {
        case Kx::eOk:
            break;
        case Kx::eEmptyName:
            verdict.check = CustomNameCheck::kNameEmpty;
            break;
        default:
            verdict.check = CustomNameCheck::kNameUnsupportedCharacters;
            break;
    }
    return verdict;
}

}  // namespace vorlik
