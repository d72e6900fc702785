#include "framework/WinThread.h"

#include <memory>

#include "framework/Dialog.h"
#include "framework/PreTranslate.h"

namespace {
thread_local CWinThread* t_current = nullptr;
thread_local std::unique_ptr<CWinThread> t_implicit;
}  // namespace

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() : m_nThreadID(::GetCurrentThreadId()) {}

CWinThread::~CWinThread() {
    if (t_current == this) {
        t_current = nullptr;
    }
}

void CWinThread::MakeCurrent() {
    // The object may have been constructed on another thread, so the number is taken again.
    m_nThreadID = ::GetCurrentThreadId();
    t_current = this;
}

CWnd* CWinThread::GetMainWnd() {
    return m_pMainWnd;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    if (AfxPreTranslateMessage(pMsg)) {
        return TRUE;
    }
    if (!pMsg->hwnd) {
        return FALSE;
    }
    HWND top = ::GetAncestor(pMsg->hwnd, GA_ROOT);
    CWnd* topWnd = CWnd::FromHandlePermanent(top);
    return topWnd && topWnd->IsKindOf(RUNTIME_CLASS(CDialog)) && ::IsDialogMessageW(top, pMsg);
}

BOOL CWinThread::PumpMessage() {
    MSG msg;
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
        m_nExitCode = static_cast<int>(msg.wParam);
        return FALSE;
    }
    if (got == -1) {
        return FALSE;
    }
    if (!PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return TRUE;
}

int CWinThread::Run() {
    for (;;) {
        MSG peek;
        if (!::PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            CWnd::DeleteTempMap();
        }
        if (!PumpMessage()) {
            return m_nExitCode;
        }
    }
}

CWinThread* AfxGetThread() {
    if (t_current) {
        return t_current;
    }
    if (!t_implicit) {
        t_implicit = std::make_unique<CWinThread>();
    }
    return t_implicit.get();
}

CWnd* AfxGetMainWnd() {
    return AfxGetThread()->GetMainWnd();
}
