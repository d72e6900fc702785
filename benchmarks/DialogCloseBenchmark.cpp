// What a person waits for as the properties dialog goes, with 0, 10,000 and 100,000 custom
// properties: from the click of OK or Cancel until the command has ended and the host's
// message queue is idle: for OK the rows read back and written, the commit and the teardown,
// for Cancel the teardown alone. The baselines are bare dialogs of the same templates with the
// same rows (benchmarks/support/BareDialog.h, HostFedDialog.h), destroyed until the queue is
// idle: one whose list is filled item by item, and one owner-data over the rows it took from
// the host's summary information, destroyed with its rows and the information it holds, for
// OK after it has read its rows back, written them and the summary texts into the
// information and committed it.
//   bench_dialog_close [--runs N]
#include <windows.h>

#include <map>
#include <memory>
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

namespace {

constexpr double kOkGoal = 1.2;
constexpr double kCancelGoal = 1.5;
constexpr double kLinearGrowth = 12;
constexpr int kSizes[] = {0, 10'000, 100'000};
constexpr int kLargest = 100'000;

struct Labels {
    std::string filled;
    std::string hostFedCancel;
    std::string hostFedOk;
    std::string cancel;
    std::string ok;
};

Labels labelsFor(int rows) {
    const std::string size = kxbench::rowsLabel(rows);
    return {"bare dialog destroyed, " + size, "bare owner-data from the host, closed, " + size,
            "bare owner-data from the host, confirmed, " + size, "DWGPROPS, Cancel to idle, " + size,
            "DWGPROPS, OK to idle, " + size};
}

// Milliseconds from the start of what a dialog, made and painted before, does as it ends
// (nothing but its end, or confirming first), through its destruction, until the queue is idle.
template <typename Dialog>
double closing(std::unique_ptr<Dialog> dialog, void (Dialog::*first)() = nullptr) {
    kxbench::PaintAndSettle(dialog->window());
    return kxbench::millisecondsOf([&] {
        if (first) {
            (dialog.get()->*first)();
        }
        dialog.reset();
        kxbench::SettleQueue();
    });
}

}  // namespace

int main(int argc, char** argv) {
    return kxbench::RunDialogBenchmark("dialog close", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::ModuleSession session;
        kxbench::OpenOnCustomPage(session);
        std::map<int, std::vector<kxbench::CustomRow>> rows;
        kxbench::SizedSideBySide bench(kLargest);
        for (const int size : kSizes) {
            const std::vector<kxbench::CustomRow>& shown = rows[size] = kxbench::customRows(size);
            const Labels labels = labelsFor(size);
            bench.add(size, labels.filled, [&] {
                return closing(
                    std::make_unique<kxbench::BareDialog>(session.resources(), shown, kxbench::BareList::kFilled));
            });
            bench.add(size, labels.hostFedCancel, [&, size] {
                session.openDrawing(size);
                return closing(std::make_unique<kxbench::HostFedDialog>(session.resources()));
            });
            bench.add(size, labels.cancel, [&, size] {
                session.openDrawing(size);
                return kxbench::ClosingPropertiesDialog(session, IDCANCEL);
            });
            bench.add(size, labels.hostFedOk, [&, size] {
                session.openDrawing(size);
                return closing(std::make_unique<kxbench::HostFedDialog>(session.resources()),
                               &kxbench::HostFedDialog::confirm);
            });
            bench.add(size, labels.ok, [&, size] {
                session.openDrawing(size);
                return kxbench::ClosingPropertiesDialog(session, IDOK);
            });
        }
        bench.run(rounds);

        for (const int size : kSizes) {
            const Labels labels = labelsFor(size);
            report.measured(labels.filled, bench[labels.filled]);
            report.measured(labels.hostFedCancel, bench[labels.hostFedCancel], bench[labels.filled]);
            report.measured(labels.cancel, bench[labels.cancel], bench[labels.hostFedCancel]);
            report.measured(labels.hostFedOk, bench[labels.hostFedOk], bench[labels.filled]);
            report.measured(labels.ok, bench[labels.ok], bench[labels.hostFedOk]);
        }
        const Labels largest = labelsFor(kLargest);
        report.atMost("OK to idle, 100,000 rows, to the owner-data dialog's confirming",
                      bench[largest.ok].median / bench[largest.hostFedOk].median, kOkGoal);
        report.atMost("Cancel to idle, 100,000 rows, to the owner-data dialog's closing",
                      bench[largest.cancel].median / bench[largest.hostFedCancel].median, kCancelGoal);
        for (const bool ok : {true, false}) {
            const auto median = [&](int size) {
                const Labels labels = labelsFor(size);
                return bench[ok ? labels.ok : labels.cancel].median;
            };
            const std::string what = ok ? "OK to idle" : "Cancel to idle";
            report.derived(what + ", 10,000 rows, less 0 rows", median(10'000) - median(0));
            report.derived(what + ", 100,000 rows, less 0 rows", median(100'000) - median(0));
            report.atMost(what + " growth, 10,000 to 100,000 rows, less 0 rows",
                          (median(100'000) - median(0)) / (median(10'000) - median(0)), kLinearGrowth);
        }
    });
}
