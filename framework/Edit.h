/*
 * Declares a thin wrapper whose state lives in the Windows control, so its other calls are of use
 * only once a window is attached.
 */
#pragma once
// An edit control.
#include "framework/Wnd.h"

class AFX_API CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
    DECLARE_MESSAGE_MAP()
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const;
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    // By default the replacement cannot be undone.
    void ReplaceSel(const std::wstring& text, BOOL bCanUndo = FALSE);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
};
