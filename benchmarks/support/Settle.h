#pragma once
#include <windows.h>

namespace kxbench {

// The window as a person first sees it, with nothing left to do: what waits to be painted of
// it and its children is painted, then every message waiting in the thread's queue is handled,
// until neither is left.
void PaintAndSettle(HWND window);

// The thread's queue idle, as the host's main loop finds it once a command and what it left
// to do are done: every message waiting is handled, and those they post, until none is left.
void SettleQueue();

}  // namespace kxbench
