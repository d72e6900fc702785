/*
 * Gives the dialog benchmarks their common frame: the application object and the common controls
 * exist before the body runs, and the figures the body reports decide the exit status. The other
 * functions set the page the dialog opens on, name row counts and time the bare dialog used as a
 * baseline.
 */
#include "benchmarks/support/DialogBenchmark.h"

#include <cstdio>
#include <exception>
#include "benchmarks/support/SideBySide.h"
#include "benchmarks/support/Settle.h"
#include "framework/CommonControls.h"
#include "framework/WinApp.h"

namespace kxbench {
namespace {

constexpr DWORD kCustomPage = 3;

}  // namespace

int RunDialogBenchmark(const std::string& name, int argc, char** argv,
                       const std::function<void(int rounds, Report& report)>& body) {
    try {
        CWinApp application(L"Dialog Benchmark");
        AfxEnsureCommonControls();
        const int rounds = roundsFrom(argc, argv);
        Report report(name);
        body(rounds, report);
        return report.finish();
    } catch (const std::exception& error) {
        // A bad command line ends here too, since roundsFrom throws inside the try; finish itself
        // gives only 0 or 1.
        std::fprintf(stderr, "%s benchmark: %s\n", name.c_str(), error.what());
        return 2;
    }
}

void OpenOnCustomPage(const ModuleSession& session) {
    session.remember(L"PropertiesDialog", L"ActiveTab", kCustomPage);
}

std::string rowsLabel(int rows) {
    // Expects 0 or whole thousands below a million, because the division drops the rest: 100000 /
    // 1000 gives "100,000 rows".
    return rows == 0 ? "0 rows" : std::to_string(rows / 1000) + ",000 rows";
}

double BareDialogOpening(HMODULE resources, const std::vector<CustomRow>& rows, BareList list) {
    const auto start = std::chrono::steady_clock::now();
    const BareDialog dialog(resources, rows, list);
    PaintAndSettle(dialog.window());
    // The time is taken before the dialog's destructor runs, so destroying it is not counted.
    return millisecondsSince(start);
}

}  // namespace kxbench
