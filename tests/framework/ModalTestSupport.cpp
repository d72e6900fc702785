/*
 * Runs a dialog modally with test steps and a time limit. RunModal notes the dialog in g_watched,
 * starts a ten-second timer and calls DoModal, whose loop runs the steps and delivers the timer to
 * OnWatchdog. Runs can nest, so each one puts the previous g_watched back when it ends.
 */
#include "tests/framework/ModalTestSupport.h"

#include <gtest/gtest.h>

#include "framework/WinThread.h"

namespace {

CDialog* g_watched = nullptr;

void CALLBACK OnWatchdog(HWND, UINT, UINT_PTR, DWORD) {
  if (g_watched && g_watched->IsModalRunning()) {
    ADD_FAILURE() << "the test left its dialog open; the watchdog ended it";
    g_watched->EndDialog(IDABORT);
  }
}

}  // namespace

INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& steps) {
  // Undone however DoModal is left, an exception included.
  struct Watch {
    // Must stay declared above timer, whose initialiser overwrites g_watched.
    CDialog* outer = g_watched;
    UINT_PTR timer;
    explicit Watch(CDialog& watched) : timer((g_watched = &watched, ::SetTimer(nullptr, 0, 10000, &OnWatchdog))) {}
    ~Watch() {
      ::KillTimer(nullptr, timer);
      g_watched = outer;
    }
  } watch(dialog);
  CModalHookScope hook([&](CDialog& running) {
    // Keeps the steps from running for another dialog, such as one that the steps open themselves.
    if (&running == &dialog) steps(running);
  });
  return dialog.DoModal();
}

TestMainWindow::TestMainWindow()
    : m_hWnd(::CreateWindowExW(0, L"STATIC", L"Main window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200,
                               nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr)),
      m_previousMain(AfxGetThread()->m_pMainWnd) {
  AfxGetThread()->m_pMainWnd = CWnd::FromHandle(m_hWnd);
}

TestMainWindow::~TestMainWindow() {
  // Put back before the window is destroyed, so the thread's main window is never a dead one.
  AfxGetThread()->m_pMainWnd = m_previousMain;
  ::DestroyWindow(m_hWnd);
}

void PumpPending() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}
