#include "dialogs/PropertyNames.h"

namespace vorlik {

std::vector<std::wstring> PropertyNames(const CListCtrl& list) {
    std::vector<std::wstring> names;
    if (!list.GetSafeHwnd()) {
        return names;
    }
    const int rows = list.GetItemCount();
    names.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        names.push_back(list.GetItemText(row, 0));
    }
    return names;
}

std::vector<std::wstring> PropertyNames(const CKxUiEditListCtrl& list) {
    std::vector<std::wstring> names;
    const int rows = list.GetRowCount();
    names.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        names.push_back(list.GetCellText(row, 0));
    }
    return names;
}

}  // namespace vorlik
