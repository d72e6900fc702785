#pragma once
#include <string>

#include "dialogs/CellTextTip.h"
#include "dialogs/GrowingColumn.h"
#include "host/KxDbDatabaseSummaryInfo.h"
#include "host/KxUiEditListCtrl.h"
#include "values/CustomRows.h"
#include "values/PastePlan.h"

namespace vorlik {

// The Custom page's list of custom properties: column 0 the name, column 1 the value, rows
// in the drawing's order (never sorted). Each row keeps the entry of the drawing it stands
// for in its item data (the entry's index plus one; 0, a row of no entry, is what any plain
// insert gives). The page decides what an in-place edit stores. A cell whose text the list
// cuts off shows it whole in a tooltip.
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
    // The selected rows, in row order, as lines of tab-separated text; empty for none.
    std::wstring SelectedRowsText() const;
    // What a paste worked out, in one pass with the list's drawing held: the rows there keep
    // their names and entries, the rows appended stand for no entry, the last of them in view.
    void TakePaste(const PastePlan& plan);
    void SelectAllRows();
    // From now on the value column takes all that the list grows or shrinks by, never below
    // `narrowest`; the name column keeps its width.
    void GiveGrowthToValueColumn(int narrowest);

    int count() const override;
    int readName(int row, std::wstring& name) const override;
    void readValue(int row, std::wstring& value) const override;
    void setEntryOf(int row, int entry) override;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnCellsMove(WPARAM wParam, LPARAM lParam);
    void OnResized(WPARAM wParam, LPARAM lParam);
    void OnKeyPressed(WPARAM wParam, LPARAM lParam);
    bool OnKeyReleased(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    void OnContextMenu(WPARAM wParam, LPARAM lParam);
    void OnGoing(WPARAM wParam, LPARAM lParam);

private:
    CellTextTip m_tip{*this};
    GrowingColumn m_valueColumn;
    // The Applications key is down and no context menu has come of it yet.
    bool m_menuKeyPending = false;
};

}  // namespace vorlik
