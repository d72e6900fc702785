// The memory the properties dialog takes for 10,000 and for 100,000 custom properties: the
// private bytes the process holds once DWGPROPS has its dialog painted and idle, less those
// before the command. At 10,000 the baseline is the same for the bare dialog whose list holds
// the same rows (BareDialog.h); at 100,000 it is the bare dialog whose owner-data list shows
// the rows it took from the host's summary information, which it holds meanwhile as DWGPROPS
// does (HostFedDialog.h). Held is committed less the heaps' free room: a heap commits in steps that double as it grows,
// so the committed bytes alone jump by a step or not by where the work happens to fill a heap (the bare dialog's figure
// read 8 MB on one build and 16 MB on the next). A heap keeps what it was given back, so each measurement is made by a
// fresh run of this program (--measure dialog|bare|host-fed ROWS), all on the same host state: the module loaded, the
// drawing open. A third run (--measure summary) measures the host's copy of the summary information that DWGPROPS holds
// while its dialog is open; with the texts the host keeps after their release, measured inside the dialog's run, it is
// the host's share of the figure, and the rest is the module's own.
//   bench_dialog_memory [--runs N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include "benchmarks/support/BareDialog.h"
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/HostFedDialog.h"
#include "benchmarks/support/ProcessMemory.h"
#include "benchmarks/support/PropertiesDialogRun.h"
#include "benchmarks/support/SideBySide.h"
#include "benchmarks/support/SizedSideBySide.h"
#include "benchmarks/support/Settle.h"
#include "benchmarks/support/Statistics.h"
#include "framework/CommonControls.h"
#include "framework/Dialog.h"
#include "framework/WinApp.h"
#include "host/KxDbHostApplicationServices.h"
#include "host/KxOwnership.h"
#include "korvex/core/OwnershipAccount.h"
#include "korvex/core/Utf8.h"
#include "tests/e2e/RunKorvex.h"

namespace {

constexpr double kGoal = 1.5;
constexpr int kRows = 10'000;
constexpr int kLargest = 100'000;
constexpr char kMeasure[] = "--measure";
// What a measuring run prints before each amount it measured, after whatever the host wrote:
// "measured NAME BYTES", a line each.
constexpr char kMeasured[] = "measured ";
// The amounts: the held bytes grown, which the figure compares, and beside them the committed
// bytes grown and, for DWGPROPS, the host's own share of what it holds.
constexpr char kHeld[] = "held";
constexpr char kCommitted[] = "committed";
constexpr char kKeptTexts[] = "kept-texts";

// What a measurement takes before and after the work.
struct Memory {
    SIZE_T committed = kxbench::PrivateBytes();
    SIZE_T heapFree = kxbench::HeapFreeBytes();

    long long held() const { return static_cast<long long>(committed - heapFree); }
};

void print(const char* amount, long long bytes) {
    std::printf("%s%s %lld\n", kMeasured, amount, bytes);
}

// One measurement in this process: the held bytes grown and the committed ones, with the
// heaps' free room for whoever runs it by hand.
void printGrowth(const Memory& before, const Memory& after) {
    std::printf("heap free %lld before and %lld after\n", static_cast<long long>(before.heapFree),
                static_cast<long long>(after.heapFree));
    print(kHeld, after.held() - before.held());
    print(kCommitted, static_cast<long long>(after.committed) - static_cast<long long>(before.committed));
}

void measure(const std::string& what, int rows) {
    kxbench::ModuleSession session;
    kxbench::OpenOnCustomPage(session);
    session.openDrawing(rows);
    if (what == "dialog") {
        const Memory before;
        Memory after;
        Memory withoutKeptTexts;
        kxbench::RunPropertiesDialog(session, [&](CDialog& dialog) {
            after = Memory{};
            // The host keeps the texts it has lately had back, so that a second release of one
            // is recognised: the stand-in host's check, which no real host has. Given back here,
            // after the measurement, to show what they hold.
            korvex::ownership::reset();
            withoutKeptTexts = Memory{};
            dialog.EndDialog(IDCANCEL);
        });
        printGrowth(before, after);
        print(kKeptTexts, after.held() - withoutKeptTexts.held());
        return;
    }
    if (what == "bare") {
        const std::vector<kxbench::CustomRow> shown = kxbench::customRows(rows);
        const Memory before;
        const kxbench::BareDialog dialog(session.resources(), shown, kxbench::BareList::kFilled);
        kxbench::PaintAndSettle(dialog.window());
        printGrowth(before, Memory{});
        return;
    }
    if (what == "host-fed") {
        const Memory before;
        kxbench::HostFedDialog dialog(session.resources());
        kxbench::PaintAndSettle(dialog.window());
        printGrowth(before, Memory{});
        return;
    }
    if (what == "summary") {
        // The copy of the drawing's summary information that DWGPROPS holds while its dialog
        // is open, as the host hands it out.
        const Memory before;
        KxDbDatabaseSummaryInfo* handedOut = nullptr;
        const Kx::ErrorStatus status = kxdbGetSummaryInfo(kxdbHostApplicationServices()->workingDatabase(), handedOut);
        const Kx::SummaryInfoPtr info(handedOut);
        if (status != Kx::eOk) {
            throw std::runtime_error("the drawing has no summary information");
        }
        printGrowth(before, Memory{});
        return;
    }
    throw std::invalid_argument("--measure takes dialog, bare, host-fed or summary, and a number of rows");
}

// The amounts in kilobytes that fresh runs of this program measure, a list for each.
using Amounts = std::map<std::string, std::vector<double>>;

// Runs a fresh measurement of what with that many rows, adds its amounts to amounts, and
// answers its held kilobytes.
std::function<double()> measuredApart(const std::wstring& what, int rows, Amounts& amounts) {
    return [what, rows, &amounts] {
        wchar_t self[MAX_PATH];
        const std::wstring exe(self, ::GetModuleFileNameW(nullptr, self, MAX_PATH));
        const kxtest::ProgramRun run =
            kxtest::runProgram(exe, L"--measure " + what + L" " + std::to_wstring(rows), kxtest::programFolder());
        std::map<std::string, double> found;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(kMeasured, 0) == 0) {
                std::istringstream fields(line.substr(std::strlen(kMeasured)));
                std::string amount;
                double bytes = 0;
                if (fields >> amount >> bytes) {
                    found[amount] = bytes / 1024;
                }
            }
        }
        if (run.exitCode != 0 || !found.contains(kHeld)) {
            throw std::runtime_error("the measurement of " + korvex::toUtf8(what) + " failed:\n" + run.output);
        }
        for (const auto& [amount, kilobytes] : found) {
            amounts[amount].push_back(kilobytes);
        }
        return found[kHeld];
    };
}

// An amount over the counted rounds: the first one is the warm-up's.
kxbench::Summary countedRounds(const Amounts& amounts, const std::string& amount) {
    const std::vector<double>& all = amounts.at(amount);
    return kxbench::summarize(std::vector<double>(all.begin() + 1, all.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kMeasure) == 0) {
        try {
            CWinApp application(L"Dialog Benchmark");
            AfxEnsureCommonControls();
            measure(argv[2], std::atoi(argv[3]));
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "dialog memory: %s\n", error.what());
            return 2;
        }
    }
    return kxbench::RunDialogBenchmark("dialog memory", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::SizedSideBySide bench(kLargest);
        const std::string baseline = "bare dialog";
        const std::string dialog = "DWGPROPS";
        const std::string summary = "summary information";
        Amounts baselineAmounts;
        Amounts dialogAmounts;
        Amounts summaryAmounts;
        bench.add(kRows, baseline, measuredApart(L"bare", kRows, baselineAmounts));
        bench.add(kRows, dialog, measuredApart(L"dialog", kRows, dialogAmounts));
        bench.add(kRows, summary, measuredApart(L"summary", kRows, summaryAmounts));
        const std::string largeBaseline = "bare owner-data dialog from the host, 100,000 rows";
        const std::string largeDialog = "DWGPROPS, 100,000 rows";
        Amounts largeBaselineAmounts;
        Amounts largeDialogAmounts;
        bench.add(kLargest, largeBaseline, measuredApart(L"host-fed", kLargest, largeBaselineAmounts));
        bench.add(kLargest, largeDialog, measuredApart(L"dialog", kLargest, largeDialogAmounts));
        bench.run(rounds);
        report.measuredKilobytes("bare dialog, 10,000 rows, held (baseline)", bench[baseline]);
        report.measuredKilobytes("DWGPROPS, 10,000 rows, held", bench[dialog], bench[baseline]);
        // Shown beside, not held to the goal: it moves by a heap's growth step between runs.
        const kxbench::Summary baselineCommitted = countedRounds(baselineAmounts, kCommitted);
        report.measuredKilobytes("bare dialog, 10,000 rows, committed", baselineCommitted);
        report.measuredKilobytes("DWGPROPS, 10,000 rows, committed", countedRounds(dialogAmounts, kCommitted),
                                 baselineCommitted);
        // The host's share of what DWGPROPS holds, and what is left for the module's own.
        const kxbench::Summary keptTexts = countedRounds(dialogAmounts, kKeptTexts);
        report.measuredKilobytes("  of it, the host's summary information", bench[summary]);
        report.measuredKilobytes("  of it, the texts the host keeps", keptTexts);
        const std::vector<double>& held = dialogAmounts.at(kHeld);
        std::vector<double> own;
        for (std::size_t round = 1; round < held.size(); ++round) {
            own.push_back(held[round] - summaryAmounts.at(kHeld)[round] - dialogAmounts.at(kKeptTexts)[round]);
        }
        report.measuredKilobytes("  the rest, the module's own", kxbench::summarize(own), bench[baseline]);
        report.measuredKilobytes(largeBaseline + ", held (baseline)", bench[largeBaseline]);
        report.measuredKilobytes(largeDialog + ", held", bench[largeDialog], bench[largeBaseline]);
        const kxbench::Summary largeBaselineCommitted = countedRounds(largeBaselineAmounts, kCommitted);
        report.measuredKilobytes(largeBaseline + ", committed", largeBaselineCommitted);
        report.measuredKilobytes(largeDialog + ", committed", countedRounds(largeDialogAmounts, kCommitted),
                                 largeBaselineCommitted);
        report.atMost("memory, 10,000 rows, to the bare dialog", bench[dialog].median / bench[baseline].median, kGoal);
        report.atMost("memory, 100,000 rows, to the owner-data dialog from the host",
                      bench[largeDialog].median / bench[largeBaseline].median, kGoal);
    });
}
