#include "tests/support/ModalSteps.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "framework/ModalHook.h"
#include "tests/support/KeyInput.h"

namespace kxtest {

// The steps for one dialog, run by a message-only window, each once every message posted
// before it has been handled.
struct StepRun {
    std::vector<std::function<void()>> steps;
    std::source_location caller;
    // Index of the step to run next; equal to the number of steps once none is left.
    size_t next = 0;
    HWND window = nullptr;
    HWND dialog = nullptr;  // once the dialog has initialised
};

namespace {

const UINT kNextStep = WM_APP + 0x100;
const wchar_t kStepWindowClass[] = L"KxTestModalSteps";
const UINT_PTR kRetryTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
const UINT kRetryMs = 10;
const UINT kWatchdogMs = 15000;

CDialog* RunningDialog(HWND dialog) {
    // FromHandlePermanent gives null for a window without a lasting wrapper object. The cast holds
    // because the handle was taken from a CDialog in Start.
    return ::IsWindow(dialog) ? static_cast<CDialog*>(CWnd::FromHandlePermanent(dialog)) : nullptr;
}

void Fail(const StepRun& run, const std::string& what) {
    ADD_FAILURE_AT(run.caller.file_name(), static_cast<int>(run.caller.line())) << what;
}

void EndRunningDialog(const StepRun& run) {
    CDialog* dialog = RunningDialog(run.dialog);
    if (dialog && dialog->IsModalRunning()) {
        dialog->EndDialog(IDABORT);
    }
}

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
    if (run.next >= run.steps.size() || !RunningDialog(run.dialog)) {
        return;
    }
    // A step belongs to its own dialog: while a dialog opened from it runs, the step waits.
    const CDialog* innermost = CDialog::GetInnermostModal();
    if (!innermost || innermost->m_hWnd != run.dialog) {
        ::SetTimer(run.window, kRetryTimer, kRetryMs, nullptr);
        return;
    }
    const size_t step = run.next++;
    try {
        run.steps[step]();
    } catch (...) {
        Fail(run, "step " + std::to_string(step + 1) + " threw: " + Described(std::current_exception()));
        run.next = run.steps.size();
        EndRunningDialog(run);
        return;
    }
    ::PostMessageW(run.window, kNextStep, 0, 0);
}

void OnWatchdog(const StepRun& run) {
    const CDialog* dialog = RunningDialog(run.dialog);
    if (dialog && dialog->IsModalRunning()) {
        Fail(run, "the steps left the dialog open; the watchdog ended it");
        EndRunningDialog(run);
    }
}

LRESULT CALLBACK StepWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* run = reinterpret_cast<StepRun*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (message == WM_TIMER) {
        ::KillTimer(hWnd, wParam);
    }
    if (run && (message == kNextStep || (message == WM_TIMER && wParam == kRetryTimer))) {
        RunNext(*run);
        return 0;
    }
    if (run && message == WM_TIMER && wParam == kWatchdogTimer) {
        OnWatchdog(*run);
        return 0;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

HWND CreateStepWindow(StepRun& run) {
    static const ATOM registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &StepWindowProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = kStepWindowClass;
        return ::RegisterClassW(&wc);
    }();
    if (registered == 0) {
        Fail(run, "the step window's class is missing");
    }
    const HWND window = ::CreateWindowExW(0, kStepWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                          ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&run));
    return window;
}

void Start(StepRun& run, CDialog& dialog) {
    run.dialog = dialog.m_hWnd;
    ::SetTimer(run.window, kWatchdogTimer, kWatchdogMs, nullptr);
    // The first step passes the same innermost-dialog check as the later ones and may have to wait
    // for the retry timer.
    RunNext(run);
}

// The hook in place now, left in place.
AfxModalHook CurrentModalHook() {
    // Setting a hook returns the one before it, so the current hook is read by swapping in an
    // empty one and putting it straight back.
    AfxModalHook hook = AfxSetModalHook({});
    AfxSetModalHook(hook);
    return hook;
}

}  // namespace

INT_PTR RunSteps(CDialog& dialog, std::vector<std::function<void()>> steps, std::source_location caller) {
    StepRun run{std::move(steps), caller};
    // The window keeps a pointer to run. Locals are destroyed in reverse order, so the hook goes
    // first, then the window, and run last.
    run.window = CreateStepWindow(run);
    // Undone however DoModal is left, an exception included.
    struct Cleanup {
        HWND window;
        ~Cleanup() {
            ::DestroyWindow(window);
            HoldKeys({});
        }
    } cleanup{run.window};
    // Dialogs other than this one go to the hook that was there before (NextDialogSteps).
    CModalHookScope hook([&run, &dialog, previous = CurrentModalHook()](CDialog& running) {
        if (&running == &dialog) {
            Start(run, running);
        } else if (previous) {
            previous(running);
        }
    });
    return dialog.DoModal();
}

INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& step, std::source_location caller) {
    // Capturing by reference is sound because RunSteps returns only after the modal loop has
    // ended. Passing caller on keeps failures at the test's line.
    return RunSteps(dialog, {[&] { step(dialog); }}, caller);
}

NextDialogSteps::NextDialogSteps(std::function<bool(CDialog&)> matches, std::vector<std::function<void()>> steps,
                                 std::source_location caller)
    : m_run(std::make_unique<StepRun>(StepRun{std::move(steps), caller})), m_matches(std::move(matches)) {
    m_run->window = CreateStepWindow(*m_run);
    m_hook = std::make_unique<CModalHookScope>([this, previous = CurrentModalHook()](CDialog& running) {
        // The dialog handle is never cleared, so a second matching dialog goes to the previous
        // hook instead of restarting the steps.
        if (!m_run->dialog && m_matches(running)) {
            Start(*m_run, running);
        } else if (previous) {
            previous(running);
        }
    });
}

NextDialogSteps::~NextDialogSteps() {
    // The hook goes first, so that no dialog can start the run on a destroyed window.
    m_hook.reset();
    ::DestroyWindow(m_run->window);
}

bool NextDialogSteps::ran() const {
    return m_run->dialog != nullptr;
}

}  // namespace kxtest
