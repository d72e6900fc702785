/*
 * Reduces the times of repeated runs to their smallest, middle and largest value.
 */
#include "benchmarks/support/Statistics.h"

#include <algorithm>
#include <stdexcept>

namespace kxbench {

Summary summarize(std::vector<double> milliseconds) {
    if (milliseconds.empty()) {
        throw std::invalid_argument("no runs to summarize");
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t middle = milliseconds.size() / 2;
    // Sorted runs 1, 2, 4, 9 have middle 2, and the median is (2 + 4) / 2 = 3.
    const double median =
        milliseconds.size() % 2 == 1 ? milliseconds[middle] : (milliseconds[middle - 1] + milliseconds[middle]) / 2;
    return {milliseconds.front(), median, milliseconds.back()};
}

}  // namespace kxbench
