#include "framework/Wnd.h"

#include <memory>
#include <unordered_map>

#include "framework/CurrentMessage.h"
#include "framework/DataExchange.h"
#include "framework/StoppedException.h"
#include "framework/WindowMap.h"
#include "framework/WindowText.h"

namespace {

// Owns the temporary objects FromHandle made on this thread; another thread gets different ones
// for the same window.
thread_local std::unordered_map<HWND, std::unique_ptr<CWnd>> t_tempObjects;

}  // namespace

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (!m_hWnd) {
        return;
    }
    if (m_bOwnsWindow) {
        ::DestroyWindow(m_hWnd);  // detaches this object at WM_NCDESTROY
    }
    if (m_pfnSuper) {
        UnsubclassWindow();
    } else if (m_hWnd) {
        DetachHandle();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    if (!hWnd) {
        return nullptr;
    }
    return AfxWindowMap::Find(hWnd).pWnd;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd || !::IsWindow(hWnd)) {
        return nullptr;
    }
    if (CWnd* permanent = FromHandlePermanent(hWnd)) {
        return permanent;
    }
    std::unique_ptr<CWnd>& temp = t_tempObjects[hWnd];
    if (!temp) {
        temp = std::make_unique<CWnd>();
        temp->m_hWnd = hWnd;
    }
    return temp.get();
}

void CWnd::DeleteTempMap() {
    std::erase_if(t_tempObjects, [](const auto& entry) { return !::IsWindow(entry.first); });
}

// The window's procedure stays as it is and m_pfnSuper stays null, unlike in SubclassWindow.
void CWnd::AttachHandle(HWND hWnd) {
    AfxWindowMap::Attach(hWnd, this, nullptr);
    m_hWnd = hWnd;
    // A temporary object made before the window got its own is no longer wanted.
    t_tempObjects.erase(hWnd);
}

void CWnd::DetachHandle() {
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        AfxWindowMap::Detach(m_hWnd, false);
    }
    m_hWnd = nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (m_hWnd || !hWnd || !::IsWindow(hWnd) || FromHandlePermanent(hWnd)) {
        return FALSE;
    }
    // Our procedure may still be in the window's chain from an object that let go of it
    // while another subclass sat on top; then it is taken over as it is.
    WNDPROC super = AfxWindowMap::Find(hWnd).superProc;
    if (!super) {
        super = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
        if (!super || !AfxWindowMap::Attach(hWnd, this, super)) {
            return FALSE;
        }
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassWndProc));
    } else if (!AfxWindowMap::Attach(hWnd, this, nullptr)) {
        return FALSE;
    }
    m_hWnd = hWnd;
    m_pfnSuper = super;
    m_windowThread = ::GetWindowThreadProcessId(hWnd, nullptr);
    t_tempObjects.erase(hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent || !pParent->m_hWnd) {
        return FALSE;
    }
    return SubclassWindow(::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)));
}

HWND CWnd::UnsubclassWindow() {
    HWND hWnd = m_hWnd;
    if (!hWnd || !m_pfnSuper) {
        return nullptr;
    }
    const bool ours = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)) == &CWnd::SubclassWndProc;
    if (ours) {
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    AfxWindowMap::Detach(hWnd, !ours);
    m_pfnSuper = nullptr;
    m_bOwnsWindow = false;
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (m_hWnd) {
        return FALSE;
    }
    HWND parent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    HWND hWnd = ::CreateWindowExW(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, parent,
                                  (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
    if (!hWnd) {
        return FALSE;
    }
    if (!SubclassWindow(hWnd)) {
        ::DestroyWindow(hWnd);
        return FALSE;
    }
    m_bOwnsWindow = true;
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) {
        return FALSE;
    }
    return ::DestroyWindow(m_hWnd);
}

LRESULT CALLBACK CWnd::SubclassWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const AfxWindowMap::Entry entry = AfxWindowMap::Find(hWnd);
    LRESULT result = 0;
    if (!entry.pWnd) {
        // Nobody handles the window any more; its old procedure does.
        if (entry.superProc) {
            result = ::CallWindowProcW(entry.superProc, hWnd, message, wParam, lParam);
        } else {
            result = ::DefWindowProcW(hWnd, message, wParam, lParam);
        }
        if (message == WM_NCDESTROY) {
            AfxWindowMap::Erase(hWnd);
        }
        return result;
    }
    CWnd* pWnd = entry.pWnd;
    try {
        result = pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        AfxReportStoppedException(L"a window procedure");
    }
    if (message == WM_NCDESTROY) {
        if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)) == &CWnd::SubclassWndProc) {
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.superProc));
        }
        AfxWindowMap::Erase(hWnd);
        pWnd->m_pfnSuper = nullptr;
        pWnd->m_bOwnsWindow = false;
        pWnd->m_hWnd = nullptr;
        try {
            pWnd->PostNcDestroy();
        } catch (...) {
            AfxReportStoppedException(L"PostNcDestroy");
        }
    }
    return result;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    // FALSE means the message was not consumed and goes on to be dispatched.
    return FALSE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_NOTIFY && lParam) {
        CWnd* const sender = FromHandlePermanent(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom);
        if (sender && sender != this && sender->OnChildNotify(message, wParam, lParam, pResult)) {
            return TRUE;
        }
    }
    return DispatchToMessageMap(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    AfxCurrentMessage frame{this, message, wParam, lParam, &result, false};
    AfxCurrentMessageScope scope(frame);
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) {
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    AfxCurrentMessage* current = AfxGetCurrentMessage();
    if (!current || current->pWnd != this) {
        return 0;
    }
    if (current->bDialog) {
        current->bDefaultWanted = true;
        return 0;
    }
    const LRESULT result = DefWindowProc(current->message, current->wParam, current->lParam);
    *current->pResult = result;
    return result;
}

void CWnd::PostNcDestroy() {}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    if (!dx.Failed()) {
        return TRUE;
    }
    if (bSaveAndValidate && dx.m_idLastControl != 0) {
        if (HWND control = ::GetDlgItem(m_hWnd, dx.m_idLastControl)) {
            ::SetFocus(control);
        }
    }
    return FALSE;
}

BOOL CWnd::IsWindow() const {
    return m_hWnd && ::IsWindow(m_hWnd);
}

CWnd* CWnd::GetDlgItem(int nID) const {
    // A child without its own object comes back as a temporary one, and a missing child as null.
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

// For a top-level popup window the system answers the owner rather than a parent.
CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

void CWnd::SetWindowText(const std::wstring& text) {
    ::SetWindowTextW(m_hWnd, text.c_str());
}

std::wstring CWnd::GetWindowText() const {
    std::wstring text;
    GetWindowText(text);
    return text;
}

void CWnd::GetWindowText(std::wstring& text) const {
    text = AfxGetWindowText(m_hWnd);
}

// The system may report more than the real length, so treat it as an upper estimate; GetWindowText
// does not depend on it.
int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthW(m_hWnd);
}

void CWnd::SetDlgItemText(int nID, const std::wstring& text) {
    ::SetDlgItemTextW(m_hWnd, nID, text.c_str());
}

std::wstring CWnd::GetDlgItemText(int nID) const {
    CWnd* item = GetDlgItem(nID);
    return item ? item->GetWindowText() : std::wstring();
}

void CWnd::CheckDlgButton(int nID, UINT nCheck) {
    ::CheckDlgButton(m_hWnd, nID, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nID) const {
    return ::IsDlgButtonChecked(m_hWnd, nID);
}

// Answers whether the window was visible before, not whether the call succeeded.
BOOL CWnd::ShowWindow(int nCmdShow) {
    return ::ShowWindow(m_hWnd, nCmdShow);
}

// A window with the visible style still counts as hidden while one of its ancestors is hidden.
BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(const RECT& rect, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // A null pWndInsertAfter equals HWND_TOP, so pass SWP_NOZORDER to keep the window's place in
    // the stacking order.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::GetClientRect(RECT* lpRect) const {
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::GetWindowRect(RECT* lpRect) const {
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::ScreenToClient(POINT* lpPoint) const {
    ::ScreenToClient(m_hWnd, lpPoint);
}

// The rectangle is passed as two points in one call, which lets the system keep left and right in
// order for mirrored windows. The null handle stands for the screen.
void CWnd::ScreenToClient(RECT* lpRect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(lpRect), 2);
}

void CWnd::ClientToScreen(POINT* lpPoint) const {
    ::ClientToScreen(m_hWnd, lpPoint);
}

void CWnd::ClientToScreen(RECT* lpRect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(lpRect), 2);
}

// Answers nonzero if the window was disabled before.
BOOL CWnd::EnableWindow(BOOL bEnable) {
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

// Answers the window that had the focus before, or null if there was none.
CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}

// Sees the calling thread's focus alone; null when another thread's window has it.
CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE));
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    const DWORD style = GetStyle();
    const DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle) {
        return FALSE;
    }
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(newStyle));
    if (nFlags != 0) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    }
    return TRUE;
}

// Waits for the answer and passes through the window's procedure, so a subclassed window's own
// handlers see the message too.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

// Returns before the message is handled, so anything a parameter points to must live until then.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageW(m_hWnd, nID, message, wParam, lParam);
}

// After drawing is switched on again, the window needs an Invalidate to show what changed
// meanwhile.
void CWnd::SetRedraw(BOOL bRedraw) {
    ::SendMessageW(m_hWnd, WM_SETREDRAW, static_cast<WPARAM>(bRedraw), 0);
}

void CWnd::Invalidate(BOOL bErase) {
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

void CWnd::InvalidateRect(const RECT* lpRect, BOOL bErase) {
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

// Paints at once if part of the window is invalid, instead of waiting for the message loop.
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

// The window does not take ownership of the font; the caller keeps it alive while it is in use.
void CWnd::SetFont(HFONT hFont, BOOL bRedraw) {
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), bRedraw);
}

// Null means the window uses the system font.
HFONT CWnd::GetFont() const {
    return reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    // With no callback given, the timer arrives as WM_TIMER messages. Setting the same number
    // again replaces the running timer.
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, nullptr);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return ::KillTimer(m_hWnd, nIDEvent);
}

// This and the handlers below ignore their arguments, because Default takes the parameters from
// the current message. An override that still wants the standard behaviour calls the base version.
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
// The system's default answer to WM_CLOSE destroys the window, so an override that omits this call
// keeps it open.
void CWnd::OnClose() {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnLButtonDown(UINT, POINT) {
    Default();
}
void CWnd::OnLButtonUp(UINT, POINT) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, POINT) {
    Default();
}
void CWnd::OnRButtonDown(UINT, POINT) {
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CWnd*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CWnd*) {
    Default();
}
// Here the default's result matters and is passed back as the handler's answer.
BOOL CWnd::OnMouseWheel(UINT, short, POINT) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
// Keeps the control's own answer about which keys it wants; a dialog relies on it.
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
BOOL CWnd::OnHelpInfo(HELPINFO*) {
    return static_cast<BOOL>(Default());
}
