// The memory the properties dialog takes for 10,000 custom properties: the private bytes the
// process holds once DWGPROPS has its dialog painted and idle, less those before the command.
// The baseline is the same for the bare dialog with the same rows. Held is committed less the
// heaps' free room: a heap commits in steps that double as it grows, so the committed bytes
// alone jump by a step or not by where the work happens to fill a heap (the bare dialog's
// figure read 8 MB on one build and 16 MB on the next). A heap keeps what it was given back,
// so each measurement is made by a fresh run of this program (--measure dialog|bare), both on
// the same host state: the module loaded, the drawing open.
//   bench_dialog_memory [--runs N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>
#include "benchmarks/support/BareDialog.h"
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/ProcessMemory.h"
#include "benchmarks/support/PropertiesDialogRun.h"
#include "benchmarks/support/SideBySide.h"
#include "benchmarks/support/Settle.h"
#include "benchmarks/support/Statistics.h"
#include "framework/CommonControls.h"
#include "framework/Dialog.h"
#include "framework/WinApp.h"
#include "korvex/core/Utf8.h"
#include "tests/e2e/RunKorvex.h"

namespace {

constexpr double kGoal = 1.5;
constexpr int kRows = 10'000;
constexpr char kMeasure[] = "--measure";
// What a measuring run prints before its bytes, after whatever the host wrote.
constexpr char kGrownBy[] = "grown by ";
// What it prints before the committed bytes grown.
constexpr char kCommitted[] = ", committed ";

// What a measurement takes before and after the work.
struct Memory {
    SIZE_T committed = kxbench::PrivateBytes();
    SIZE_T heapFree = kxbench::HeapFreeBytes();
};

// One measurement in this process: the held bytes grown, the committed ones, and the heaps'
// free room for whoever runs it by hand.
void printGrowth(const Memory& before, const Memory& after) {
    const auto held = [](const Memory& memory) { return static_cast<long long>(memory.committed - memory.heapFree); };
    std::printf("%s%lld%s%lld (heap free %lld before and %lld after)\n", kGrownBy, held(after) - held(before),
                kCommitted, static_cast<long long>(after.committed - before.committed),
                static_cast<long long>(before.heapFree), static_cast<long long>(after.heapFree));
}

void measure(const std::string& what) {
    kxbench::ModuleSession session;
    kxbench::OpenOnCustomPage(session);
    session.openDrawing(kRows);
    if (what == "dialog") {
        const Memory before;
        Memory after;
        kxbench::RunPropertiesDialog(session, [&](CDialog& dialog) {
            after = Memory{};
            dialog.EndDialog(IDCANCEL);
        });
        printGrowth(before, after);
        return;
    }
    if (what == "bare") {
        const std::vector<kxbench::CustomRow> rows = kxbench::customRows(kRows);
        const Memory before;
        const kxbench::BareDialog dialog(session.resources(), rows, kxbench::BareList::kFilled);
        kxbench::PaintAndSettle(dialog.window());
        printGrowth(before, Memory{});
        return;
    }
    throw std::invalid_argument("--measure takes dialog or bare");
}

// Kilobytes held that a fresh run of this program measures; the committed ones go to committed.
std::function<double()> measuredApart(const std::wstring& what, std::vector<double>& committed) {
    return [what, &committed] {
        wchar_t self[MAX_PATH];
        const std::wstring exe(self, ::GetModuleFileNameW(nullptr, self, MAX_PATH));
        const kxtest::ProgramRun run = kxtest::runProgram(exe, L"--measure " + what, kxtest::programFolder());
        const std::size_t found = run.output.rfind(kGrownBy);
        const std::size_t foundCommitted = run.output.rfind(kCommitted);
        if (run.exitCode != 0 || found == std::string::npos || foundCommitted == std::string::npos) {
            throw std::runtime_error("the measurement of " + korvex::toUtf8(what) + " failed:\n" + run.output);
        }
        committed.push_back(std::strtod(run.output.c_str() + foundCommitted + std::strlen(kCommitted), nullptr) / 1024);
        return std::strtod(run.output.c_str() + found + std::strlen(kGrownBy), nullptr) / 1024;
    };
}

// The committed kilobytes of the counted rounds: the first one is the warm-up's.
kxbench::Summary countedRounds(const std::vector<double>& committed) {
    return kxbench::summarize(std::vector<double>(committed.begin() + 1, committed.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kMeasure) == 0) {
        try {
            CWinApp application(L"Dialog Benchmark");
            AfxEnsureCommonControls();
            measure(argv[2]);
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "dialog memory: %s\n", error.what());
            return 2;
        }
    }
    return kxbench::RunDialogBenchmark("dialog memory", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::SideBySide bench;
        const std::string baseline = "bare dialog";
        const std::string dialog = "DWGPROPS";
        std::vector<double> baselineCommitted;
        std::vector<double> dialogCommitted;
        bench.add(baseline, measuredApart(L"bare", baselineCommitted));
        bench.add(dialog, measuredApart(L"dialog", dialogCommitted));
        bench.run(rounds);
        report.measuredKilobytes("bare dialog, 10,000 rows, held (baseline)", bench[baseline]);
        report.measuredKilobytes("DWGPROPS, 10,000 rows, held", bench[dialog], bench[baseline]);
        // Shown beside, not held to the goal: it moves by a heap's growth step between runs.
        const kxbench::Summary baselineSteps = countedRounds(baselineCommitted);
        report.measuredKilobytes("bare dialog, 10,000 rows, committed", baselineSteps);
        report.measuredKilobytes("DWGPROPS, 10,000 rows, committed", countedRounds(dialogCommitted), baselineSteps);
        report.atMost("memory, 10,000 rows, to the bare dialog", bench[dialog].median / bench[baseline].median, kGoal);
    });
}
