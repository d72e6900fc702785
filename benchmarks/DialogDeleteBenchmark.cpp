// How deleting on the Custom page grows with its list: every other row selected (500 of
// 1,000, 5,000 of 10,000), then Delete pressed, which deletes them and clears every selection,
// until the dialog is painted and idle again. Linear work grows 10x for the 10x longer list.
//   bench_dialog_delete [--runs N]
#include <windows.h>

#include <commctrl.h>

#include <stdexcept>
#include <string>
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/PropertiesDialogRun.h"
#include "benchmarks/support/Settle.h"
#include "benchmarks/support/SideBySide.h"
#include "framework/Dialog.h"
#include "resources/resource.h"

namespace {

// The larger run has ten times the rows, so linear work gives a ratio near 10, and 12 leaves a
// fifth more for noise. Work growing with the square of the rows would give about 100.
constexpr double kLinearGrowth = 12;

double deletingHalf(kxbench::ModuleSession& session, int rows) {
    // Opened anew for each measurement, so that every round starts from the full list and not from
    // what an earlier deletion left.
    session.openDrawing(rows);
    // These stay at -1 when either control is not found, which makes the check after the dialog
    // fail.
    double deleted = -1;
    int left = -1;
    int selected = -1;
    kxbench::RunPropertiesDialog(session, [&](CDialog& dialog) {
        const HWND list = kxbench::ShownPageControl(dialog.GetSafeHwnd(), IDC_CUSTOM_LIST);
        const HWND button = kxbench::ShownPageControl(dialog.GetSafeHwnd(), IDC_CUSTOM_DELETE);
        if (list && button) {
            // Rows 1, 3, 5 and so on: of 1,000 rows, 500 are selected and the 500 even ones
            // remain. Scattered rows make each deletion a separate run.
            for (int row = 1; row < rows; row += 2) {
                ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
            }
            // The repainting caused by the selecting is finished here, before the clock starts.
            kxbench::PaintAndSettle(dialog.GetSafeHwnd());
            deleted = kxbench::millisecondsOf([&] {
                ::SendMessageW(::GetParent(button), WM_COMMAND, MAKEWPARAM(IDC_CUSTOM_DELETE, BN_CLICKED),
                               reinterpret_cast<LPARAM>(button));
                kxbench::PaintAndSettle(dialog.GetSafeHwnd());
            });
            left = ListView_GetItemCount(list);
            selected = static_cast<int>(ListView_GetSelectedCount(list));
        }
        // Reached even when a control is missing, since the modal dialog would otherwise stay
        // open.
        dialog.EndDialog(IDCANCEL);
    });
    // Checked once the dialog has ended; a time counts only if the deletion really happened.
    if (deleted < 0 || left != rows / 2 || selected != 0) {
        throw std::runtime_error("Delete did not leave " + std::to_string(rows / 2) + " rows, none selected");
    }
    return deleted;
}

}  // namespace

int main(int argc, char** argv) {
    return kxbench::RunDialogBenchmark("dialog delete", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::ModuleSession session;
        kxbench::OpenOnCustomPage(session);
        kxbench::SideBySide bench;
        const std::string small = "delete 500 of 1,000 rows (baseline)";
        const std::string large = "delete 5,000 of 10,000 rows";
        bench.add(small, [&] { return deletingHalf(session, 1'000); });
        bench.add(large, [&] { return deletingHalf(session, 10'000); });
        bench.run(rounds);
        report.measured(small, bench[small]);
        report.measured(large, bench[large], bench[small]);
        report.atMost("delete growth, 1,000 to 10,000 rows", bench[large].median / bench[small].median, kLinearGrowth);
    });
}
