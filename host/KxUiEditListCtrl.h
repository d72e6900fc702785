#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "host/KxUiEditListMessages.h"
#include "host/ZoUiListCtrl.h"

class EditListRows;
class InPlaceCellEditor;

// A report list whose cells, in every column, are edited in place.
//
// An edit begins with a click on a cell of a row that was already selected while the list
// had the focus, with a double-click on any cell, with F2 (the current row's first column)
// or Shift+F2 (its second column), or through EditCell. In the editor Enter commits,
// Escape cancels, Tab commits and edits the next cell of the row, Shift+Tab the previous
// one; moving the focus elsewhere, scrolling or resizing the list commits.
//
// The parent hears WM_EDITLIST_BEGINEDIT and then LVN_BEGINLABELEDITW as an edit begins,
// and LVN_ENDLABELEDITW as it ends: each carries an NMLVDISPINFOW with the row (iItem), the
// column (iSubItem) and the text (pszText): the cell's text at the beginning, the new text
// at the end, null when the edit was not committed (cancelled, or stopped by a failure).
// Every edit the parent heard begin ends so. The replies to the two beginning messages
// never refuse the edit: every column stays editable; while the parent hears them,
// EditCell opens no other edit (FALSE). The list writes the new text into the cell itself
// only when the parent answers LVN_ENDLABELEDITW with nonzero; a parent that stores (or
// refuses) accepted text itself answers 0.
//
// The list opens its own editor: its template gives it no LVS_EDITLABELS, which would
// start the list view's own label editing as well.
//
// The list keeps its rows itself (the cells' texts and each row's item data) and shows them
// as an owner-data list, so that it opens, fills and closes as fast with a hundred thousand
// rows as with a hundred: its template gives it LVS_OWNERDATA. It answers the list view's
// item messages (insert, delete, get and set a cell's text or a row's data) from those rows,
// so the list's own interface, a hook, and another process that reads the list all see the
// rows as in any list; the list view keeps the selection and focus states. A page that fills
// or reads many rows uses the plain calls below instead, which send no message a row.
class KXUI_API CKxUiEditListCtrl : public CZoUiListCtrl {
    DECLARE_DYNAMIC(CKxUiEditListCtrl)
    DECLARE_MESSAGE_MAP()
public:
    CKxUiEditListCtrl();
    ~CKxUiEditListCtrl() override;

    // Opens the editor over the cell (ending an edit in progress first, committed). FALSE
    // when there is no such cell.
    BOOL EditCell(int row, int column);
    // Ends the edit in progress, if any: committed (TRUE) or cancelled (FALSE).
    void EndCellEdit(BOOL bCommit);
    BOOL IsEditing() const;
    // The editor's edit control while an edit is in progress, else null.
    HWND GetCellEditor() const;

    // The rows as the list keeps them.
    int GetRowCount() const;
    // The cell's text: the empty text for no such cell.
    const std::wstring& GetCellText(int row, int column) const;
    // Sets the cell's text and has the row drawn again; FALSE for no such row. Many of them go
    // inside a CRedrawGuard, which draws the list once at its end.
    BOOL SetCellText(int row, int column, std::wstring_view text);
    LPARAM GetRowData(int row) const;
    BOOL SetRowData(int row, LPARAM data);
    // Appends rows at the end without a message each; the list view learns of them once,
    // when the batch ends.
    class KXUI_API RowBatch {
    public:
        explicit RowBatch(CKxUiEditListCtrl& list) : m_list(list) {}
        ~RowBatch();
        RowBatch(const RowBatch&) = delete;
        RowBatch& operator=(const RowBatch&) = delete;

        // The texts of the row's first cells and its data.
        void Add(std::initializer_list<const wchar_t*> cells, LPARAM data);

    private:
        CKxUiEditListCtrl& m_list;
    };
    // Deletes the selected rows in one pass, whatever their number and wherever the view
    // is scrolled, and leaves no row selected or focused.
    void DeleteSelectedRows();

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The list view's item messages, answered from the rows.
    LRESULT OnInsertItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteAllItems(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemText(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(UINT nFlags, POINT point);
    void OnLButtonDblClk(UINT nFlags, POINT point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnEditLabel(WPARAM wParam, LPARAM lParam);
    // Previews: the edit ends before the list scrolls, resizes, resizes a column or goes.
    void OnCellMovesAway(WPARAM wParam, LPARAM lParam);
    void OnHeaderNotify(WPARAM wParam, LPARAM lParam);
    void OnListGoing(WPARAM wParam, LPARAM lParam);

private:
    // Tells the list view how many rows there are, keeping its view and the states it has.
    void ShowRowCount();
    // The states of the rows from `row` on move one down, for a row inserted there.
    void MoveStatesDown(int row);

    std::unique_ptr<EditListRows> m_rows;
    std::unique_ptr<InPlaceCellEditor> m_editor;
};
