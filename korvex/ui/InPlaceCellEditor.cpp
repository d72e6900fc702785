#include "korvex/ui/InPlaceCellEditor.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/WindowText.h"
#include "host/KxUiEditListMessages.h"
#include "korvex/ui/DialogClosing.h"
#include "korvex/ui/KeyState.h"

namespace {

const UINT_PTR kSubclassId = 1;

// The text with its terminator, in a buffer the list's parent may be handed.
std::vector<wchar_t> Terminated(const std::wstring& text) {
    std::vector<wchar_t> buffer(text.begin(), text.end());
    buffer.push_back(L'\0');
    return buffer;
}

int ColumnCount(HWND list) {
    const HWND header = ListView_GetHeader(list);
    return header ? Header_GetItemCount(header) : 1;
}

bool CellExists(HWND list, int row, int column) {
    return IsWindow(list) && row >= 0 && row < ListView_GetItemCount(list) && column >= 0 && column < ColumnCount(list);
}

// The cell's rectangle in the list's client area. For column 0 the list reports the whole
// row; the cell is as wide as its column.
RECT CellRect(HWND list, int row, int column) {
    RECT cell{};
    ListView_GetSubItemRect(list, row, column, LVIR_BOUNDS, &cell);
    if (column == 0) cell.right = cell.left + ListView_GetColumnWidth(list, 0);
    return cell;
}

// Scrolls the list sideways so that the cell is in view, its left edge at least: a wide
// first column can push the other columns out of the list.
void ScrollCellIntoView(HWND list, int row, int column) {
    const RECT cell = CellRect(list, row, column);
    RECT client{};
    GetClientRect(list, &client);
    int dx = cell.right > client.right ? cell.right - client.right : 0;
    if (cell.left - dx < client.left) dx = cell.left - client.left;
    if (dx != 0) ListView_Scroll(list, dx, 0);
}

// Sends the record to the list's parent; `text` null: no text (a cancelled edit).
LRESULT Notify(HWND list, UINT message, UINT code, int row, int column, wchar_t* text, size_t textCapacity) {
    NMLVDISPINFOW info{};
    info.hdr.hwndFrom = list;
    info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(list));
    info.hdr.code = code;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = text;
    info.item.cchTextMax = text ? static_cast<int>(textCapacity) : 0;
    return SendMessageW(GetParent(list), message, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

}  // namespace

InPlaceCellEditor::~InPlaceCellEditor() {
    if (m_edit && IsWindow(m_edit)) {
        RemoveWindowSubclass(m_edit, EditProc, kSubclassId);
        DestroyWindow(m_edit);
    }
}

bool InPlaceCellEditor::Begin(HWND list, int row, int column) {
    if (m_state == State::Ending) return false;
    Commit();
    if (!CellExists(list, row, column)) return false;

    ListView_EnsureVisible(list, row, FALSE);
    ScrollCellIntoView(list, row, column);
    std::vector<wchar_t> text = Terminated(AfxGetListCellText(list, row, column));
    Notify(list, WM_EDITLIST_BEGINEDIT, LVN_BEGINLABELEDITW, row, column, text.data(), text.size());
    Notify(list, WM_NOTIFY, LVN_BEGINLABELEDITW, row, column, text.data(), text.size());
    // The parent was told the edit began, so it also hears that it ended, even when the
    // cell went away while it was being told.
    if (!CellExists(list, row, column)) {
        if (IsWindow(list)) Notify(list, WM_NOTIFY, LVN_ENDLABELEDITW, row, column, nullptr, 0);
        return false;
    }

    RECT cell = CellRect(list, row, column);
    RECT client{};
    GetClientRect(list, &client);
    if (cell.right > client.right) cell.right = client.right;
    // The editor starts from the cell as it is now: the parent may have changed it as it
    // heard of the edit.
    const HWND edit = CreateWindowExW(0, L"EDIT", AfxGetListCellText(list, row, column).c_str(),
                                      WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_LEFT, cell.left,
                                      cell.top, cell.right - cell.left, cell.bottom - cell.top, list, nullptr,
                                      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(list, GWLP_HINSTANCE)), nullptr);
    if (!edit) {
        Notify(list, WM_NOTIFY, LVN_ENDLABELEDITW, row, column, nullptr, 0);
        return false;
    }
    SendMessageW(edit, WM_SETFONT, static_cast<WPARAM>(SendMessageW(list, WM_GETFONT, 0, 0)), FALSE);
    SetWindowSubclass(edit, EditProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    m_list = list;
    m_edit = edit;
    m_row = row;
    m_column = column;
    m_state = State::Editing;
    ShowWindow(edit, SW_SHOW);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    return true;
}

void InPlaceCellEditor::End(bool commit, bool takeBackFocus) {
    if (m_state != State::Editing) return;
    // From here on the editor's own focus loss, or a nested modal loop that the parent
    // opens while it hears of the end, cannot end the same edit twice.
    m_state = State::Ending;
    const HWND list = m_list;
    const HWND edit = m_edit;
    std::vector<wchar_t> text = Terminated(AfxGetWindowText(edit));
    m_edit = nullptr;
    if (takeBackFocus && GetFocus() == edit) SetFocus(list);
    RemoveWindowSubclass(edit, EditProc, kSubclassId);
    DestroyWindow(edit);

    const LRESULT accepted =
        Notify(list, WM_NOTIFY, LVN_ENDLABELEDITW, m_row, m_column, commit ? text.data() : nullptr, text.size());
    if (commit && accepted && CellExists(list, m_row, m_column)) {
        ListView_SetItemText(list, m_row, m_column, text.data());
    }
    m_state = State::Idle;
}

void InPlaceCellEditor::Abandon() {
    if (m_edit) RemoveWindowSubclass(m_edit, EditProc, kSubclassId);
    m_edit = nullptr;
    m_state = State::Idle;
}

LRESULT InPlaceCellEditor::OnEditMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == DialogClosingMessage()) {
        End(wParam != 0, true);
        return 0;
    }
    switch (message) {
        case WM_GETDLGCODE:
            // Enter, Escape and Tab belong to the editor, not to the dialog around the list.
            return DefSubclassProc(edit, message, wParam, lParam) | DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN) {
                Commit();
                return 0;
            }
            if (wParam == VK_ESCAPE) {
                Cancel();
                return 0;
            }
            if (wParam == VK_TAB) {
                const HWND list = m_list;
                const int row = m_row;
                const int next = m_column + (KeyDown(VK_SHIFT) ? -1 : 1);
                Commit();
                if (CellExists(list, row, next)) Begin(list, row, next);
                return 0;
            }
            break;
        case WM_CHAR:
            // The characters of the keys above would only beep.
            if (wParam == L'\r' || wParam == L'\x1b' || wParam == L'\t') return 0;
            break;
        case WM_KILLFOCUS: {
            // The focus is on its way to another window; the edit ends without calling it back.
            const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
            End(true, false);
            return result;
        }
        default:
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

LRESULT CALLBACK InPlaceCellEditor::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR refData) {
    try {
        return reinterpret_cast<InPlaceCellEditor*>(refData)->OnEditMessage(edit, message, wParam, lParam);
    } catch (...) {
        // Out of memory while copying a text: the edit is dropped rather than letting the
        // exception unwind through the system's window code.
        reinterpret_cast<InPlaceCellEditor*>(refData)->Abandon();
        DestroyWindow(edit);
        return 0;
    }
}
