/*
 * Adds up the process's committed private memory by walking its address space with VirtualQuery,
 * and turns a series of such samples into growth per cycle.
 */
#include "tests/module/CommittedMemory.h"

#include <windows.h>
#include <algorithm>

namespace kxtest {

std::size_t committedPrivateBytes() {
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof(region)) == sizeof(region);
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            total += region.RegionSize;
        }
    }
    return total;
}

std::size_t keptPerCycle(const std::vector<std::size_t>& samples, std::size_t window) {
    if (window == 0 || samples.size() < 2 * window) {
        return 0;
    }
    const auto early = std::min_element(samples.begin(), samples.begin() + window);
    const auto late = std::min_element(samples.end() - window, samples.end());
    if (*late <= *early) {
        return 0;
    }
    // The windows do not overlap, so the divisor is at least 1: samples 10, 12, 20, 22 with a
    // window of 2 give (20 - 10) / 2 = 5.
    return (*late - *early) / static_cast<std::size_t>(late - early);
}

}  // namespace kxtest
