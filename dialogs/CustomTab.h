#pragma once
#include <functional>
#include <string>

#include "dialogs/CustomListMenu.h"
#include "dialogs/CustomPropertyListCtrl.h"
#include "host/KxDbDatabaseSummaryInfo.h"
#include "host/KxUiTabChildDialog.h"
#include "values/CustomRows.h"

namespace vorlik {

// The Custom page: the working copy of the drawing's custom properties. Properties are added
// through the Add dialog, renamed and edited in place, deleted, copied to the clipboard and
// pasted from it, also through the list's context menu; nothing reaches the drawing from here.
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
    // Once the dialog has its size: from now on the value column takes what the list grows or
    // shrinks by.
    void GiveGrowthToValueColumn();

    // Clears the selection (and the focus state of every selected row).
    void DeselectAll();
    // Delete is enabled exactly when rows are selected and no cell is being edited.
    void UpdateDeleteButton();

    // The selected rows onto the clipboard, as lines of tab-separated text.
    void CopyRows();
    // The clipboard's lines into the list: names there take the lines' values, new names are
    // appended, refused ones are reported once it is done.
    void PasteRows();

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
    LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);

private:
    void Run(CustomListCommand command);
    CustomListMenuState MenuState() const;
    // Where the menu opens for the keyboard: below the row with the focus, else at the list's
    // top left; in screen coordinates.
    POINT MenuPointForKeyboard() const;
    // The selected row a rename or a value edit acts on: the one with the focus, else the
    // first; -1 for none.
    int CommandRow() const;
};

}  // namespace vorlik
