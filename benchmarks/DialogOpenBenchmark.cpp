// How long DWGPROPS takes from the command to its painted, idle dialog, with 0, 1,000, 10,000
// and 100,000 custom properties, against bare Win32 dialogs made beside it from the same
// templates with the same rows (benchmarks/support/BareDialog.h): one whose list is filled
// item by item, as a plain list is; one whose list is owner-data over rows in memory, the
// least a list of that many rows can cost; and one owner-data over rows it takes from the
// host's summary information as the module takes them (benchmarks/support/HostFedDialog.h),
// the least a dialog of the drawing's rows can cost. All open on the Custom page, so the list
// is painted in each.
//   bench_dialog_open [--runs N]
#include <map>
#include <string>
#include <vector>
#include "benchmarks/support/BareDialog.h"
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/HostFedDialog.h"
#include "benchmarks/support/PropertiesDialogRun.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/Settle.h"
#include "benchmarks/support/SideBySide.h"
#include "benchmarks/support/SizedSideBySide.h"
#include "framework/Dialog.h"

namespace {

constexpr double kSmallListGoal = 1.2;
constexpr double kLargeListGoal = 1.0;
constexpr double kHostFedGoal = 1.5;
constexpr double kLinearGrowth = 12;
constexpr double kOwnerDataAim = 2;
constexpr int kSizes[] = {0, 1'000, 10'000, 100'000};
constexpr int kLargeSizes[] = {10'000, 100'000};
constexpr int kLargest = 100'000;

// The labels of the pieces of work for one size.
struct Labels {
    std::string filled;
    std::string ownerData;
    std::string hostFed;
    std::string dialog;
};

Labels labelsFor(int rows) {
    const std::string size = kxbench::rowsLabel(rows);
    return {"bare dialog, " + size + " (baseline)", "bare dialog, owner-data list, " + size,
            "bare dialog, owner-data from the host, " + size, "DWGPROPS, " + size};
}

}  // namespace

int main(int argc, char** argv) {
    return kxbench::RunDialogBenchmark("dialog open", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::ModuleSession session;
        kxbench::OpenOnCustomPage(session);
        std::map<int, std::vector<kxbench::CustomRow>> rows;
        kxbench::SizedSideBySide bench(kLargest);
        for (const int size : kSizes) {
            rows[size] = kxbench::customRows(size);
            const Labels labels = labelsFor(size);
            bench.add(size, labels.filled, [&, size] {
                return kxbench::BareDialogOpening(session.resources(), rows[size], kxbench::BareList::kFilled);
            });
            bench.add(size, labels.ownerData, [&, size] {
                return kxbench::BareDialogOpening(session.resources(), rows[size], kxbench::BareList::kOwnerData);
            });
            bench.add(size, labels.hostFed, [&, size] {
                session.openDrawing(size);
                const auto start = std::chrono::steady_clock::now();
                const kxbench::HostFedDialog dialog(session.resources());
                kxbench::PaintAndSettle(dialog.window());
                return kxbench::millisecondsSince(start);
            });
            bench.add(size, labels.dialog, [&, size] {
                session.openDrawing(size);
                return kxbench::RunPropertiesDialog(session, [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
            });
        }
        bench.run(rounds);

        for (const int size : kSizes) {
            const Labels labels = labelsFor(size);
            report.measured(labels.filled, bench[labels.filled]);
            report.measured(labels.ownerData, bench[labels.ownerData], bench[labels.filled]);
            report.measured(labels.hostFed, bench[labels.hostFed], bench[labels.filled]);
            report.measured(labels.dialog, bench[labels.dialog], bench[labels.filled]);
        }
        const auto median = [&](int size, const std::string Labels::*piece) {
            return bench[labelsFor(size).*piece].median;
        };
        const auto net = [&](int size) { return median(size, &Labels::dialog) - median(0, &Labels::dialog); };
        report.derived("DWGPROPS, 10,000 rows, less 0 rows", net(10'000));
        report.derived("DWGPROPS, 100,000 rows, less 0 rows", net(kLargest));
        for (const int size : kSizes) {
            report.atMost("open, " + kxbench::rowsLabel(size) + ", to the bare dialog",
                          median(size, &Labels::dialog) / median(size, &Labels::filled),
                          size < 10'000 ? kSmallListGoal : kLargeListGoal);
        }
        for (const int size : kLargeSizes) {
            report.atMost("open, " + kxbench::rowsLabel(size) + ", to the owner-data dialog from the host",
                          median(size, &Labels::dialog) / median(size, &Labels::hostFed), kHostFedGoal);
        }
        report.atMost("open growth, 10,000 to 100,000 rows, less 0 rows", net(kLargest) / net(10'000), kLinearGrowth);
        report.aimedAt("open, 10,000 rows, to the owner-data list from memory",
                       median(10'000, &Labels::dialog) / median(10'000, &Labels::ownerData), kOwnerDataAim);
    });
}
