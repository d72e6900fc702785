#pragma once
#include <functional>
#include <set>
#include <string>
#include "benchmarks/support/SideBySide.h"

namespace kxbench {

// Pieces of work on lists of several sizes, timed side by side (SideBySide.h), those on the
// largest lists in fewer rounds of their own (fewerRounds, Report.h): a plain list of 100,000
// rows takes seconds to fill and to destroy under Wine, and would make every round as long.
class SizedSideBySide {
public:
    explicit SizedSideBySide(int largest) : m_largest(largest) {}

    void add(int size, const std::string& label, std::function<double()> work);
    // The counted rounds of the smaller lists; the largest get fewerRounds(rounds).
    void run(int rounds);
    const Summary& operator[](const std::string& label) const;

private:
    int m_largest;
    SideBySide m_smaller;
    SideBySide m_largestLists;
    std::set<std::string> m_onLargest;
};

}  // namespace kxbench
