#pragma once
#include <cstddef>
#include <vector>

namespace kxtest {

// Bytes of private memory committed in this process, counted region by region over the whole
// address space: Wine answers 0 for the process's own memory counters.
std::size_t committedPrivateBytes();

// What each of a run of cycles kept, from committed memory sampled once a cycle: the least
// sample of the last `window` against the least of the first, over the cycles between the
// two. Memory committed only for a while (a worker thread's stack, a heap grown for a burst)
// raises some samples of a window, never its least; memory that every cycle keeps raises
// every later sample. 0 when memory did not grow, or there are fewer than two windows.
std::size_t keptPerCycle(const std::vector<std::size_t>& samples, std::size_t window);

}  // namespace kxtest
