#include "tests/support/ModalSteps.h"

#include <gtest/gtest.h>

#include "framework/ModalHook.h"
#include "tests/support/KeyInput.h"

namespace kxtest {
namespace {

const UINT kNextStep = WM_APP + 0x100;
const wchar_t kStepWindowClass[] = L"KxTestModalSteps";
const UINT kWatchdogMs = 15000;

struct StepRun {
    std::vector<std::function<void()>> steps;
    size_t next = 0;
    HWND window = nullptr;
};

void RunNext(StepRun& run) {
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

INT_PTR RunSteps(CDialog& dialog, std::vector<std::function<void()>> steps) {
    static const ATOM registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &StepWindowProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = kStepWindowClass;
        return ::RegisterClassW(&wc);
    }();
    EXPECT_NE(registered, 0);
    StepRun run{std::move(steps)};
    run.window = ::CreateWindowExW(0, kStepWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(run.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&run));

    // Undone however DoModal is left, an exception included.
    struct Watch {
        CDialog* outer = g_watched;
        UINT_PTR timer;
        HWND window;
        Watch(CDialog& watched, HWND stepWindow)
            : timer((g_watched = &watched, ::SetTimer(nullptr, 0, kWatchdogMs, &OnWatchdog))), window(stepWindow) {}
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

INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& step) {
    return RunSteps(dialog, {[&] { step(dialog); }});
}

}  // namespace kxtest
