#pragma once
#include <string>
#include "benchmarks/support/Statistics.h"

namespace kxbench {

// What a benchmark program prints: a line per measured piece of work, a line per figure with
// its goal beside it, each starting with "figure " and ending in "met" or "MISSED" for
// scripts/bench to count.
class Report {
public:
    explicit Report(const std::string& benchmark);

    void measured(const std::string& label, const Summary& summary) const;
    // The same with the ratio of its median to the baseline's median.
    void measured(const std::string& label, const Summary& summary, const Summary& baseline) const;
    // The same for amounts of memory, in kilobytes.
    void measuredKilobytes(const std::string& label, const Summary& summary) const;
    void measuredKilobytes(const std::string& label, const Summary& summary, const Summary& baseline) const;
    // The same for amounts of memory in bytes, such as what one cycle of work keeps.
    void measuredBytes(const std::string& label, const Summary& summary) const;
    // A plain value in milliseconds, for what is worked out from medians (a net time).
    void derived(const std::string& label, double milliseconds) const;
    // A figure that must be at most goal (a ratio).
    void atMost(const std::string& figure, double ratio, double goal);
    // A figure that must be at most goal (an amount of memory in bytes).
    void atMostBytes(const std::string& figure, double bytes, double goal);
    // A ratio that is reported with the aim it is held against, not as a goal: a line of its
    // own, starting with "aim ", that scripts/bench does not count among the figures.
    void aimedAt(const std::string& figure, double ratio, double aim) const;

    // The program's exit status: 0 when every figure met its goal, 1 when one missed.
    int finish() const;

private:
    void count(bool met);

    std::string m_benchmark;
    int m_figures = 0;
    int m_missed = 0;
};

// The options every benchmark program takes: "--runs N", the counted rounds (at least 5).
int roundsFrom(int argc, char** argv);
// The rounds for work that takes seconds a round, such as a plain list of 100,000 rows filled
// and destroyed under Wine: half of them, at least 5.
int fewerRounds(int rounds);

}  // namespace kxbench
