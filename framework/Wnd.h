#pragma once
// A window object attached to an HWND. The framework keeps which object handles which
// window, so any HWND can be asked for the object that handles it (FromHandlePermanent);
// HWNDs that have no object get a temporary plain CWnd (FromHandle), kept until the window
// is gone.
//
// Messages run through the object's message map. A control bound to an object is
// subclassed (its messages reach the map first, unhandled ones its own procedure); dialogs
// are handled through their dialog procedure (see CDialog).
#include <initializer_list>
#include <string>

#include "framework/CmdTarget.h"

class CDataExchange;

class AFX_API CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
    DECLARE_MESSAGE_MAP()
public:
    CWnd();
    // A window created through CreateEx is destroyed with its object; a subclassed window
    // is handed back to its own procedure.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object that handles hWnd, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // The object that handles hWnd, else a temporary object for it; null for a null hWnd.
    static CWnd* FromHandle(HWND hWnd);
    // Frees the temporary objects of windows that no longer exist. Run at idle time by the
    // message loops.
    static void DeleteTempMap();

    // Makes this object handle hWnd: its messages reach the message map first. Fails when
    // this object already has a window or hWnd already has an object.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Hands the window back to its own procedure and returns it.
    HWND UnsubclassWindow();

    // Creates a window of a registered class (a control, usually) and subclasses it.
    BOOL CreateEx(DWORD dwExStyle, const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL DestroyWindow();

    // Message handling.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Runs the message map; true when it handled the message. Dialogs and subclassed windows
    // both come here, so overriding it sees every message of the window. A notification from
    // a control of this framework goes to the control first (OnChildNotify).
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification this window sent its parent (WM_NOTIFY), offered back to the window
    // before the parent's map: true when the window answered it itself, with *pResult. A
    // control that answers for its own contents (a list that keeps its rows) overrides it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The whole handling of one message of a subclassed window: the map, else the default.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own processing of a message (its procedure before subclassing).
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled. In a dialog it is run by the
    // dialog manager once the handler returns.
    LRESULT Default();
    // Runs when the window has received its last message; the object is detached by then.
    virtual void PostNcDestroy();

    // Data exchange between the controls and the members.
    virtual void DoDataExchange(CDataExchange* pDX);
    // Returns FALSE when the exchange failed; when saving, the failed control gets the focus.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Window operations.
    BOOL IsWindow() const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    void SetWindowText(const std::wstring& text);
    std::wstring GetWindowText() const;
    void GetWindowText(std::wstring& text) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, const std::wstring& text);
    std::wstring GetDlgItemText(int nID) const;
    void CheckDlgButton(int nID, UINT nCheck);
    UINT IsDlgButtonChecked(int nID) const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetClientRect(RECT* lpRect) const;
    void GetWindowRect(RECT* lpRect) const;
    void ScreenToClient(POINT* lpPoint) const;
    void ScreenToClient(RECT* lpRect) const;
    void ClientToScreen(POINT* lpPoint) const;
    void ClientToScreen(RECT* lpRect) const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SetRedraw(BOOL bRedraw = TRUE);
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(const RECT* lpRect, BOOL bErase = TRUE);
    void UpdateWindow();
    void SetFont(HFONT hFont, BOOL bRedraw = TRUE);
    HFONT GetFont() const;
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    BOOL KillTimer(UINT_PTR nIDEvent);

protected:
    // Handlers of the ON_WM_ entries that have a default: each runs Default().
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnClose();
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, POINT point);
    void OnLButtonUp(UINT nFlags, POINT point);
    void OnLButtonDblClk(UINT nFlags, POINT point);
    void OnRButtonDown(UINT nFlags, POINT point);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT pt);
    void OnTimer(UINT_PTR nIDEvent);
    UINT OnGetDlgCode();
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);

    // Links this object and hWnd both ways (no subclassing); used by dialogs, whose
    // messages come through their dialog procedure.
    void AttachHandle(HWND hWnd);
    // Undoes AttachHandle at the window's last message.
    void DetachHandle();

private:
    static LRESULT CALLBACK SubclassWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The window's procedure before subclassing; null when it is not subclassed.
    WNDPROC m_pfnSuper = nullptr;
    // The thread the subclassed window belongs to; a window never moves to another.
    DWORD m_windowThread = 0;
    bool m_bOwnsWindow = false;
};
