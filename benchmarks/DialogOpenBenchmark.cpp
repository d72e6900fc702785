// How long DWGPROPS takes from the command to its painted, idle dialog, with 0, 1,000 and
// 10,000 custom properties, against a bare Win32 dialog made beside it from the same templates
// with the same rows (benchmarks/support/BareDialog.h). Both open on the Custom page, so the
// list is painted in both. At 10,000 the dialog is also set against a bare dialog whose list
// is owner-data, the least a list of that many rows can cost.
//   bench_dialog_open [--runs N]
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include "benchmarks/support/BareDialog.h"
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/PropertiesDialogRun.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/SideBySide.h"
#include "framework/Dialog.h"

namespace {

constexpr double kGoal = 1.2;
constexpr double kOwnerDataAim = 2;
constexpr int kSizes[] = {0, 1'000, 10'000};

std::string rowsLabel(int rows) {
    return rows == 0 ? "0 rows" : std::to_string(rows / 1000) + ",000 rows";
}

}  // namespace

int main(int argc, char** argv) {
    return kxbench::RunDialogBenchmark("dialog open", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::ModuleSession session;
        kxbench::OpenOnCustomPage(session);
        std::map<int, std::vector<kxbench::CustomRow>> rows;
        kxbench::SideBySide bench;
        for (const int size : kSizes) {
            rows[size] = kxbench::customRows(size);
            bench.add("bare dialog, " + rowsLabel(size) + " (baseline)", [&, size] {
                return kxbench::BareDialogOpening(session.resources(), rows[size], kxbench::BareList::kFilled);
            });
            bench.add("DWGPROPS, " + rowsLabel(size), [&, size] {
                session.openDrawing(size);
                return kxbench::RunPropertiesDialog(session, [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
            });
        }
        const std::string ownerData = "bare dialog, owner-data list, 10,000 rows";
        bench.add(ownerData, [&] {
            return kxbench::BareDialogOpening(session.resources(), rows[10'000], kxbench::BareList::kOwnerData);
        });
        bench.run(rounds);

        for (const int size : kSizes) {
            const std::string baseline = "bare dialog, " + rowsLabel(size) + " (baseline)";
            const std::string dialog = "DWGPROPS, " + rowsLabel(size);
            report.measured(baseline, bench[baseline]);
            report.measured(dialog, bench[dialog], bench[baseline]);
        }
        report.measured(ownerData, bench[ownerData]);
        for (const int size : kSizes) {
            const std::string baseline = "bare dialog, " + rowsLabel(size) + " (baseline)";
            const std::string dialog = "DWGPROPS, " + rowsLabel(size);
            report.atMost("open, " + rowsLabel(size) + ", to the bare dialog",
                          bench[dialog].median / bench[baseline].median, kGoal);
        }
        report.aimedAt("open, 10,000 rows, to the owner-data list",
                       bench["DWGPROPS, 10,000 rows"].median / bench[ownerData].median, kOwnerDataAim);
    });
}
