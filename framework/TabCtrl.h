#pragma once
// A tab control.
#include "framework/Wnd.h"

class AFX_API CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
    DECLARE_MESSAGE_MAP()
public:
    int InsertItem(int nItem, const std::wstring& text);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    // Selects the tab; returns the previous selection. Sends no notification.
    int SetCurSel(int nItem);
    // TRUE: from a display rectangle to the window rectangle; FALSE: the other way.
    void AdjustRect(BOOL bLarger, RECT* lpRect) const;
    BOOL GetItemRect(int nItem, RECT* lpRect) const;
    std::wstring GetItemText(int nItem) const;
};
