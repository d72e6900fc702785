/*
 * Creates a window and makes it the framework thread's main window until the object is destroyed.
 */
#include "tests/support/TestMainWindow.h"

#include "framework/WinThread.h"
#include "framework/Wnd.h"

namespace kxtest {

TestMainWindow::TestMainWindow(Visibility visibility)
    : m_hWnd(::CreateWindowExW(0, L"STATIC", L"Main window",
                               WS_OVERLAPPEDWINDOW | (visibility == Visibility::kShown ? WS_VISIBLE : 0), 10, 10, 300,
                               200, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr)),
      m_previousMain(AfxGetThread()->m_pMainWnd) {
    AfxGetThread()->m_pMainWnd = CWnd::FromHandle(m_hWnd);
}

TestMainWindow::~TestMainWindow() {
    // Put back first, so the thread never points to a window that is already destroyed.
    AfxGetThread()->m_pMainWnd = m_previousMain;
    ::DestroyWindow(m_hWnd);
}

}  // namespace kxtest
