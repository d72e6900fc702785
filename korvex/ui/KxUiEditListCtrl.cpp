#include "host/KxUiEditListCtrl.h"

#include "korvex/ui/InPlaceCellEditor.h"
#include "korvex/ui/KeyState.h"

IMPLEMENT_DYNAMIC(CKxUiEditListCtrl, CZoUiListCtrl)

BEGIN_MESSAGE_MAP(CKxUiEditListCtrl, CZoUiListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_MESSAGE(LVM_EDITLABELW, OnEditLabel)
    ON_PREVIEW_MESSAGE(WM_VSCROLL, OnCellMovesAway)
    ON_PREVIEW_MESSAGE(WM_HSCROLL, OnCellMovesAway)
    ON_PREVIEW_MESSAGE(WM_MOUSEWHEEL, OnCellMovesAway)
    ON_PREVIEW_MESSAGE(WM_SIZE, OnCellMovesAway)
    ON_PREVIEW_MESSAGE(WM_NOTIFY, OnHeaderNotify)
    ON_PREVIEW_MESSAGE(WM_DESTROY, OnListGoing)
END_MESSAGE_MAP()

CKxUiEditListCtrl::CKxUiEditListCtrl() : m_editor(std::make_unique<InPlaceCellEditor>(*this)) {}

CKxUiEditListCtrl::~CKxUiEditListCtrl() = default;

BOOL CKxUiEditListCtrl::EditCell(int row, int column) {
    return m_hWnd && m_editor->Begin(row, column) ? TRUE : FALSE;
}

void CKxUiEditListCtrl::EndCellEdit(BOOL bCommit) {
    if (bCommit) {
        m_editor->Commit();
    } else {
        m_editor->Cancel();
    }
}

BOOL CKxUiEditListCtrl::IsEditing() const {
    return m_editor->Editing() ? TRUE : FALSE;
}

HWND CKxUiEditListCtrl::GetCellEditor() const {
    return m_editor->Editing() ? m_editor->m_hWnd : nullptr;
}

void CKxUiEditListCtrl::OnLButtonDown(UINT nFlags, POINT point) {
    // A click on a row that was selected already, in a list that had the focus, edits the
    // cell; any other click only selects, as the list itself decides.
    int row = -1;
    int column = -1;
    const bool editAfter = !(nFlags & (MK_CONTROL | MK_SHIFT)) && ::GetFocus() == m_hWnd &&
                           CellFromPoint(point, row, column) && (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED);
    Default();
    if (editAfter) EditCell(row, column);
}

void CKxUiEditListCtrl::OnLButtonDblClk(UINT nFlags, POINT point) {
    Default();
    int row = -1;
    int column = -1;
    if (!(nFlags & (MK_CONTROL | MK_SHIFT)) && CellFromPoint(point, row, column)) EditCell(row, column);
}

void CKxUiEditListCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    Default();
    if (nChar == VK_F2 && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) {
        const int row = GetCurrentRow();
        if (row >= 0) EditCell(row, KeyDown(VK_SHIFT) ? 1 : 0);
    }
}

LRESULT CKxUiEditListCtrl::OnEditLabel(WPARAM wParam, LPARAM) {
    // The list's own way to ask for a label edit opens our editor on the first column; row
    // -1 cancels the edit in progress, as it would cancel the list's own.
    if (static_cast<int>(wParam) == -1) {
        EndCellEdit(FALSE);
        return 0;
    }
    return reinterpret_cast<LRESULT>(EditCell(static_cast<int>(wParam), 0) ? GetCellEditor() : nullptr);
}

void CKxUiEditListCtrl::OnCellMovesAway(WPARAM, LPARAM) {
    // The cell moves away from under the editor: the edit ends with what was typed.
    m_editor->Commit();
}

void CKxUiEditListCtrl::OnHeaderNotify(WPARAM, LPARAM lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && (header->code == HDN_BEGINTRACKW || header->code == HDN_BEGINTRACKA ||
                   header->code == HDN_DIVIDERDBLCLICKW || header->code == HDN_DIVIDERDBLCLICKA)) {
        m_editor->Commit();
    }
}

void CKxUiEditListCtrl::OnListGoing(WPARAM, LPARAM) {
    m_editor->Abandon();
}
