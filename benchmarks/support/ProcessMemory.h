#pragma once
#include <windows.h>

namespace kxbench {

// The process's private bytes: the memory it has committed for itself alone.
SIZE_T PrivateBytes();

}  // namespace kxbench
