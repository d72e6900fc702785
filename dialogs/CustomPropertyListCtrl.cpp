#include "dialogs/CustomPropertyListCtrl.h"

namespace vorlik {

BEGIN_MESSAGE_MAP(CCustomPropertyListCtrl, CKxUiEditListCtrl)
END_MESSAGE_MAP()

CCustomPropertyListCtrl::CCustomPropertyListCtrl() = default;

CCustomPropertyListCtrl::~CCustomPropertyListCtrl() = default;

void CCustomPropertyListCtrl::InsertProperty(int row, const wchar_t* name, const wchar_t* value, int entry) {
    const int inserted = InsertItem(LVIF_TEXT | LVIF_PARAM, row, name, 0, 0, 0, static_cast<LPARAM>(entry) + 1);
    SetItemText(inserted, 1, value);
}

int CCustomPropertyListCtrl::count() const {
    return GetItemCount();
}

int CCustomPropertyListCtrl::readName(int row, std::wstring& name) const {
    return static_cast<int>(GetItemTextAndData(row, name)) - 1;
}

void CCustomPropertyListCtrl::readValue(int row, std::wstring& value) const {
    GetItemText(row, 1, value);
}

void CCustomPropertyListCtrl::setEntryOf(int row, int entry) {
    SetItemData(row, static_cast<DWORD_PTR>(entry + 1));
}

}  // namespace vorlik
