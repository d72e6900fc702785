#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "benchmarks/support/Statistics.h"

namespace kxbench {

// Pieces of work timed side by side: every round runs each piece once, in the order they were
// added, so that whatever else the machine does meanwhile falls on all of them alike. One
// warm-up round comes first and is not counted.
class SideBySide {
public:
    // work returns the milliseconds it measured, or throws when it failed.
    void add(const std::string& label, std::function<double()> work);
    void run(int rounds);
    const Summary& operator[](const std::string& label) const;

private:
    std::vector<std::pair<std::string, std::function<double()>>> m_work;
    std::map<std::string, Summary> m_summaries;
};

// Milliseconds that work takes on the steady clock.
double millisecondsOf(const std::function<void()>& work);
// Milliseconds from start to now on the steady clock, for work whose end is not where a
// function returns (a dialog painted inside its modal loop).
double millisecondsSince(std::chrono::steady_clock::time_point start);

}  // namespace kxbench
