#include "host/KxUiEditListCtrl.h"

#include "korvex/ui/InPlaceCellEditor.h"
#include "korvex/ui/KeyState.h"

IMPLEMENT_DYNAMIC(CKxUiEditListCtrl, CZoUiListCtrl)

BEGIN_MESSAGE_MAP(CKxUiEditListCtrl, CZoUiListCtrl)
END_MESSAGE_MAP()

CKxUiEditListCtrl::CKxUiEditListCtrl() : m_editor(std::make_unique<InPlaceCellEditor>()) {}

CKxUiEditListCtrl::~CKxUiEditListCtrl() = default;

BOOL CKxUiEditListCtrl::EditCell(int row, int column) {
    return m_hWnd && m_editor->Begin(m_hWnd, row, column) ? TRUE : FALSE;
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
    return m_editor->Editing() ? m_editor->EditWindow() : nullptr;
}

LRESULT CKxUiEditListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN: {
            // A click on a row that was selected already, in a list that had the focus, edits
            // the cell; any other click only selects, as the list itself decides.
            int row = -1;
            int column = -1;
            const bool editAfter = !(wParam & (MK_CONTROL | MK_SHIFT)) && ::GetFocus() == m_hWnd &&
                                   CellFromPoint(AFX_POINT_OF(lParam), row, column) &&
                                   (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED);
            const LRESULT result = CZoUiListCtrl::WindowProc(message, wParam, lParam);
            if (editAfter) EditCell(row, column);
            return result;
        }
        case WM_LBUTTONDBLCLK: {
            const LRESULT result = CZoUiListCtrl::WindowProc(message, wParam, lParam);
            int row = -1;
            int column = -1;
            if (!(wParam & (MK_CONTROL | MK_SHIFT)) && CellFromPoint(AFX_POINT_OF(lParam), row, column)) {
                EditCell(row, column);
            }
            return result;
        }
        case WM_KEYDOWN:
            if (wParam == VK_F2 && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) {
                const LRESULT result = CZoUiListCtrl::WindowProc(message, wParam, lParam);
                const int row = GetCurrentRow();
                if (row >= 0) EditCell(row, KeyDown(VK_SHIFT) ? 1 : 0);
                return result;
            }
            break;
        case LVM_EDITLABELW:
            // The list's own way to ask for a label edit opens our editor on the first column;
            // row -1 cancels the edit in progress, as it would cancel the list's own.
            if (static_cast<int>(wParam) == -1) {
                EndCellEdit(FALSE);
                return 0;
            }
            return reinterpret_cast<LRESULT>(EditCell(static_cast<int>(wParam), 0) ? GetCellEditor() : nullptr);
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_MOUSEWHEEL:
        case WM_SIZE:
            // The cell moves away from under the editor: the edit ends with what was typed.
            m_editor->Commit();
            break;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header && (header->code == HDN_BEGINTRACKW || header->code == HDN_BEGINTRACKA ||
                           header->code == HDN_DIVIDERDBLCLICKW || header->code == HDN_DIVIDERDBLCLICKA)) {
                m_editor->Commit();
            }
            break;
        }
        case WM_DESTROY:
            m_editor->Abandon();
            break;
        default:
            break;
    }
    return CZoUiListCtrl::WindowProc(message, wParam, lParam);
}
