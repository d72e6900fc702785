#include "dialogs/CustomPropertyListCtrl.h"

#include "values/PropertiesSnapshot.h"

namespace vorlik {
namespace {

LPARAM DataOf(int entry) {
    return static_cast<LPARAM>(entry) + 1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CCustomPropertyListCtrl, CKxUiEditListCtrl)
END_MESSAGE_MAP()

CCustomPropertyListCtrl::CCustomPropertyListCtrl() = default;

CCustomPropertyListCtrl::~CCustomPropertyListCtrl() = default;

void CCustomPropertyListCtrl::AddEntries(const KxDbDatabaseSummaryInfo& info) {
    RowBatch rows(*this);
    int entry = 0;
    ForEachCustomRow(info, [&](const wchar_t* name, const wchar_t* value) {
        rows.Add({name, value}, DataOf(entry++));
    });
}

void CCustomPropertyListCtrl::AddProperty(const std::wstring& name, const std::wstring& value) {
    RowBatch rows(*this);
    rows.Add({name.c_str(), value.c_str()}, DataOf(kNoEntry));
}

int CCustomPropertyListCtrl::count() const {
    return GetRowCount();
}

int CCustomPropertyListCtrl::readName(int row, std::wstring& name) const {
    name = GetCellText(row, 0);
    return static_cast<int>(GetRowData(row)) - 1;
}

void CCustomPropertyListCtrl::readValue(int row, std::wstring& value) const {
    value = GetCellText(row, 1);
}

void CCustomPropertyListCtrl::setEntryOf(int row, int entry) {
    SetRowData(row, DataOf(entry));
}

}  // namespace vorlik
