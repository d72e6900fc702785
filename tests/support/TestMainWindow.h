#pragma once
// A stand-in for the application's main window, for tests of dialogs and the framework.
#include <windows.h>

class CWnd;

namespace kxtest {

// A plain top-level window that is the framework thread's main window while it lives; the
// main window before it is put back after. A hidden one owns what a test opens without ever
// taking the activation from the windows of another test program that runs meanwhile.
class TestMainWindow {
public:
    enum class Visibility { kShown, kHidden };

    explicit TestMainWindow(Visibility visibility = Visibility::kShown);
    ~TestMainWindow();
    TestMainWindow(const TestMainWindow&) = delete;
    TestMainWindow& operator=(const TestMainWindow&) = delete;
    HWND hWnd() const { return m_hWnd; }

private:
    HWND m_hWnd;
    CWnd* m_previousMain;
};

}  // namespace kxtest
