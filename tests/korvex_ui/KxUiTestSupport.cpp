/*
 * Drives a modal dialog from inside its own message loop and gives tests a main window, key states
 * and settings of their own. RunSteps hands the steps to a message-only window: the modal hook
 * starts the first, and each step is followed by a posted message that brings the next, so input
 * posted by a step is handled in between. The dialog under watch sits in a global that nested runs
 * save and restore. The two classes swap in a process-wide value and put the old one back on
 * destruction, so overlapping ones must end in reverse order.
 */
#include "tests/korvex_ui/KxUiTestSupport.h"

#include <gtest/gtest.h>

#include "framework/ModalHook.h"
#include "framework/WinThread.h"
#include "host/KxUiDialogData.h"

namespace {

const UINT kNextStep = WM_APP + 0x100;
const wchar_t kStepWindowClass[] = L"KxUiTestSteps";

struct StepRun {
    CDialog* dialog;
    std::vector<std::function<void()>> steps;
    size_t next = 0;
    HWND window = nullptr;
};

void RunNext(StepRun& run) {
    // Each step posts one more message, so the one after the last step arrives with nothing left
    // to run and the chain ends here.
    if (run.next >= run.steps.size()) return;
    run.steps[run.next++]();
    ::PostMessageW(run.window, kNextStep, 0, 0);
}

LRESULT CALLBACK StepWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kNextStep) {
        if (auto* run = reinterpret_cast<StepRun*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA))) RunNext(*run);
        return 0;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

CDialog* g_watched = nullptr;

void CALLBACK OnWatchdog(HWND, UINT, UINT_PTR, DWORD) {
    if (g_watched && g_watched->IsModalRunning()) {
        ADD_FAILURE() << "the steps left the dialog open; the watchdog ended it";
        g_watched->EndDialog(IDABORT);
    }
}

}  // namespace

PrivateSettingsRoot::PrivateSettingsRoot(const std::wstring& name)
    : m_path(L"Software\\Korvex\\Tests\\korvex_ui\\" + std::to_wstring(::GetCurrentProcessId()) + L"\\" + name),
      m_previous(kxuiGetDialogDataRoot()) {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
    kxuiSetDialogDataRoot(m_path.c_str());
}

PrivateSettingsRoot::~PrivateSettingsRoot() {
    kxuiSetDialogDataRoot(m_previous.c_str());
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
}

INT_PTR RunSteps(CDialog& dialog, std::vector<std::function<void()>> steps) {
    static const ATOM registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &StepWindowProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = kStepWindowClass;
        return ::RegisterClassW(&wc);
    }();
    EXPECT_NE(registered, 0);
    // The window holds only the address of this local. It stays valid because watch, declared
    // later, is destroyed first and takes the window with it.
    StepRun run{&dialog, std::move(steps)};
    run.window = ::CreateWindowExW(0, kStepWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(run.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&run));

    struct Watch {
        // Member order matters: outer has to read the global before the initialiser of timer
        // overwrites it.
        CDialog* outer = g_watched;
        UINT_PTR timer;
        HWND window;
        Watch(CDialog& watched, HWND stepWindow)
            : timer((g_watched = &watched, ::SetTimer(nullptr, 0, 15000, &OnWatchdog))), window(stepWindow) {}
        ~Watch() {
            ::KillTimer(nullptr, timer);
            g_watched = outer;
            ::DestroyWindow(window);
            HoldKeys({});
        }
    } watch(dialog, run.window);
    CModalHookScope hook([&](CDialog& running) {
        if (&running == &dialog) RunNext(run);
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
    AfxGetThread()->m_pMainWnd = m_previousMain;
    ::DestroyWindow(m_hWnd);
}

void HoldKeys(std::initializer_list<int> keys) {
    BYTE state[256] = {};
    for (int key : keys) state[key & 0xFF] = 0x80;
    ::SetKeyboardState(state);
}

void PostKey(HWND window, WPARAM key) {
    // The scan code goes into bits 16 to 23 and the low word is a repeat count of 1. The key-up
    // also sets bits 30 and 31: the key was down and is being released.
    const UINT scan = ::MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    ::PostMessageW(window, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
    ::PostMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
}

void PostText(HWND window, const std::wstring& text) {
    for (wchar_t c : text) ::PostMessageW(window, WM_CHAR, c, 1);
}

std::wstring TextOf(HWND window) {
    // The extra character is room for the terminator; the resize then trims to the count copied,
    // so a window without text gives an empty string.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
