#pragma once
// Runs a dialog modally with test steps inside its loop. A watchdog ends a dialog that the
// steps left open, so a faulty test fails instead of hanging.
#include <functional>

#include "framework/Dialog.h"
#include "framework/ModalHook.h"

// Runs `steps` once inside the modal loop of `dialog` (and of nothing else); returns the
// modal result.
INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& steps);

// A plain top-level window that stands in for the application's main window while it
// lives.
class TestMainWindow {
public:
  TestMainWindow();
  ~TestMainWindow();
  HWND hWnd() const { return m_hWnd; }

private:
  HWND m_hWnd;
  CWnd* m_previousMain;
};

// Handles pending messages until none is left.
void PumpPending();
