/*
 * Empties the queue with PeekMessage, which returns at once when nothing is waiting, where
 * GetMessage would block.
 */
#include "tests/support/PendingMessages.h"

#include <windows.h>

namespace kxtest {

void PumpPending() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

}  // namespace kxtest
