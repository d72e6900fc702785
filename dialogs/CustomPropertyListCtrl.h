#pragma once
#include <string>

#include "host/KxDbDatabaseSummaryInfo.h"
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
    // A row for each of the drawing's custom entries, row i for entry i, after the rows there.
    void AddEntries(const KxDbDatabaseSummaryInfo& info);
    // A property added here, after the last row.
    void AddProperty(const std::wstring& name, const std::wstring& value);

    int count() const override;
    int readName(int row, std::wstring& name) const override;
    void readValue(int row, std::wstring& value) const override;
    void setEntryOf(int row, int entry) override;
};

}  // namespace vorlik
