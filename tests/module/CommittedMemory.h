#pragma once
#include <cstddef>

namespace testing_support {

// Bytes of private memory committed in this process, counted region by region over the whole
// address space: Wine answers 0 for the process's own memory counters.
std::size_t committedPrivateBytes();

}  // namespace testing_support
