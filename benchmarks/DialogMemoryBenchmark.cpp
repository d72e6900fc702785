// The memory the properties dialog takes for 10,000 custom properties: the process's private
// bytes once DWGPROPS has its dialog painted and idle, less those before the command. The
// baseline is the same for the bare dialog with the same rows. A heap keeps what it was given
// back, so each measurement is made by a fresh run of this program
// (--measure dialog|bare), both on the same host state: the module loaded, the drawing open.
//   bench_dialog_memory [--runs N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include "benchmarks/support/BareDialog.h"
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/ProcessMemory.h"
#include "benchmarks/support/PropertiesDialogRun.h"
#include "benchmarks/support/SideBySide.h"
#include "benchmarks/support/Settle.h"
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

// One measurement in this process, in bytes.
SIZE_T grownBy(const std::string& what) {
    kxbench::ModuleSession session;
    kxbench::OpenOnCustomPage(session);
    session.openDrawing(kRows);
    if (what == "dialog") {
        const SIZE_T before = kxbench::PrivateBytes();
        SIZE_T after = 0;
        kxbench::RunPropertiesDialog(session, [&](CDialog& dialog) {
            after = kxbench::PrivateBytes();
            dialog.EndDialog(IDCANCEL);
        });
        return after - before;
    }
    if (what == "bare") {
        const std::vector<kxbench::CustomRow> rows = kxbench::customRows(kRows);
        const SIZE_T before = kxbench::PrivateBytes();
        const kxbench::BareDialog dialog(session.resources(), rows, kxbench::BareList::kFilled);
        kxbench::PaintAndSettle(dialog.window());
        return kxbench::PrivateBytes() - before;
    }
    throw std::invalid_argument("--measure takes dialog or bare");
}

// Kilobytes that a fresh run of this program measures.
std::function<double()> measuredApart(const std::wstring& what) {
    return [what] {
        wchar_t self[MAX_PATH];
        const std::wstring exe(self, ::GetModuleFileNameW(nullptr, self, MAX_PATH));
        const kxtest::ProgramRun run = kxtest::runProgram(exe, L"--measure " + what, kxtest::programFolder());
        const std::size_t found = run.output.rfind(kGrownBy);
        if (run.exitCode != 0 || found == std::string::npos) {
            throw std::runtime_error("the measurement of " + korvex::toUtf8(what) + " failed:\n" + run.output);
        }
        return std::strtod(run.output.c_str() + found + std::strlen(kGrownBy), nullptr) / 1024;
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kMeasure) == 0) {
        try {
            CWinApp application(L"Dialog Benchmark");
            AfxEnsureCommonControls();
            std::printf("%s%llu\n", kGrownBy, static_cast<unsigned long long>(grownBy(argv[2])));
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "dialog memory: %s\n", error.what());
            return 2;
        }
    }
    return kxbench::RunDialogBenchmark("dialog memory", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::SideBySide bench;
        const std::string baseline = "bare dialog, 10,000 rows (baseline)";
        const std::string dialog = "DWGPROPS, 10,000 rows";
        bench.add(baseline, measuredApart(L"bare"));
        bench.add(dialog, measuredApart(L"dialog"));
        bench.run(rounds);
        report.measuredKilobytes(baseline, bench[baseline]);
        report.measuredKilobytes(dialog, bench[dialog], bench[baseline]);
        report.atMost("memory, 10,000 rows, to the bare dialog", bench[dialog].median / bench[baseline].median, kGoal);
    });
}
