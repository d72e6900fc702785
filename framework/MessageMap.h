#pragma once
// Message maps: each class that handles messages holds a static table of entries and a link
// to its base class's table. Dispatch walks from the most derived table to the root and runs
// the first entry that matches, so a derived class overrides its base entry by entry, and an
// empty table chains straight to the base.
//
// Handlers that return nothing leave the message's result at 0, or at the result of the
// default processing when they call the base class's handler (which runs Default()).
//
// Preview entries (ON_PREVIEW_MESSAGE, ON_PREVIEW_MESSAGE_EX) see a message before any
// handler does: every matching preview of every map runs, most derived first, and then the
// message goes on to its handler and the default processing as if the previews were not
// there. A preview may take the message instead (the _EX form returning true); then nothing
// after it runs. Previews match on the message number alone, whatever the control ID or
// notification code, and do not call Default(): the message's own handling comes after them.
#include <windows.h>
#include <commctrl.h>

class CCmdTarget;

// Runs one handler; true when the message counts as handled (the result is in *pResult).
using AFX_PMSG = bool (*)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;                    // WM_COMMAND, WM_NOTIFY or any other window message
    const UINT* pnRegisteredMessage;  // for a registered message: where its number is kept
    UINT nCode;                       // notification code of WM_COMMAND or WM_NOTIFY entries
    UINT nID;                         // control ID of WM_COMMAND or WM_NOTIFY entries
    AFX_PMSG pfn;                     // null ends the table
    bool bPreview;                    // runs before the handlers and passes the message on
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The notification code of ON_COMMAND: a button click or menu item (code 0) or an
// accelerator (code 1 without a control window).
inline constexpr UINT AFX_CN_COMMAND = 0xFFFFFFFFu;

#define DECLARE_MESSAGE_MAP()                     \
public:                                           \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        using ThisClass [[maybe_unused]] = theClass;    \
        using TheBaseClass = baseClass;                 \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                                 \
    { 0, nullptr, 0, 0, nullptr, false }                                                  \
    }                                                                                     \
    ;                                                                                     \
    static const AFX_MSGMAP messageMap{&TheBaseClass::GetThisMessageMap, messageEntries}; \
    return &messageMap;                                                                   \
    }

#define AFX_THIS(pTarget) static_cast<ThisClass*>(pTarget)

// void memberFxn(): a WM_COMMAND notification `code` from control `id`.
#define ON_CONTROL(code, id, memberFxn)                  \
    {WM_COMMAND,                                         \
     nullptr,                                            \
     static_cast<UINT>(code),                            \
     static_cast<UINT>(id),                              \
     [](CCmdTarget* pTarget, WPARAM, LPARAM, LRESULT*) { \
         AFX_THIS(pTarget)->memberFxn();                 \
         return true;                                    \
     },                                                  \
     false},

#define ON_COMMAND(id, memberFxn) ON_CONTROL(AFX_CN_COMMAND, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)

// void memberFxn(NMHDR* pNotifyStruct, LRESULT* pResult): WM_NOTIFY `code` from control
// `id`; *pResult starts at 0 and becomes the notification's result.
#define ON_NOTIFY(code, id, memberFxn)                                            \
    {WM_NOTIFY,                                                                   \
     nullptr,                                                                     \
     static_cast<UINT>(code),                                                     \
     static_cast<UINT>(id),                                                       \
     [](CCmdTarget* pTarget, WPARAM, LPARAM lParam, LRESULT* pResult) {           \
         AFX_THIS(pTarget)->memberFxn(reinterpret_cast<NMHDR*>(lParam), pResult); \
         return true;                                                             \
     },                                                                           \
     false},

// LRESULT memberFxn(WPARAM, LPARAM): any window message, from any sender; private messages
// (WM_USER, WM_APP ranges) included.
#define ON_MESSAGE(message, memberFxn)                                         \
    {static_cast<UINT>(message),                                               \
     nullptr,                                                                  \
     0,                                                                        \
     0,                                                                        \
     [](CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, LRESULT* pResult) { \
         *pResult = AFX_THIS(pTarget)->memberFxn(wParam, lParam);              \
         return true;                                                          \
     },                                                                        \
     false},

// LRESULT memberFxn(WPARAM, LPARAM): a message whose number RegisterWindowMessageW gave at
// run time and that is kept in the UINT variable `nMessageVariable`.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                     \
    {0,                                                                        \
     &(nMessageVariable),                                                      \
     0,                                                                        \
     0,                                                                        \
     [](CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, LRESULT* pResult) { \
         *pResult = AFX_THIS(pTarget)->memberFxn(wParam, lParam);              \
         return true;                                                          \
     },                                                                        \
     false},

// A window message handled by `call`, an expression over wParam and lParam that runs the
// handler; its value is not used.
#define AFX_ON_WM_VOID(message, call)                                                                    \
    {message,                                                                                            \
     nullptr,                                                                                            \
     0,                                                                                                  \
     0,                                                                                                  \
     [](CCmdTarget* pTarget, [[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam, LRESULT*) { \
         AFX_THIS(pTarget)->call;                                                                        \
         return true;                                                                                    \
     },                                                                                                  \
     false},

// The same for a handler whose value is the message's result.
#define AFX_ON_WM_RESULT(message, call)                                                                          \
    {message,                                                                                                    \
     nullptr,                                                                                                    \
     0,                                                                                                          \
     0,                                                                                                          \
     [](CCmdTarget* pTarget, [[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam, LRESULT* pResult) { \
         *pResult = static_cast<LRESULT>(AFX_THIS(pTarget)->call);                                               \
         return true;                                                                                            \
     },                                                                                                          \
     false},

// void memberFxn(WPARAM, LPARAM): a preview of every `message`, which then goes on to its
// handler.
#define ON_PREVIEW_MESSAGE(message, memberFxn)                         \
    {static_cast<UINT>(message),                                       \
     nullptr,                                                          \
     0,                                                                \
     0,                                                                \
     [](CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, LRESULT*) { \
         AFX_THIS(pTarget)->memberFxn(wParam, lParam);                 \
         return false;                                                 \
     },                                                                \
     true},

// bool memberFxn(WPARAM, LPARAM, LRESULT* pResult): a preview that takes the message when it
// returns true (*pResult, 0 to start with, is then the message's result); false passes it on.
#define ON_PREVIEW_MESSAGE_EX(message, memberFxn)                                     \
    {static_cast<UINT>(message),                                                      \
     nullptr,                                                                         \
     0,                                                                               \
     0,                                                                               \
     [](CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {        \
         return AFX_THIS(pTarget)->memberFxn(wParam, lParam, pResult) ? true : false; \
     },                                                                               \
     true},

#define AFX_POINT_OF(lParam)                                                   \
    POINT {                                                                    \
        static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)) \
    }

// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE() AFX_ON_WM_VOID(WM_SIZE, OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)))
// void OnDestroy()
#define ON_WM_DESTROY() AFX_ON_WM_VOID(WM_DESTROY, OnDestroy())
// void OnShowWindow(BOOL bShow, UINT nStatus)
#define ON_WM_SHOWWINDOW() \
    AFX_ON_WM_VOID(WM_SHOWWINDOW, OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)))
// void OnClose()
#define ON_WM_CLOSE() AFX_ON_WM_VOID(WM_CLOSE, OnClose())
// void OnGetMinMaxInfo(MINMAXINFO* lpMMI)
#define ON_WM_GETMINMAXINFO() AFX_ON_WM_VOID(WM_GETMINMAXINFO, OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)))
// void OnSetFocus(CWnd* pOldWnd) / void OnKillFocus(CWnd* pNewWnd)
#define ON_WM_SETFOCUS() AFX_ON_WM_VOID(WM_SETFOCUS, OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))
#define ON_WM_KILLFOCUS() AFX_ON_WM_VOID(WM_KILLFOCUS, OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))
// void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags), and the same for WM_CHAR.
#define ON_WM_KEYDOWN() AFX_ON_WM_VOID(WM_KEYDOWN, OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)))
#define ON_WM_CHAR() AFX_ON_WM_VOID(WM_CHAR, OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)))
// void OnLButtonDown(UINT nFlags, POINT point), and the same for the other mouse buttons.
#define ON_WM_LBUTTONDOWN() \
    AFX_ON_WM_VOID(WM_LBUTTONDOWN, OnLButtonDown(static_cast<UINT>(wParam), AFX_POINT_OF(lParam)))
#define ON_WM_LBUTTONUP() AFX_ON_WM_VOID(WM_LBUTTONUP, OnLButtonUp(static_cast<UINT>(wParam), AFX_POINT_OF(lParam)))
#define ON_WM_LBUTTONDBLCLK() \
    AFX_ON_WM_VOID(WM_LBUTTONDBLCLK, OnLButtonDblClk(static_cast<UINT>(wParam), AFX_POINT_OF(lParam)))
#define ON_WM_RBUTTONDOWN() \
    AFX_ON_WM_VOID(WM_RBUTTONDOWN, OnRButtonDown(static_cast<UINT>(wParam), AFX_POINT_OF(lParam)))
// void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar), and the same for WM_VSCROLL.
#define ON_WM_HSCROLL()        \
    AFX_ON_WM_VOID(WM_HSCROLL, \
                   OnHScroll(LOWORD(wParam), HIWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam))))
#define ON_WM_VSCROLL()        \
    AFX_ON_WM_VOID(WM_VSCROLL, \
                   OnVScroll(LOWORD(wParam), HIWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam))))
// BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT pt)
#define ON_WM_MOUSEWHEEL()          \
    AFX_ON_WM_RESULT(WM_MOUSEWHEEL, \
                     OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), AFX_POINT_OF(lParam)))
// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER() AFX_ON_WM_VOID(WM_TIMER, OnTimer(static_cast<UINT_PTR>(wParam)))
// UINT OnGetDlgCode()
#define ON_WM_GETDLGCODE() AFX_ON_WM_RESULT(WM_GETDLGCODE, OnGetDlgCode())
// BOOL OnHelpInfo(HELPINFO* pHelpInfo)
#define ON_WM_HELPINFO() AFX_ON_WM_RESULT(WM_HELPINFO, OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)))
