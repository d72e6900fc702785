#pragma once
#include <windows.h>

namespace kxbench {

// The process's private bytes: the memory it has committed for itself alone.
SIZE_T PrivateBytes();

// The committed bytes inside the process's heaps that no block holds: room a heap committed
// ahead of its allocations, in steps that double as it grows.
SIZE_T HeapFreeBytes();

// The private bytes the process holds: those committed, less the heaps' free room. Unlike the
// committed bytes, this does not depend on where a heap's growth steps fall.
SIZE_T HeldBytes();

}  // namespace kxbench
