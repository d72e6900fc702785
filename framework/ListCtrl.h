#pragma once
// A list view control, used in report mode: rows (items) with a text per column (sub-item).
// Bulk changes belong inside a CRedrawGuard.
#include "framework/Wnd.h"

class AFX_API CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
    DECLARE_MESSAGE_MAP()
public:
    // Columns.
    int InsertColumn(int nCol, const std::wstring& heading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    int GetColumnCount() const;
    int GetColumnWidth(int nCol) const;
    // The width of text in the list's font, without any padding.
    int GetStringWidth(const std::wstring& text) const;
    BOOL SetColumnWidth(int nCol, int cx);
    HWND GetHeaderCtrl() const;

    // Rows. Index -1 means "none" throughout.
    int GetItemCount() const;
    int InsertItem(int nItem, const std::wstring& text);
    // The full form: mask of LVIF_ values, text, state under the state mask, image, item data.
    int InsertItem(UINT nMask, int nItem, const std::wstring& text, UINT nState, UINT nStateMask, int nImage,
                   LPARAM lParam);
    // The same for a text that is not a string of ours (one the host handed out, say).
    int InsertItem(UINT nMask, int nItem, const wchar_t* text, UINT nState, UINT nStateMask, int nImage, LPARAM lParam);
    int InsertItem(const LVITEMW* pItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    std::wstring GetItemText(int nItem, int nSubItem) const;
    // The same into text, whose room is used again where it suffices: a list read back row by
    // row needs no new text for each cell.
    void GetItemText(int nItem, int nSubItem, std::wstring& text) const;
    BOOL SetItemText(int nItem, int nSubItem, const std::wstring& text);
    BOOL SetItemText(int nItem, int nSubItem, const wchar_t* text);
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    // The next row after nItem (-1: from the start) that has the LVNI_ flags.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    int GetTopIndex() const;
    int GetCountPerPage() const;

    // Geometry and hit tests, in client coordinates.
    BOOL GetItemRect(int nItem, RECT* lpRect, UINT nCode) const;
    // The cell's rectangle (LVIR_BOUNDS or LVIR_LABEL); for column 0 only the cell itself.
    BOOL GetSubItemRect(int nItem, int nSubItem, int nArea, RECT& rect) const;
    int HitTest(LVHITTESTINFO* pInfo) const;
    int SubItemHitTest(LVHITTESTINFO* pInfo) const;

    // Styles: SetExtendedStyle replaces every extended style; returns the previous ones.
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
};
