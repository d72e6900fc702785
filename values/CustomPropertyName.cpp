#include "values/CustomPropertyName.h"

#include <windows.h>

#include <cwctype>

namespace {

// Names are equal when they match ordinally with letter case folded across all of Unicode
// (CompareStringOrdinal with bIgnoreCase TRUE), not only basic Latin: "ÄRGER" equals "ärger"
// and "ИМЯ" equals "имя". No other normalisation, so the comparison never depends on the
// user's locale.
bool SameName(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    return a.empty() || CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

int FindDuplicateName(std::span<const std::wstring> names, std::wstring_view candidate,
                      int excludedRow) {
    for (std::size_t row = 0; row < names.size(); ++row) {
        if (static_cast<int>(row) != excludedRow && SameName(names[row], candidate)) {
            return static_cast<int>(row);
        }
    }
    return -1;
}
