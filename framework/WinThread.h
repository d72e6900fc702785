#pragma once
// The user-interface thread object: its main window (the owner of dialogs and message boxes
// that name no other) and its message loop. Every thread has one: the object that made
// itself current (the application does), else a plain one made on first use.
#include "framework/CmdTarget.h"

class CWnd;

class AFX_API CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    CWnd* m_pMainWnd = nullptr;
    DWORD m_nThreadID;

    virtual CWnd* GetMainWnd();
    // The pre-translation of the thread's own loop: the window chain of the message (see
    // AfxPreTranslateMessage), then the dialog keys of a modeless top-level dialog.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Gets, pre-translates and dispatches one message; FALSE at WM_QUIT.
    BOOL PumpMessage();
    // The message loop; returns the exit code of WM_QUIT.
    virtual int Run();

    // Makes this object the calling thread's object (until it is destroyed or another one is
    // made current).
    void MakeCurrent();

private:
    int m_nExitCode = 0;
};

AFX_API CWinThread* AfxGetThread();
// The current thread's main window, or null.
AFX_API CWnd* AfxGetMainWnd();
