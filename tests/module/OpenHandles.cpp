#include "tests/module/OpenHandles.h"

#include <windows.h>

#include <cstdint>

namespace kxtest {

// A value names an open handle exactly when it can be duplicated. Handle values are multiples
// of 4, handed out lowest first, and a test process holds far fewer than the bound; each copy
// is closed before the next value is tried, so no copy is counted.
std::size_t openHandles() {
    constexpr std::uintptr_t kBound = 4 * 65536;
    const HANDLE self = ::GetCurrentProcess();
    std::size_t count = 0;
    for (std::uintptr_t value = 4; value < kBound; value += 4) {
        HANDLE copy = nullptr;
        if (::DuplicateHandle(self, reinterpret_cast<HANDLE>(value), self, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
            ::CloseHandle(copy);
            ++count;
        }
    }
    return count;
}

}  // namespace kxtest
