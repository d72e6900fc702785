#pragma once
#include <windows.h>

namespace kxbench {

// The window as a person first sees it, with nothing left to do: what waits to be painted of
// it and its children is painted, then every message waiting in the thread's queue is handled,
// until neither is left.
void PaintAndSettle(HWND window);

}  // namespace kxbench
