#include "korvex/ui/InPlaceCellEditor.h"

#include <exception>
#include <new>
#include <string>
#include <vector>

#include "host/KxUiEditListMessages.h"
#include "korvex/ui/DialogClosing.h"
#include "korvex/ui/KeyState.h"
#include "korvex/ui/UiSeams.h"

namespace {

using korvex::ui::seams::CellEditorFailure;

// The text with its terminator, in a buffer the list's parent may be handed.
std::vector<wchar_t> Terminated(const std::wstring& text) {
    std::vector<wchar_t> buffer(text.begin(), text.end());
    buffer.push_back(L'\0');
    return buffer;
}

// The same for a text the editor takes in or gives out, which a test can make run out of
// memory at that point.
std::vector<wchar_t> TakenOver(const std::wstring& text, CellEditorFailure point) {
    if (korvex::ui::seams::cellEditorFailure() == point) {
        throw std::bad_alloc();
    }
    return Terminated(text);
}

// Scrolls the list sideways so that the cell is in view, its left edge at least: a wide
// first column can push the other columns out of the list.
void ScrollCellIntoView(CListCtrl& list, int row, int column) {
    RECT cell{};
    list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    RECT client{};
    list.GetClientRect(&client);
    int dx = cell.right > client.right ? cell.right - client.right : 0;
    if (cell.left - dx < client.left) {
        dx = cell.left - client.left;
    }
    if (dx != 0) {
        list.SendMessage(LVM_SCROLL, static_cast<WPARAM>(dx), 0);
    }
}

// Sends the record to the list's parent; `text` null: no text (an edit not committed).
// Allocates nothing, so that an edit can always be reported ended.
LRESULT Notify(HWND list, UINT message, UINT code, int row, int column, wchar_t* text, size_t textCapacity) noexcept {
    NMLVDISPINFOW info{};
    info.hdr.hwndFrom = list;
    info.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(list));
    info.hdr.code = code;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = text;
    info.item.cchTextMax = text ? static_cast<int>(textCapacity) : 0;
    return ::SendMessageW(::GetParent(list), message, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

void NotifyNotCommitted(HWND list, int row, int column) noexcept {
    if (::IsWindow(list)) {
        Notify(list, WM_NOTIFY, LVN_ENDLABELEDITW, row, column, nullptr, 0);
    }
}

const UINT g_dialogClosing = DialogClosingMessage();

}  // namespace

BEGIN_MESSAGE_MAP(InPlaceCellEditor, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_REGISTERED_MESSAGE(g_dialogClosing, OnDialogClosing)
END_MESSAGE_MAP()

InPlaceCellEditor::~InPlaceCellEditor() {
    Abandon();
}

void InPlaceCellEditor::Abandon() {
    m_state = State::Idle;
    DestroyWindow();
}

bool InPlaceCellEditor::CellExists(int row, int column) const {
    return m_list.IsWindow() && row >= 0 && row < m_list.GetItemCount() && column >= 0 &&
           column < m_list.GetColumnCount();
}

bool InPlaceCellEditor::Begin(int row, int column) {
    if (m_state == State::Beginning || m_state == State::Ending) {
        return false;
    }
    Commit();
    if (!CellExists(row, column)) {
        return false;
    }

    m_list.EnsureVisible(row, FALSE);
    ScrollCellIntoView(m_list, row, column);
    std::vector<wchar_t> text = Terminated(m_list.GetItemText(row, column));
    // While the parent hears of the edit it cannot open another one over it.
    m_state = State::Beginning;
    m_row = row;
    m_column = column;
    const HWND list = m_list.m_hWnd;
    Notify(list, WM_EDITLIST_BEGINEDIT, LVN_BEGINLABELEDITW, row, column, text.data(), text.size());
    Notify(list, WM_NOTIFY, LVN_BEGINLABELEDITW, row, column, text.data(), text.size());
    // The parent was told the edit began, so it also hears that it ended: when the cell went
    // away while it was being told, when the editor cannot be made, when an exception stops
    // the opening.
    try {
        if (CellExists(row, column) && Open(row, column)) {
            m_state = State::Editing;
            ShowWindow(SW_SHOW);
            ::SetFocus(m_hWnd);
            SetSel(0, -1, TRUE);
            return true;
        }
    } catch (...) {
        m_state = State::Ending;
        DestroyWindow();
        m_state = State::Idle;
        NotifyNotCommitted(list, row, column);
        throw;
    }
    m_state = State::Idle;
    NotifyNotCommitted(list, row, column);
    return false;
}

bool InPlaceCellEditor::Open(int row, int column) {
    RECT cell{};
    m_list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    RECT client{};
    m_list.GetClientRect(&client);
    if (cell.right > client.right) {
        cell.right = client.right;
    }
    // The editor starts from the cell as it is now: the parent may have changed it as it
    // heard of the edit.
    const std::vector<wchar_t> text = TakenOver(m_list.GetItemText(row, column), CellEditorFailure::opening);
    if (!CreateEx(0, L"EDIT", text.data(), WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_LEFT, cell,
                  &m_list, 0)) {
        return false;
    }
    SetFont(m_list.GetFont(), FALSE);
    return true;
}

void InPlaceCellEditor::End(bool commit, bool takeBackFocus) {
    if (m_state != State::Editing) {
        return;
    }
    // From here on the editor's own focus loss, or a nested modal loop that the parent
    // opens while it hears of the end, cannot end the same edit twice.
    m_state = State::Ending;
    // A typed text that cannot be taken out ends the edit as not committed; the failure
    // goes on once the parent has heard.
    std::vector<wchar_t> text;
    std::exception_ptr failure;
    if (commit) {
        try {
            text = TakenOver(GetWindowText(), CellEditorFailure::ending);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    const bool committed = commit && !failure;
    const HWND list = m_list.m_hWnd;
    if (takeBackFocus && ::GetFocus() == m_hWnd) {
        ::SetFocus(list);
    }
    DestroyWindow();

    const LRESULT accepted =
        Notify(list, WM_NOTIFY, LVN_ENDLABELEDITW, m_row, m_column, committed ? text.data() : nullptr, text.size());
    if (committed && accepted && CellExists(m_row, m_column)) {
        ListView_SetItemText(list, m_row, m_column, text.data());
    }
    m_state = State::Idle;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

UINT InPlaceCellEditor::OnGetDlgCode() {
    // Enter, Escape and Tab belong to the editor, not to the dialog around the list.
    return static_cast<UINT>(Default()) | DLGC_WANTALLKEYS;
}

void InPlaceCellEditor::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_RETURN) {
        Commit();
    } else if (nChar == VK_ESCAPE) {
        Cancel();
    } else if (nChar == VK_TAB) {
        const int row = m_row;
        const int next = m_column + (KeyDown(VK_SHIFT) ? -1 : 1);
        Commit();
        if (CellExists(row, next)) {
            Begin(row, next);
        }
    } else {
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void InPlaceCellEditor::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The characters of the keys that end an edit would only beep.
    if (nChar == L'\r' || nChar == L'\x1b' || nChar == L'\t') {
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void InPlaceCellEditor::OnKillFocus(CWnd* pNewWnd) {
    // The focus is on its way to another window; the edit ends without calling it back.
    CEdit::OnKillFocus(pNewWnd);
    End(true, false);
}

LRESULT InPlaceCellEditor::OnDialogClosing(WPARAM wParam, LPARAM) {
    End(wParam != 0, true);
    return 0;
}
