#include "host/KxUiEditListCtrl.h"

#include <algorithm>
#include <vector>

#include "framework/RedrawGuard.h"
#include "korvex/ui/EditListRows.h"
#include "korvex/ui/InPlaceCellEditor.h"
#include "korvex/ui/KeyState.h"

namespace {

// Copies text into an item's buffer as the list view's own messages do: cut to its room and
// always ended. The number of characters copied.
int CopyInto(const std::wstring& text, wchar_t* buffer, int capacity) {
    if (!buffer || capacity <= 0) {
        return 0;
    }
    const int copied = static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity) - 1));
    std::copy_n(text.data(), copied, buffer);
    buffer[copied] = L'\0';
    return copied;
}

// Whether a row's first cell answers a search the list view makes as the user types: the
// typed text at its start (LVFI_PARTIAL) or as the whole text, in any letter case.
bool Answers(const std::wstring& cell, const LVFINDINFOW& find) {
    if (!(find.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find.psz) {
        return false;
    }
    const std::size_t wanted = wcslen(find.psz);
    if ((find.flags & LVFI_PARTIAL) ? cell.size() < wanted : cell.size() != wanted) {
        return false;
    }
    return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, cell.data(), static_cast<int>(wanted), find.psz,
                            static_cast<int>(wanted)) == CSTR_EQUAL;
}

}  // namespace

IMPLEMENT_DYNAMIC(CKxUiEditListCtrl, CZoUiListCtrl)

BEGIN_MESSAGE_MAP(CKxUiEditListCtrl, CZoUiListCtrl)
    ON_MESSAGE(LVM_INSERTITEMW, OnInsertItem)
    ON_MESSAGE(LVM_DELETEITEM, OnDeleteItem)
    ON_MESSAGE(LVM_DELETEALLITEMS, OnDeleteAllItems)
    ON_MESSAGE(LVM_GETITEMW, OnGetItem)
    ON_MESSAGE(LVM_SETITEMW, OnSetItem)
    ON_MESSAGE(LVM_GETITEMTEXTW, OnGetItemText)
    ON_MESSAGE(LVM_SETITEMTEXTW, OnSetItemText)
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

CKxUiEditListCtrl::CKxUiEditListCtrl()
    : m_rows(std::make_unique<EditListRows>()), m_editor(std::make_unique<InPlaceCellEditor>(*this)) {}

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

int CKxUiEditListCtrl::GetRowCount() const {
    return m_rows->count();
}

const std::wstring& CKxUiEditListCtrl::GetCellText(int row, int column) const {
    return m_rows->text(row, column);
}

BOOL CKxUiEditListCtrl::SetCellText(int row, int column, std::wstring_view text) {
    if (!m_rows->setText(row, column, text)) {
        return FALSE;
    }
    if (m_hWnd) {
        SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(row), row);
    }
    return TRUE;
}

LPARAM CKxUiEditListCtrl::GetRowData(int row) const {
    return m_rows->data(row);
}

BOOL CKxUiEditListCtrl::SetRowData(int row, LPARAM data) {
    return m_rows->setData(row, data) ? TRUE : FALSE;
}

CKxUiEditListCtrl::RowBatch::~RowBatch() {
    m_list.ShowRowCount();
}

void CKxUiEditListCtrl::RowBatch::Add(std::initializer_list<const wchar_t*> cells, LPARAM data) {
    m_list.m_rows->append(std::span<const wchar_t* const>(cells.begin(), cells.size()), data);
}

void CKxUiEditListCtrl::DeleteSelectedRows() {
    std::vector<int> selected;
    // Each search goes on from the row found last: one pass over the list.
    for (int row = GetNextItem(-1, LVNI_SELECTED); row != -1; row = GetNextItem(row, LVNI_SELECTED)) {
        selected.push_back(row);
    }
    if (selected.empty()) {
        return;
    }
    // The focus stays with the row that takes the focused row's place, as it would if the
    // rows went one by one.
    const int focused = GetNextItem(-1, LVNI_FOCUSED);
    const auto below = std::lower_bound(selected.begin(), selected.end(), focused) - selected.begin();
    const CRedrawGuard noRedraw(*this);
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_rows->erase(selected);
    ShowRowCount();
    if (focused >= 0 && m_rows->count() > 0) {
        SetItemState(std::min(focused - static_cast<int>(below), m_rows->count() - 1), LVIS_FOCUSED, LVIS_FOCUSED);
    }
}

void CKxUiEditListCtrl::ShowRowCount() {
    if (m_hWnd) {
        SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(m_rows->count()), LVSICF_NOSCROLL);
    }
}

void CKxUiEditListCtrl::MoveStatesDown(int row) {
    std::vector<int> selected;
    for (int i = GetNextItem(row - 1, LVNI_SELECTED); i != -1; i = GetNextItem(i, LVNI_SELECTED)) {
        selected.push_back(i);
    }
    const int focused = GetNextItem(-1, LVNI_FOCUSED);
    // From the last up, so that a row's new place is cleared of nothing it should keep.
    for (auto i = selected.rbegin(); i != selected.rend(); ++i) {
        SetItemState(*i + 1, LVIS_SELECTED, LVIS_SELECTED);
        SetItemState(*i, 0, LVIS_SELECTED);
    }
    if (focused >= row) {
        SetItemState(focused + 1, LVIS_FOCUSED, LVIS_FOCUSED);
    }
}

BOOL CKxUiEditListCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message != WM_NOTIFY || header->hwndFrom != m_hWnd) {
        return FALSE;
    }
    switch (header->code) {
        case LVN_GETDISPINFOW: {
            LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(lParam)->item;
            if (item.mask & LVIF_TEXT) {
                CopyInto(m_rows->text(item.iItem, item.iSubItem), item.pszText, item.cchTextMax);
            }
            if ((item.mask & LVIF_PARAM) && item.iSubItem == 0) {
                item.lParam = m_rows->data(item.iItem);
            }
            *pResult = 0;
            return TRUE;
        }
        case LVN_ODFINDITEMW: {
            const auto* find = reinterpret_cast<const NMLVFINDITEMW*>(lParam);
            const int count = m_rows->count();
            *pResult = -1;
            for (int step = 0; step < count; ++step) {
                const int row = find->iStart + step;
                if (row >= count && !(find->lvfi.flags & LVFI_WRAP)) {
                    break;
                }
                if (Answers(m_rows->text(row % count, 0), find->lvfi)) {
                    *pResult = row % count;
                    break;
                }
            }
            return TRUE;
        }
        case LVN_ODCACHEHINT:
            *pResult = 0;
            return TRUE;
        default:
            return FALSE;
    }
}

LRESULT CKxUiEditListCtrl::OnInsertItem(WPARAM, LPARAM lParam) {
    const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
    if (!item || item->iSubItem != 0) {
        return -1;
    }
    const bool text = (item->mask & LVIF_TEXT) && item->pszText && item->pszText != LPSTR_TEXTCALLBACKW;
    const int before = m_rows->count();
    const int row =
        m_rows->insert(item->iItem, text ? item->pszText : L"", (item->mask & LVIF_PARAM) ? item->lParam : 0);
    ShowRowCount();
    if (row < before) {
        MoveStatesDown(row);
    }
    if (item->mask & LVIF_STATE) {
        SetItemState(row, item->state, item->stateMask);
    }
    return row;
}

LRESULT CKxUiEditListCtrl::OnDeleteItem(WPARAM wParam, LPARAM) {
    const int row = static_cast<int>(wParam);
    if (!m_rows->has(row)) {
        return FALSE;
    }
    m_rows->erase(row);
    // The list view moves the states of the rows after it up and counts one row less.
    return Default();
}

LRESULT CKxUiEditListCtrl::OnDeleteAllItems(WPARAM, LPARAM) {
    m_rows->clear();
    return Default();
}

LRESULT CKxUiEditListCtrl::OnGetItem(WPARAM wParam, LPARAM lParam) {
    auto* item = reinterpret_cast<LVITEMW*>(lParam);
    if (!item || !m_rows->has(item->iItem)) {
        return FALSE;
    }
    const UINT ours = item->mask & (LVIF_TEXT | LVIF_PARAM);
    if (const UINT theirs = item->mask & ~ours) {
        // The states, the image and the indent are the list view's.
        item->mask = theirs;
        const LRESULT answered = DefWindowProc(LVM_GETITEMW, wParam, lParam);
        item->mask |= ours;
        if (!answered) {
            return FALSE;
        }
    }
    if (ours & LVIF_TEXT) {
        CopyInto(m_rows->text(item->iItem, item->iSubItem), item->pszText, item->cchTextMax);
    }
    if ((ours & LVIF_PARAM) && item->iSubItem == 0) {
        item->lParam = m_rows->data(item->iItem);
    }
    return TRUE;
}

LRESULT CKxUiEditListCtrl::OnSetItem(WPARAM wParam, LPARAM lParam) {
    auto* item = reinterpret_cast<LVITEMW*>(lParam);
    if (!item || !m_rows->has(item->iItem)) {
        return FALSE;
    }
    const UINT ours = item->mask & (LVIF_TEXT | LVIF_PARAM);
    if ((ours & LVIF_TEXT) && item->pszText != LPSTR_TEXTCALLBACKW) {
        m_rows->setText(item->iItem, item->iSubItem, item->pszText ? item->pszText : L"");
    }
    if ((ours & LVIF_PARAM) && item->iSubItem == 0) {
        m_rows->setData(item->iItem, item->lParam);
    }
    if (const UINT theirs = item->mask & ~ours) {
        item->mask = theirs;
        const LRESULT answered = DefWindowProc(LVM_SETITEMW, wParam, lParam);
        item->mask |= ours;
        return answered;
    }
    if (ours & LVIF_TEXT) {
        SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(item->iItem), item->iItem);
    }
    return TRUE;
}

LRESULT CKxUiEditListCtrl::OnGetItemText(WPARAM wParam, LPARAM lParam) {
    auto* item = reinterpret_cast<LVITEMW*>(lParam);
    const int row = static_cast<int>(wParam);
    if (!item || !m_rows->has(row)) {
        return 0;
    }
    return CopyInto(m_rows->text(row, item->iSubItem), item->pszText, item->cchTextMax);
}

LRESULT CKxUiEditListCtrl::OnSetItemText(WPARAM wParam, LPARAM lParam) {
    const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
    if (!item || item->pszText == LPSTR_TEXTCALLBACKW) {
        return FALSE;
    }
    return SetCellText(static_cast<int>(wParam), item->iSubItem, item->pszText ? item->pszText : L"");
}

void CKxUiEditListCtrl::OnLButtonDown(UINT nFlags, POINT point) {
    // A click on a row that was selected already, in a list that had the focus, edits the
    // cell; any other click only selects, as the list itself decides.
    int row = -1;
    int column = -1;
    const bool editAfter = !(nFlags & (MK_CONTROL | MK_SHIFT)) && ::GetFocus() == m_hWnd &&
                           CellFromPoint(point, row, column) && (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED);
    Default();
    if (editAfter) {
        EditCell(row, column);
    }
}

void CKxUiEditListCtrl::OnLButtonDblClk(UINT nFlags, POINT point) {
    Default();
    int row = -1;
    int column = -1;
    if (!(nFlags & (MK_CONTROL | MK_SHIFT)) && CellFromPoint(point, row, column)) {
        EditCell(row, column);
    }
}

void CKxUiEditListCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    Default();
    if (nChar == VK_F2 && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) {
        const int row = GetCurrentRow();
        if (row >= 0) {
            EditCell(row, KeyDown(VK_SHIFT) ? 1 : 0);
        }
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
