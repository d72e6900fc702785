#pragma once
#include <windows.h>

namespace kxbench {

// The process's private bytes: the memory it has committed for itself alone.
SIZE_T PrivateBytes();

// The committed bytes inside the process's heaps that no block holds: room a heap committed
// ahead of its allocations, in steps that double as it grows.
SIZE_T HeapFreeBytes();

}  // namespace kxbench
