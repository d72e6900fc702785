#pragma once
#include <string>

#include "host/KxUiEditListCtrl.h"
#include "values/CustomRows.h"

namespace vorlik {

// The Custom page's list of custom properties: column 0 the name, column 1 the value, rows
// in the drawing's order (never sorted). Each row keeps the entry of the drawing it stands
// for in its item data (the entry's index plus one; 0, a row of no entry, is what any plain
// insert gives). The page decides what an in-place edit stores.
class CCustomPropertyListCtrl : public CKxUiEditListCtrl, public CustomRows {
public:
    CCustomPropertyListCtrl();
    ~CCustomPropertyListCtrl() override;
    DECLARE_MESSAGE_MAP()

public:
    // Inserts a row at `row` standing for `entry` (kNoEntry: a property added here).
    void InsertProperty(int row, const wchar_t* name, const wchar_t* value, int entry);

    int count() const override;
    int readName(int row, std::wstring& name) const override;
    void readValue(int row, std::wstring& value) const override;
    void setEntryOf(int row, int entry) override;
};

}  // namespace vorlik
