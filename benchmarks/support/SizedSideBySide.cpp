/*
 * Sorts each piece of work by list size into one of two SideBySide sets, runs the smaller set
 * through before the largest, and finds a summary again by label alone.
 */
#include "benchmarks/support/SizedSideBySide.h"

#include "benchmarks/support/Report.h"

namespace kxbench {

void SizedSideBySide::add(int size, const std::string& label, std::function<double()> work) {
    if (size < m_largest) {
        m_smaller.add(label, std::move(work));
        return;
    }
    m_largestLists.add(label, std::move(work));
    m_onLargest.insert(label);
}

void SizedSideBySide::run(int rounds) {
    m_smaller.run(rounds);
    m_largestLists.run(fewerRounds(rounds));
}

const Summary& SizedSideBySide::operator[](const std::string& label) const {
    // A label present in both sets gives the largest lists' summary.
    return m_onLargest.contains(label) ? m_largestLists[label] : m_smaller[label];
}

}  // namespace kxbench
