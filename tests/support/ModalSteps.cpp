#include "tests/support/ModalSteps.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "framework/ModalHook.h"
#include "tests/support/KeyInput.h"

namespace kxtest {
namespace {

const UINT kNextStep = WM_APP + 0x100;
const wchar_t kStepWindowClass[] = L"KxTestModalSteps";
const UINT kWatchdogMs = 15000;

struct StepRun {
    std::vector<std::function<void()>> steps;
    CDialog& dialog;
    std::source_location caller;
    size_t next = 0;
    HWND window = nullptr;
};

// What an exception says of itself, for the failure it makes.
std::string Described(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of no standard type";
    }
}

void RunNext(StepRun& run) {
    if (run.next >= run.steps.size()) return;
    const size_t step = run.next++;
    try {
        run.steps[step]();
    } catch (...) {
        ADD_FAILURE_AT(run.caller.file_name(), static_cast<int>(run.caller.line()))
            << "step " << step + 1 << " threw: " << Described(std::current_exception());
        run.next = run.steps.size();
        if (run.dialog.IsModalRunning()) run.dialog.EndDialog(IDABORT);
        return;
    }
    ::PostMessageW(run.window, kNextStep, 0, 0);
}

LRESULT CALLBACK StepWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kNextStep) {
        if (auto* run = reinterpret_cast<StepRun*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA))) RunNext(*run);
        return 0;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

const StepRun* g_watched = nullptr;

void CALLBACK OnWatchdog(HWND, UINT, UINT_PTR, DWORD) {
    if (g_watched && g_watched->dialog.IsModalRunning()) {
        ADD_FAILURE_AT(g_watched->caller.file_name(), static_cast<int>(g_watched->caller.line()))
            << "the steps left the dialog open; the watchdog ended it";
        g_watched->dialog.EndDialog(IDABORT);
    }
}

}  // namespace

INT_PTR RunSteps(CDialog& dialog, std::vector<std::function<void()>> steps, std::source_location caller) {
    static const ATOM registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &StepWindowProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = kStepWindowClass;
        return ::RegisterClassW(&wc);
    }();
    if (registered == 0) {
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << "the step window's class is missing";
    }
    StepRun run{std::move(steps), dialog, caller};
    run.window = ::CreateWindowExW(0, kStepWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(run.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&run));

    // Undone however DoModal is left, an exception included.
    struct Watch {
        const StepRun* outer = g_watched;
        UINT_PTR timer;
        HWND window;
        explicit Watch(const StepRun& watched)
            : timer((g_watched = &watched, ::SetTimer(nullptr, 0, kWatchdogMs, &OnWatchdog))), window(watched.window) {}
        ~Watch() {
            ::KillTimer(nullptr, timer);
            g_watched = outer;
            ::DestroyWindow(window);
            HoldKeys({});
        }
    } watch(run);
    CModalHookScope hook([&](CDialog& running) {
        if (&running == &dialog) RunNext(run);
    });
    return dialog.DoModal();
}

INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& step, std::source_location caller) {
    return RunSteps(dialog, {[&] { step(dialog); }}, caller);
}

}  // namespace kxtest
