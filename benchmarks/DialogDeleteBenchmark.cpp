// How deleting on the Custom page grows with its list, and what it costs against the least an
// owner-data list can do. Every other row selected (500 of 1,000, 5,000 of 10,000), then
// Delete pressed, which deletes them and clears every selection, until the dialog is painted
// and idle again: linear work grows 10x for the 10x longer list. And as a person deletes the
// end of a long list: a row clicked and shift+End, which scrolls the view to the end, the
// second half of the rows or all of them selected so, then the Delete key, at 10,000 and
// 100,000 rows; the baseline is a bare dialog's owner-data list over rows of its own
// (benchmarks/support/BareDialog.h), its rows selected the same way and deleted with the
// least such a list does (benchmarks/support/ListSelection.h).
//   bench_dialog_delete [--runs N]
#include <windows.h>

#include <commctrl.h>

#include <stdexcept>
#include <string>
#include <vector>
#include "benchmarks/support/BareDialog.h"
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/ListSelection.h"
#include "benchmarks/support/PropertiesDialogRun.h"
#include "benchmarks/support/Settle.h"
#include "benchmarks/support/SideBySide.h"
#include "benchmarks/support/SizedSideBySide.h"
#include "framework/Dialog.h"
#include "resources/resource.h"
#include "tests/support/KeyInput.h"

namespace {

constexpr double kLinearGrowth = 12;
constexpr double kOwnerDataGoal = 1.5;
constexpr int kScrolledSizes[] = {10'000, 100'000};
constexpr int kLargest = 100'000;

// How many rows go: every other one, or the second half or all of them selected to the end.
enum class Deleted { kEveryOther, kHalf, kAll };

int firstSelected(Deleted deleted, int rows) {
    return deleted == Deleted::kAll ? 0 : rows / 2;
}

void check(double deleted, int left, int expected, int selected) {
    if (deleted < 0 || left != expected || selected != 0) {
        throw std::runtime_error("Delete did not leave " + std::to_string(expected) + " rows, none selected");
    }
}

double deletingInDialog(kxbench::ModuleSession& session, int rows, Deleted deleted) {
    session.openDrawing(rows);
    double took = -1;
    int left = -1;
    int selected = -1;
    kxbench::RunPropertiesDialog(session, [&](CDialog& dialog) {
        const HWND list = kxbench::ShownPageControl(dialog.GetSafeHwnd(), IDC_CUSTOM_LIST);
        const HWND button = kxbench::ShownPageControl(dialog.GetSafeHwnd(), IDC_CUSTOM_DELETE);
        if (list && button) {
            if (deleted == Deleted::kEveryOther) {
                for (int row = 1; row < rows; row += 2) {
                    ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
                }
            } else {
                kxbench::SelectToEnd(list, firstSelected(deleted, rows));
            }
            kxbench::PaintAndSettle(dialog.GetSafeHwnd());
            took = kxbench::millisecondsOf([&] {
                if (deleted == Deleted::kEveryOther) {
                    ::SendMessageW(::GetParent(button), WM_COMMAND, MAKEWPARAM(IDC_CUSTOM_DELETE, BN_CLICKED),
                                   reinterpret_cast<LPARAM>(button));
                } else {
                    kxtest::PostKey(list, VK_DELETE);
                }
                kxbench::PaintAndSettle(dialog.GetSafeHwnd());
            });
            left = ListView_GetItemCount(list);
            selected = static_cast<int>(ListView_GetSelectedCount(list));
        }
        dialog.EndDialog(IDCANCEL);
    });
    check(took, left, deleted == Deleted::kAll ? 0 : rows / 2, selected);
    return took;
}

double deletingInBareList(HMODULE resources, const std::vector<kxbench::CustomRow>& all, Deleted deleted) {
    std::vector<kxbench::CustomRow> rows = all;
    const kxbench::BareDialog dialog(resources, rows, kxbench::BareList::kOwnerData);
    kxbench::PaintAndSettle(dialog.window());
    kxbench::SelectToEnd(dialog.list(), firstSelected(deleted, static_cast<int>(all.size())));
    kxbench::PaintAndSettle(dialog.window());
    const double took = kxbench::millisecondsOf([&] {
        kxbench::DeleteSelectedRows(dialog.list(), rows);
        kxbench::PaintAndSettle(dialog.window());
    });
    check(took, ListView_GetItemCount(dialog.list()), deleted == Deleted::kAll ? 0 : static_cast<int>(all.size()) / 2,
          static_cast<int>(ListView_GetSelectedCount(dialog.list())));
    return took;
}

std::string scrolledLabel(const std::string& who, Deleted deleted, int rows) {
    const std::string size = kxbench::rowsLabel(rows);
    return who + ", " + (deleted == Deleted::kAll ? "all " + size : "the second half of " + size) +
           ", scrolled to the end";
}

}  // namespace

int main(int argc, char** argv) {
    return kxbench::RunDialogBenchmark("dialog delete", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::ModuleSession session;
        kxbench::OpenOnCustomPage(session);
        kxbench::SizedSideBySide bench(kLargest);
        const std::string small = "delete 500 of 1,000 rows (baseline)";
        const std::string large = "delete 5,000 of 10,000 rows";
        bench.add(1'000, small, [&] { return deletingInDialog(session, 1'000, Deleted::kEveryOther); });
        bench.add(10'000, large, [&] { return deletingInDialog(session, 10'000, Deleted::kEveryOther); });
        std::vector<std::vector<kxbench::CustomRow>> rows;
        rows.reserve(std::size(kScrolledSizes));
        for (const int size : kScrolledSizes) {
            const std::vector<kxbench::CustomRow>& shown = rows.emplace_back(kxbench::customRows(size));
            for (const Deleted deleted : {Deleted::kHalf, Deleted::kAll}) {
                bench.add(size, scrolledLabel("bare owner-data list", deleted, size),
                          [&, deleted] { return deletingInBareList(session.resources(), shown, deleted); });
                bench.add(size, scrolledLabel("DWGPROPS", deleted, size),
                          [&, size, deleted] { return deletingInDialog(session, size, deleted); });
            }
        }
        bench.run(rounds);

        report.measured(small, bench[small]);
        report.measured(large, bench[large], bench[small]);
        for (const int size : kScrolledSizes) {
            for (const Deleted deleted : {Deleted::kHalf, Deleted::kAll}) {
                const std::string baseline = scrolledLabel("bare owner-data list", deleted, size);
                report.measured(baseline, bench[baseline]);
                report.measured(scrolledLabel("DWGPROPS", deleted, size),
                                bench[scrolledLabel("DWGPROPS", deleted, size)], bench[baseline]);
            }
        }
        report.atMost("delete growth, 1,000 to 10,000 rows", bench[large].median / bench[small].median, kLinearGrowth);
        for (const Deleted deleted : {Deleted::kHalf, Deleted::kAll}) {
            const auto median = [&](const std::string& who, int size) {
                return bench[scrolledLabel(who, deleted, size)].median;
            };
            const std::string what = deleted == Deleted::kAll ? "all rows" : "the second half";
            report.atMost("delete " + what + ", 100,000 rows, scrolled to the end, to the owner-data list",
                          median("DWGPROPS", kLargest) / median("bare owner-data list", kLargest), kOwnerDataGoal);
            report.atMost("delete " + what + " growth, 10,000 to 100,000 rows, scrolled to the end",
                          median("DWGPROPS", kLargest) / median("DWGPROPS", 10'000), kLinearGrowth);
        }
    });
}
