#pragma once
#include <cstddef>

namespace kxtest {

// Handles open in this process, of every kind. Wine answers 0 for the process's handle count,
// so each handle value is tried instead (see the source).
std::size_t openHandles();

}  // namespace kxtest
