#pragma once
#include <memory>

#include "host/KxUiEditListMessages.h"
#include "host/ZoUiListCtrl.h"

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

protected:
    void OnLButtonDown(UINT nFlags, POINT point);
    void OnLButtonDblClk(UINT nFlags, POINT point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnEditLabel(WPARAM wParam, LPARAM lParam);
    // Previews: the edit ends before the list scrolls, resizes, resizes a column or goes.
    void OnCellMovesAway(WPARAM wParam, LPARAM lParam);
    void OnHeaderNotify(WPARAM wParam, LPARAM lParam);
    void OnListGoing(WPARAM wParam, LPARAM lParam);

private:
    std::unique_ptr<InPlaceCellEditor> m_editor;
};
