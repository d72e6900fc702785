/*
 * Collects timed pieces of work, runs them in turn and keeps one summary per label. add comes
 * first, then run, and only then can a summary be looked up.
 */
#include "benchmarks/support/SideBySide.h"

#include <chrono>
#include <stdexcept>

namespace kxbench {

void SideBySide::add(const std::string& label, std::function<double()> work) {
    m_work.emplace_back(label, std::move(work));
}

void SideBySide::run(int rounds) {
    std::vector<std::vector<double>> times(m_work.size());
    // Round 0 is the warm-up, so 5 rounds call each piece six times and keep five times.
    for (int round = 0; round <= rounds; ++round) {
        for (std::size_t i = 0; i < m_work.size(); ++i) {
            const double milliseconds = m_work[i].second();
            if (round > 0) {
                times[i].push_back(milliseconds);
            }
        }
    }
    for (std::size_t i = 0; i < m_work.size(); ++i) {
        // Two pieces under one label would leave only the later one's summary.
        m_summaries[m_work[i].first] = summarize(times[i]);
    }
}

const Summary& SideBySide::operator[](const std::string& label) const {
    // The map's own operator[] would insert a zero summary for an unknown label.
    const auto found = m_summaries.find(label);
    if (found == m_summaries.end()) {
        throw std::out_of_range("no work measured as " + label);
    }
    return found->second;
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return millisecondsSince(start);
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace kxbench
