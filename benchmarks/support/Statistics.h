#pragma once
#include <vector>

namespace kxbench {

// What a benchmark reports of its repeated runs of one piece of work, in milliseconds.
struct Summary {
    double minimum = 0;
    double median = 0;
    double maximum = 0;
};

// The summary of runs; an even count takes the mean of the middle two as its median.
Summary summarize(std::vector<double> milliseconds);

}  // namespace kxbench
