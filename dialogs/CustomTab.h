#pragma once
#include <functional>
#include <string>

#include "dialogs/CustomPropertyListCtrl.h"
#include "host/KxDbDatabaseSummaryInfo.h"
#include "host/KxUiTabChildDialog.h"
#include "values/CustomRows.h"

namespace vorlik {

// The Custom page: the working copy of the drawing's custom properties. Properties are added
// through the Add dialog, renamed and edited in place, and deleted; nothing reaches the
// drawing from here.
class CustomTab : public CKxUiTabChildDialog {
public:
    CustomTab();
    ~CustomTab() override;

    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

public:
    // Once the page exists: the list's two columns, at their remembered widths or sharing
    // the list, and a row for each of the drawing's custom entries, row i for entry i.
    void ShowProperties(const KxDbDatabaseSummaryInfo& info);
    // Hands the rows as the user confirmed them to apply.
    void CollectProperties(const std::function<void(CustomRows&)>& apply);
    // Remembers the columns' widths for the next opening, when the list has its columns.
    void RememberColumnWidths();

    // Clears the selection (and the focus state of every selected row).
    void DeselectAll();
    // Delete is enabled exactly when rows are selected and no cell is being edited.
    void UpdateDeleteButton();

    CCustomPropertyListCtrl m_propertyList;
    std::wstring m_addedName;
    std::wstring m_addedValue;
    bool m_editInProgress = false;

protected:
    void OnAdd();
    void OnDelete();
    void OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    LRESULT OnBeginCellEdit(WPARAM wParam, LPARAM lParam);
    void OnListNotify(NMHDR* pHeader, LRESULT* pResult);
    void OnListKeyDown(NMHDR* pHeader, LRESULT* pResult);
};

}  // namespace vorlik
