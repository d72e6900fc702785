#include "framework/ListCtrl.h"

#include "framework/WindowText.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BEGIN_MESSAGE_MAP(CListCtrl, CWnd)
END_MESSAGE_MAP()

int CListCtrl::InsertColumn(int nCol, const std::wstring& heading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_TEXT;
    column.fmt = nFormat;
    column.pszText = const_cast<wchar_t*>(heading.c_str());
    // The control looks at a field only when its mask bit is set, so -1 means that the width is
    // left out, not that it is zero.
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&column)));
}

BOOL CListCtrl::DeleteColumn(int nCol) {
    return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol), 0));
}

int CListCtrl::GetColumnCount() const {
    // A list without a header control counts as having no columns.
    HWND header = GetHeaderCtrl();
    return header ? static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int CListCtrl::GetColumnWidth(int nCol) const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol), 0));
}

int CListCtrl::GetStringWidth(const std::wstring& text) const {
    return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    // MAKELPARAM keeps the low 16 bits of cx, so -1 (LVSCW_AUTOSIZE) travels as 0xFFFF.
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(cx, 0)));
}

HWND CListCtrl::GetHeaderCtrl() const {
    return reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER, 0, 0));
}

int CListCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(LVM_GETITEMCOUNT, 0, 0));
}

int CListCtrl::InsertItem(int nItem, const std::wstring& text) {
    // With only LVIF_TEXT in the mask, the zeros for state, image and item data are ignored.
    return InsertItem(LVIF_TEXT, nItem, text, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, const std::wstring& text, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam) {
    return InsertItem(nMask, nItem, text.c_str(), nState, nStateMask, nImage, lParam);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, const wchar_t* text, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam) {
    // Zeroing leaves iSubItem at 0, which an insertion needs: the texts of further columns are set
    // afterwards with SetItemText.
    LVITEMW item{};
    item.mask = nMask;
    item.iItem = nItem;
    item.pszText = const_cast<wchar_t*>(text);
    item.state = nState;
    item.stateMask = nStateMask;
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(&item);
}

int CListCtrl::InsertItem(const LVITEMW* pItem) {
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CListCtrl::DeleteItem(int nItem) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem), 0));
}

BOOL CListCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS, 0, 0));
}

std::wstring CListCtrl::GetItemText(int nItem, int nSubItem) const {
    std::wstring text;
    GetItemText(nItem, nSubItem, text);
    return text;
}

void CListCtrl::GetItemText(int nItem, int nSubItem, std::wstring& text) const {
    AfxGetListCellText(
        nItem, nSubItem, [this](WPARAM wParam, LPARAM lParam) { return SendMessage(LVM_GETITEMTEXTW, wParam, lParam); },
        text);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const std::wstring& text) {
    return SetItemText(nItem, nSubItem, text.c_str());
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const wchar_t* text) {
    LVITEMW item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<wchar_t*>(text);
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    // Only the bits in nMask change, and row -1 means every row: nState 0 with nMask LVIS_SELECTED
    // clears the whole selection.
    LVITEMW item{};
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    if (!SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) {
        return 0;
    }
    return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    // Returns -1 when no further row matches. A walk over the selected rows starts with -1 and
    // passes each result back in until -1 returns.
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), MAKELPARAM(nFlags, 0)));
}

UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT, 0, 0));
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), MAKELPARAM(bPartialOK, 0)));
}

int CListCtrl::GetTopIndex() const {
    return static_cast<int>(SendMessage(LVM_GETTOPINDEX, 0, 0));
}

int CListCtrl::GetCountPerPage() const {
    return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE, 0, 0));
}

BOOL CListCtrl::GetItemRect(int nItem, RECT* lpRect, UINT nCode) const {
    // The message reads the wanted part from left before it overwrites the rectangle, so lpRect
    // must point to a real RECT.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(
        SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CListCtrl::GetSubItemRect(int nItem, int nSubItem, int nArea, RECT& rect) const {
    rect = RECT{nArea, nSubItem, 0, 0};
    if (!SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&rect))) {
        return FALSE;
    }
    // For column 0 the list reports the whole row; the cell ends where column 1 starts, or at
    // its own width when it is the only column.
    if (nSubItem == 0) {
        RECT next{nArea, 1, 0, 0};
        if (GetColumnCount() > 1 &&
            SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&next))) {
            rect.right = next.left;
        } else {
            rect.right = rect.left + GetColumnWidth(0);
        }
    }
    return TRUE;
}

int CListCtrl::HitTest(LVHITTESTINFO* pInfo) const {
    // The caller fills in pt; the control adds the flags and the row, and the result is -1 when no
    // row is hit.
    return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(pInfo)));
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo) const {
    // Also finds the column, which it leaves in iSubItem.
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(pInfo)));
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    // A mask of 0 lets the new value replace every extended style bit.
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}
