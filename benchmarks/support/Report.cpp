#include "benchmarks/support/Report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace kxbench {
namespace {

constexpr int kFewestRounds = 5;
constexpr int kDefaultRounds = 11;

}  // namespace

Report::Report(const std::string& benchmark) : m_benchmark(benchmark) {
    std::printf("%s\n", benchmark.c_str());
    std::fflush(stdout);
}

void Report::measured(const std::string& label, const Summary& summary) const {
    std::printf("  %-44s min %9.1f  median %9.1f  max %9.1f ms\n", label.c_str(), summary.minimum, summary.median,
                summary.maximum);
    std::fflush(stdout);
}

void Report::measured(const std::string& label, const Summary& summary, const Summary& baseline) const {
    std::printf("  %-44s min %9.1f  median %9.1f  max %9.1f ms  %6.2fx baseline\n", label.c_str(), summary.minimum,
                summary.median, summary.maximum, summary.median / baseline.median);
    std::fflush(stdout);
}

void Report::measuredKilobytes(const std::string& label, const Summary& summary) const {
    std::printf("  %-44s min %9.0f  median %9.0f  max %9.0f KB\n", label.c_str(), summary.minimum, summary.median,
                summary.maximum);
    std::fflush(stdout);
}

void Report::measuredKilobytes(const std::string& label, const Summary& summary, const Summary& baseline) const {
    std::printf("  %-44s min %9.0f  median %9.0f  max %9.0f KB  %6.2fx baseline\n", label.c_str(), summary.minimum,
                summary.median, summary.maximum, summary.median / baseline.median);
    std::fflush(stdout);
}

void Report::derived(const std::string& label, double milliseconds) const {
    std::printf("  %-44s %9.2f ms\n", label.c_str(), milliseconds);
    std::fflush(stdout);
}

void Report::atMost(const std::string& figure, double ratio, double goal) {
    // A ratio of times at or below zero means the difference drowned in the noise.
    const bool met = std::isfinite(ratio) && ratio > 0 && ratio <= goal;
    ++m_figures;
    m_missed += met ? 0 : 1;
    std::printf("figure %s: %s: %.2fx  goal at most %gx  %s\n", m_benchmark.c_str(), figure.c_str(), ratio, goal,
                met ? "met" : "MISSED");
    std::fflush(stdout);
}

void Report::aimedAt(const std::string& figure, double ratio, double aim) const {
    const bool reached = std::isfinite(ratio) && ratio > 0 && ratio <= aim;
    std::printf("aim %s: %s: %.2fx  aim at most %gx  %s\n", m_benchmark.c_str(), figure.c_str(), ratio, aim,
                reached ? "reached" : "not reached");
    std::fflush(stdout);
}

int Report::finish() const {
    std::printf("%s: %d figures, %d met, %d missed\n", m_benchmark.c_str(), m_figures, m_figures - m_missed, m_missed);
    std::fflush(stdout);
    return m_missed == 0 ? 0 : 1;
}

int roundsFrom(int argc, char** argv) {
    int rounds = kDefaultRounds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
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

}  // namespace kxbench
