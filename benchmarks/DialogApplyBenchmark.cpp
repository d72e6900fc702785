// What OK costs the properties dialog with 10,000 custom properties: from the press of OK to
// the dialog's end, its rows applied to the drawing's summary information. The baseline reads
// the same 10,000 rows back from a bare dialog's list with LVM_GETITEMTEXTW and makes as many
// set calls of the host, the least that any apply of that list does.
//   bench_dialog_ok [--runs N]
#include <windows.h>

#include <commctrl.h>

#include <stdexcept>
#include "benchmarks/support/BareDialog.h"
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/PropertiesDialogRun.h"
#include "benchmarks/support/SideBySide.h"
#include "framework/Dialog.h"
#include "host/KxDbDatabase.h"
#include "host/KxDbHostApplicationServices.h"
#include "host/KxOwnership.h"

namespace {

constexpr double kGoal = 1.2;
constexpr int kRows = 10'000;

double pressingOk(kxbench::ModuleSession& session) {
    double pressed = -1;
    kxbench::RunPropertiesDialog(session, [&](CDialog& dialog) {
        const HWND ok = ::GetDlgItem(dialog.GetSafeHwnd(), IDOK);
        pressed = kxbench::millisecondsOf([&] {
            ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                           reinterpret_cast<LPARAM>(ok));
        });
        if (!dialog.IsEndingModal()) {
            pressed = -1;
            dialog.EndDialog(IDCANCEL);
        }
    });
    if (pressed < 0) {
        throw std::runtime_error("OK left the properties dialog open");
    }
    return pressed;
}

// The rows of the bare dialog's list read back and set into the working drawing's summary
// information, one set call a row.
double readingBack(const kxbench::ModuleSession& session, const std::vector<kxbench::CustomRow>& rows) {
    const kxbench::BareDialog dialog(session.resources(), rows, kxbench::BareList::kFilled);
    KxDbDatabaseSummaryInfo* handedOut = nullptr;
    if (kxdbGetSummaryInfo(kxdbHostApplicationServices()->workingDatabase(), handedOut) != Kx::eOk) {
        throw std::runtime_error("the drawing has no summary information");
    }
    const Kx::SummaryInfoPtr info(handedOut);
    return kxbench::millisecondsOf([&] {
        const int count = ListView_GetItemCount(dialog.list());
        wchar_t name[256];
        wchar_t value[256];
        for (int row = 0; row < count; ++row) {
            ListView_GetItemText(dialog.list(), row, 0, name, static_cast<int>(std::size(name)));
            ListView_GetItemText(dialog.list(), row, 1, value, static_cast<int>(std::size(value)));
            info->setCustomSummaryInfo(row, name, value);
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    return kxbench::RunDialogBenchmark("dialog ok", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::ModuleSession session;
        kxbench::OpenOnCustomPage(session);
        session.openDrawing(kRows);
        const std::vector<kxbench::CustomRow> rows = kxbench::customRows(kRows);
        kxbench::SideBySide bench;
        const std::string baseline = "read back and set, 10,000 rows (baseline)";
        const std::string ok = "OK, 10,000 rows";
        bench.add(baseline, [&] { return readingBack(session, rows); });
        bench.add(ok, [&] { return pressingOk(session); });
        bench.run(rounds);
        report.measured(baseline, bench[baseline]);
        report.measured(ok, bench[ok], bench[baseline]);
        report.atMost("OK, 10,000 rows, to reading back and setting", bench[ok].median / bench[baseline].median, kGoal);
    });
}
