// How the host's OPEN and SAVE grow with a drawing's size: custom lists of 1,000, 10,000 and
// 100,000 properties, and comments of 100 KB and 1 MB. Each run of the host starts it, does
// the work and quits; the same run with NEW and CLOSE in place of the work is the baseline,
// and what a command costs is its run's median less the baseline's, per command. Growing with
// the size, that cost must stay linear: at most 12x for a drawing 10x larger.
//   bench_drawing_files [--runs N]
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <string>
#include "benchmarks/support/CustomDrawing.h"
#include "benchmarks/support/HostScript.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/SideBySide.h"

namespace {

using kxbench::quoted;
using kxbench::repeated;

constexpr double kLinearGrowth = 12;

// One drawing, and how many times a host run opens or saves it: smaller drawings more often,
// so that every run's work stands well above the noise of starting the host. With a third of
// these counts the work of a run was below the host's start of about 130 ms, and the start's
// spread of 20 ms alone moved a growth figure between 8.9x and 12.6x.
struct Workload {
    std::string label;
    std::wstring name;
    int properties;
    std::size_t commentBytes;
    int commands;
};

const Workload kWorkloads[] = {
    {"1,000 properties", L"custom-1000.dwg", 1'000, 0, 300},
    {"10,000 properties", L"custom-10000.dwg", 10'000, 0, 30},
    {"100,000 properties", L"custom-100000.dwg", 100'000, 0, 3},
    {"100 KB comments", L"comments-100k.dwg", 0, 100'000, 300},
    {"1 MB comments", L"comments-1m.dwg", 0, 1'000'000, 30},
};

std::string times(int count) {
    return " x" + std::to_string(count);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const int rounds = kxbench::roundsFrom(argc, argv);
        kxbench::Report report("drawing files");
        const kxbench::Host host;
        kxbench::SideBySide bench;

        // A baseline for every count, and for one command: the single OPEN before the SAVEs.
        std::set<int> counts{1};
        for (const Workload& workload : kWorkloads) {
            counts.insert(workload.commands);
        }
        std::map<int, std::string> baselines;
        for (const int commands : counts) {
            const std::string label = "NEW, CLOSE" + times(commands) + " (baseline)";
            baselines[commands] = label;
            bench.add(label, host.script(L"new-" + std::to_wstring(commands) + L".scr",
                                         repeated({L"NEW", L"CLOSE"}, commands)));
        }
        for (const Workload& workload : kWorkloads) {
            const std::wstring file = host.folder().file(workload.name);
            kxtest::writeBytes(file, kxbench::drawingText(workload.properties, workload.commentBytes));
            const std::wstring open = L"OPEN " + quoted(file);
            bench.add("OPEN " + workload.label + times(workload.commands),
                      host.script(workload.name + L".open.scr", repeated({open, L"CLOSE"}, workload.commands)));
            if (workload.commands > 1) {
                bench.add("OPEN " + workload.label + times(1), host.script(workload.name + L".open1.scr", {open}));
            }
            std::vector<std::wstring> save = repeated({L"SAVE"}, workload.commands);
            save.insert(save.begin(), open);
            bench.add("OPEN, SAVE " + workload.label + times(workload.commands),
                      host.script(workload.name + L".save.scr", save));
        }
        bench.run(rounds);

        std::map<std::string, double> openCost, saveCost;
        for (const auto& [commands, label] : baselines) {
            report.measured(label, bench[label]);
        }
        for (const Workload& workload : kWorkloads) {
            const kxbench::Summary& baseline = bench[baselines.at(workload.commands)];
            const std::string open = "OPEN " + workload.label + times(workload.commands);
            const std::string openOnce = "OPEN " + workload.label + times(1);
            const std::string save = "OPEN, SAVE " + workload.label + times(workload.commands);
            report.measured(open, bench[open], baseline);
            if (workload.commands > 1) {
                report.measured(openOnce, bench[openOnce], bench[baselines.at(1)]);
            }
            report.measured(save, bench[save], baseline);
            openCost[workload.label] = (bench[open].median - baseline.median) / workload.commands;
            saveCost[workload.label] = (bench[save].median - bench[openOnce].median) / workload.commands;
            report.derived("one OPEN, " + workload.label, openCost[workload.label]);
            report.derived("one SAVE, " + workload.label, saveCost[workload.label]);
        }
        const std::pair<const char*, const char*> steps[] = {{"1,000 properties", "10,000 properties"},
                                                             {"10,000 properties", "100,000 properties"},
                                                             {"100 KB comments", "1 MB comments"}};
        for (const auto& [from, to] : steps) {
            report.atMost(std::string("OPEN growth, ") + from + " to " + to, openCost[to] / openCost[from],
                          kLinearGrowth);
            report.atMost(std::string("SAVE growth, ") + from + " to " + to, saveCost[to] / saveCost[from],
                          kLinearGrowth);
        }
        return report.finish();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drawing files benchmark: %s\n", error.what());
        return 2;
    }
}
