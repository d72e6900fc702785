/*
 * Turns calls into tab control messages sent to m_hWnd; the control keeps the tabs and the
 * selection, so nothing is cached here. Reading a label goes through AfxGetTabItemText instead,
 * which copes with labels of any length.
 */
#include "framework/TabCtrl.h"

#include "framework/WindowText.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTabCtrl, CWnd)
END_MESSAGE_MAP()

int CTabCtrl::InsertItem(int nItem, const std::wstring& text) {
    // The control copies the label during the call, so text need not outlive it. The answer is the
    // new tab's index, or -1 on failure.
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    return static_cast<int>(SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CTabCtrl::DeleteItem(int nItem) {
    return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(nItem), 0));
}

BOOL CTabCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS, 0, 0));
}

int CTabCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(TCM_GETITEMCOUNT, 0, 0));
}

// Answers -1 when no tab is selected.
int CTabCtrl::GetCurSel() const {
    return static_cast<int>(SendMessage(TCM_GETCURSEL, 0, 0));
}

int CTabCtrl::SetCurSel(int nItem) {
    return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem), 0));
}

// The rectangle is converted in place.
void CTabCtrl::AdjustRect(BOOL bLarger, RECT* lpRect) const {
    SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(bLarger), reinterpret_cast<LPARAM>(lpRect));
}

BOOL CTabCtrl::GetItemRect(int nItem, RECT* lpRect) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

std::wstring CTabCtrl::GetItemText(int nItem) const {
    return AfxGetTabItemText(m_hWnd, nItem);
}
