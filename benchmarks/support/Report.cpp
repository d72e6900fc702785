/*
 * Prints each result as it arrives and keeps the two counts from which finish makes the exit
 * status. The measured, derived and aimedAt lines leave those counts alone; only atMost and
 * atMostBytes add to them, so finish belongs after the last figure. Lines are flushed as they are
 * printed, so they are not lost in the buffer if a later step ends the program abruptly.
 */
#include "benchmarks/support/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace kxbench {
namespace {

constexpr int kFewestRounds = 5;
constexpr int kDefaultRounds = 11;

// One measured line: the summary in the unit with that many decimals, and its median's ratio
// to the baseline's when there is one.
void printSummary(const std::string& label, const Summary& summary, const Summary* baseline, const char* unit,
                  int decimals) {
    // Each * takes its precision from decimals: with 1, a median of 12.34 prints as 12.3. Labels
    // are padded to 44 characters to keep the columns aligned; a longer one is not cut but shifts
    // its line.
    std::printf("  %-44s min %9.*f  median %9.*f  max %9.*f %s", label.c_str(), decimals, summary.minimum, decimals,
                summary.median, decimals, summary.maximum, unit);
    if (baseline) {
        // A median of 30 ms against a baseline of 20 ms prints 1.50x, so below 1 is faster than
        // the baseline.
        std::printf("  %6.2fx baseline", summary.median / baseline->median);
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

Report::Report(const std::string& benchmark) : m_benchmark(benchmark) {
    std::printf("%s\n", benchmark.c_str());
    std::fflush(stdout);
}

void Report::measured(const std::string& label, const Summary& summary) const {
    printSummary(label, summary, nullptr, "ms", 1);
}

void Report::measured(const std::string& label, const Summary& summary, const Summary& baseline) const {
    printSummary(label, summary, &baseline, "ms", 1);
}

void Report::measuredKilobytes(const std::string& label, const Summary& summary) const {
    printSummary(label, summary, nullptr, "KB", 0);
}

void Report::measuredKilobytes(const std::string& label, const Summary& summary, const Summary& baseline) const {
    printSummary(label, summary, &baseline, "KB", 0);
}

void Report::measuredBytes(const std::string& label, const Summary& summary) const {
    printSummary(label, summary, nullptr, "B", 0);
}

void Report::derived(const std::string& label, double milliseconds) const {
    std::printf("  %-44s %9.2f ms\n", label.c_str(), milliseconds);
    std::fflush(stdout);
}

void Report::atMost(const std::string& figure, double ratio, double goal) {
    // A ratio of times at or below zero means the difference drowned in the noise.
    const bool met = std::isfinite(ratio) && ratio > 0 && ratio <= goal;
    count(met);
    // The ratio is printed rounded but compared in full: 1.204 against a goal of 1.2 shows 1.20x
    // and still counts as MISSED.
    std::printf("figure %s: %s: %.2fx  goal at most %gx  %s\n", m_benchmark.c_str(), figure.c_str(), ratio, goal,
                met ? "met" : "MISSED");
    std::fflush(stdout);
}

// Unlike atMost, this accepts zero and negative values: -512 bytes meets a goal of 0.
void Report::atMostBytes(const std::string& figure, double bytes, double goal) {
    // Memory kept can be none at all, or less than the baseline's.
    const bool met = std::isfinite(bytes) && bytes <= goal;
    count(met);
    std::printf("figure %s: %s: %.0f B  goal at most %g B  %s\n", m_benchmark.c_str(), figure.c_str(), bytes, goal,
                met ? "met" : "MISSED");
    std::fflush(stdout);
}

void Report::count(bool met) {
    // Each figure is counted once, met or not, so m_figures - m_missed in finish is the number
    // met.
    ++m_figures;
    m_missed += met ? 0 : 1;
}

// The same test as atMost without the call to count, so an aim not reached leaves the exit status
// as it was.
void Report::aimedAt(const std::string& figure, double ratio, double aim) const {
    const bool reached = std::isfinite(ratio) && ratio > 0 && ratio <= aim;
    std::printf("aim %s: %s: %.2fx  aim at most %gx  %s\n", m_benchmark.c_str(), figure.c_str(), ratio, aim,
                reached ? "reached" : "not reached");
    std::fflush(stdout);
}

int Report::finish() const {
    std::printf("%s: %d figures, %d met, %d missed\n", m_benchmark.c_str(), m_figures, m_figures - m_missed, m_missed);
    std::fflush(stdout);
    // A run that reported no figures also ends with 0.
    return m_missed == 0 ? 0 : 1;
}

int roundsFrom(int argc, char** argv) {
    int rounds = kDefaultRounds;
    for (int i = 1; i < argc; ++i) {
        // A --runs with no value after it fails this test and is reported as an unknown argument.
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            // Steps over the value as well. Text that is no number becomes 0 here and is refused
            // by the minimum below.
            rounds = std::atoi(argv[++i]);
        } else {
            throw std::invalid_argument(std::string("unknown argument ") + argv[i]);
        }
    }
    if (rounds < kFewestRounds) {
        throw std::invalid_argument("--runs needs at least 5 rounds");
    }
    return rounds;
}

int fewerRounds(int rounds) {
    // 20 rounds become 10; the default 11 halves to 5, and 8 would give 4 but is raised to 5.
    return std::max(rounds / 2, kFewestRounds);
}

}  // namespace kxbench
