#include "benchmarks/support/ProcessMemory.h"
#include <algorithm>
#include <array>

namespace kxbench {

namespace {

// The committed bytes of [begin, end): a free block can reach into pages its heap has not
// committed yet, or has given back.
SIZE_T committedWithin(const char* begin, const char* end) {
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = begin; address < end && ::VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        const char* regionEnd = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (region.State == MEM_COMMIT) {
            total += static_cast<SIZE_T>(std::min(end, regionEnd) - address);
        }
    }
    return total;
}

// The free room of one heap, walked under its lock where it has one, so that no other thread
// changes it meanwhile.
SIZE_T freeBytesOf(HANDLE heap) {
    const bool locked = ::HeapLock(heap) != FALSE;
    SIZE_T total = 0;
    PROCESS_HEAP_ENTRY entry{};
    while (::HeapWalk(heap, &entry)) {
        // A free block has none of the flags: it is no region, no uncommitted range, not busy.
        if (entry.wFlags == 0) {
            const char* data = static_cast<const char*>(entry.lpData);
            total += committedWithin(data, data + entry.cbData);
        }
    }
    if (locked) {
        ::HeapUnlock(heap);
    }
    return total;
}

}  // namespace

// Summed over the address space rather than read from the process counters, whose private
// usage Wine leaves at zero.
SIZE_T PrivateBytes() {
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; ::VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            total += region.RegionSize;
        }
    }
    return total;
}

SIZE_T HeapFreeBytes() {
    // On the stack, so that taking the list does not itself move a heap.
    std::array<HANDLE, 256> heaps{};
    const DWORD count = std::min<DWORD>(::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()),
                                        static_cast<DWORD>(heaps.size()));
    SIZE_T total = 0;
    for (DWORD i = 0; i < count; ++i) {
        total += freeBytesOf(heaps[i]);
    }
    return total;
}

}  // namespace kxbench
