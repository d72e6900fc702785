// What setting a title block's properties costs a batch: 200 drawings, each opened, given
// three custom properties with DWGPROP and saved, against the same script with OPEN, SAVE and
// CLOSE alone. Both runs start the host and quit it, so the ratio is the whole batch's.
//   bench_property_batch [--runs N]
#include <cstdio>
#include <exception>
#include <string>
#include <vector>
#include "benchmarks/support/CustomDrawing.h"
#include "benchmarks/support/HostScript.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/SideBySide.h"

namespace {

constexpr int kDrawings = 200;
// A sheet's title block: a few properties already there.
constexpr int kProperties = 12;
constexpr double kGoal = 1.1;

}  // namespace

int main(int argc, char** argv) {
    try {
        const int rounds = kxbench::roundsFrom(argc, argv);
        kxbench::Report report("property batch");
        const kxbench::Host host;
        std::vector<std::wstring> plain;
        std::vector<std::wstring> batch;
        for (int i = 0; i < kDrawings; ++i) {
            const std::wstring file = host.folder().file(L"sheet-" + std::to_wstring(i) + L".dwg");
            kxtest::writeBytes(file, kxbench::drawingText(kProperties, 0));
            const std::wstring open = L"OPEN " + kxbench::quoted(file);
            plain.insert(plain.end(), {open, L"SAVE", L"CLOSE"});
            batch.insert(batch.end(), {open, L"DWGPROP SET Client \"Harbour Trust\"", L"DWGPROP SET Phase 2",
                                       L"DWGPROP SET Sheet A-" + std::to_wstring(100 + i), L"SAVE", L"CLOSE"});
        }
        kxbench::SideBySide bench;
        const std::string baseline = "OPEN, SAVE, CLOSE x200 (baseline)";
        const std::string withProperties = "OPEN, DWGPROP SET x3, SAVE, CLOSE x200";
        bench.add(baseline, host.script(L"plain.scr", plain));
        bench.add(withProperties, host.script(L"batch.scr", batch));
        bench.run(rounds);
        report.measured(baseline, bench[baseline]);
        report.measured(withProperties, bench[withProperties], bench[baseline]);
        report.atMost("batch of 200 drawings, three properties each, to OPEN and SAVE alone",
                      bench[withProperties].median / bench[baseline].median, kGoal);
        return report.finish();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "property batch benchmark: %s\n", error.what());
        return 2;
    }
}
