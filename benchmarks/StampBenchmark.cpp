// What stamping costs a save: 200 SAVEs of a small drawing with the module loaded, against the
// same 200 with it unloaded, in runs of the host that differ only in where APPUNLOAD stands.
// The fastest runs are compared, the surest view of the added work on a noisy machine.
//   bench_stamp [--runs N]
#include <cstdio>
#include <exception>
#include "benchmarks/support/HostScript.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/SideBySide.h"

namespace {

constexpr int kSaves = 200;
constexpr double kGoal = 1.05;

}  // namespace

int main(int argc, char** argv) {
    try {
        const int rounds = kxbench::roundsFrom(argc, argv);
        kxbench::Report report("stamp");
        const kxbench::Host host;
        const std::wstring file = host.folder().file(L"small.dwg");
        kxtest::writeBytes(file, kxtest::readBytes(kxtest::samplePath(L"site-plan.dwg")));
        const std::wstring open = L"OPEN " + kxbench::quoted(file);
        const std::wstring unload = L"APPUNLOAD vorlik";

        std::vector<std::wstring> loaded = kxbench::repeated({L"SAVE"}, kSaves);
        loaded.insert(loaded.begin(), open);
        loaded.push_back(unload);
        std::vector<std::wstring> unloaded = kxbench::repeated({L"SAVE"}, kSaves);
        unloaded.insert(unloaded.begin(), {open, unload});

        kxbench::SideBySide bench;
        const std::string withModule = "200 SAVEs, module loaded";
        const std::string baseline = "200 SAVEs, module unloaded (baseline)";
        bench.add(withModule, host.script(L"loaded.scr", loaded));
        bench.add(baseline, host.script(L"unloaded.scr", unloaded));
        bench.run(rounds);

        report.measured(baseline, bench[baseline]);
        report.measured(withModule, bench[withModule], bench[baseline]);
        report.atMost("200 SAVEs, loaded to unloaded, fastest runs",
                      bench[withModule].minimum / bench[baseline].minimum, kGoal);
        return report.finish();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "stamp benchmark: %s\n", error.what());
        return 2;
    }
}
