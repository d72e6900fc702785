// The memory that DWGPROPS keeps over repeated openings typed into the host's main window, as
// a person types them: the host's parts as korvex.exe has them (benchmarks/support/
// ModuleSession.h) with its main window, the sample drawing site-plan.dwg open, DWGPROPS and
// Enter pressed on the command line, Escape in the dialog, every key posted through the
// thread's queue and handled by the application's own pump, the framework's temporary objects
// deleted when the queue is idle, as the host's loop does. The baseline, as the soak test of
// the module has it, is the platform's own share: a bare dialog of the same templates
// (benchmarks/support/BareDialog.h) made, shown and destroyed, whose windows Wine keeps some
// hundred bytes of after they are gone.
//
// The host's account keeps the last texts it had back (kQuarantinedTexts), so that a second
// release of one is recognised: for the first few hundred openings every opening adds its
// texts to them, until the account is full and gives back the oldest. That filling is
// measured and shown first, and is not what an opening keeps: the openings counted come after
// it. Memory is held bytes, as in the dialog memory benchmark: committed private bytes less
// the free room in the heaps.
//   bench_typed_openings [--runs N]
#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include "benchmarks/support/BareDialog.h"
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/ProcessMemory.h"
#include "benchmarks/support/Settle.h"
#include "benchmarks/support/SideBySide.h"
#include "framework/Dialog.h"
#include "framework/ModalHook.h"
#include "framework/WinApp.h"
#include "korvex/app/MainWindow.h"
#include "korvex/core/OwnershipAccount.h"
#include "tests/support/KeyInput.h"

namespace {

// The most bytes an opening may keep beyond the platform's share, as in the module's soak test.
constexpr double kMostBytesKept = 1024;
// Cycles of each piece in one round: the baseline's dialogs or the typed openings.
constexpr int kCycles = 10;
// What the first openings make once and keep (window classes, the platform's caches, the
// settings key) is made before anything is counted.
constexpr int kWarmUp = 20;

long long heldBytes() {
    const SIZE_T committed = kxbench::PrivateBytes();
    return static_cast<long long>(committed) - static_cast<long long>(kxbench::HeapFreeBytes());
}

// The held bytes that cycles more runs of step keep, a cycle.
double keptPerCycle(int cycles, const std::function<void()>& step) {
    const long long before = heldBytes();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        step();
    }
    return static_cast<double>(heldBytes() - before) / cycles;
}

// What the host's loop does with the queue: every message pumped as it pumps them, and the
// framework's temporary objects deleted once the queue is idle.
void runUntilIdle(CWinThread& thread) {
    MSG waiting;
    while (::PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE)) {
        thread.PumpMessage();
    }
    CWnd::DeleteTempMap();
}

void type(HWND control, const std::wstring& keys) {
    for (const wchar_t key : keys) {
        kxtest::PostKey(control, key);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return kxbench::RunDialogBenchmark("typed openings", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::ModuleSession session;
        session.openSample(L"site-plan.dwg");
        korvex::app::MainWindow window([&](const std::wstring& line) {
            return session.commands().execute(line) != korvex::app::CommandResult::quit;
        });
        if (!window.Create()) {
            throw std::runtime_error("the main window cannot be made");
        }
        CWinApp& application = *AfxGetApp();
        application.m_pMainWnd = &window;
        session.console().copyTo([&window](const std::wstring& text) { window.appendHistory(text); });
        window.ShowWindow(SW_SHOWNORMAL);
        window.UpdateWindow();
        int opened = 0;
        const CModalHookScope hook([&](CDialog& dialog) {
            ++opened;
            const HWND focus = ::GetFocus();
            kxtest::PostKey(focus ? focus : dialog.GetSafeHwnd(), VK_ESCAPE);
        });
        const auto typedOpening = [&] {
            ::SetFocus(window.commandLine());
            type(window.commandLine(), L"DWGPROPS");
            kxtest::PostKey(window.commandLine(), VK_RETURN);
            runUntilIdle(application);
        };
        const std::vector<kxbench::CustomRow> noRows;
        const auto platformCycle = [&] {
            const kxbench::BareDialog dialog(session.resources(), noRows, kxbench::BareList::kFilled);
            kxbench::PaintAndSettle(dialog.window());
        };

        keptPerCycle(kWarmUp, platformCycle);
        keptPerCycle(kWarmUp, typedOpening);
        int filling = 0;
        const long long beforeFilling = heldBytes();
        while (korvex::ownership::report().textsHandedOut < korvex::ownership::kQuarantinedTexts) {
            typedOpening();
            ++filling;
        }
        const double keptWhileFilling = static_cast<double>(heldBytes() - beforeFilling) / filling;

        kxbench::SideBySide bench;
        const std::string baseline = "bare dialog, a cycle (baseline)";
        const std::string typed = "DWGPROPS typed, an opening";
        bench.add(baseline, [&] { return keptPerCycle(kCycles, platformCycle); });
        bench.add(typed, [&] { return keptPerCycle(kCycles, typedOpening); });
        const int expected = opened + (rounds + 1) * kCycles;
        bench.run(rounds);
        if (opened != expected) {
            throw std::runtime_error("DWGPROPS typed opened " + std::to_string(opened) + " dialogs of " +
                                     std::to_string(expected));
        }
        window.DestroyWindow();
        application.m_pMainWnd = nullptr;
        session.console().copyTo(nullptr);

        report.measuredBytes("DWGPROPS typed, " + std::to_string(filling) + " openings as the account fills",
                             kxbench::summarize({keptWhileFilling}));
        report.measuredBytes(baseline, bench[baseline]);
        report.measuredBytes(typed, bench[typed]);
        report.atMostBytes("kept by a typed opening beyond the platform's share",
                           bench[typed].median - bench[baseline].median, kMostBytesKept);
    });
}
