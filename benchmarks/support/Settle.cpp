/*
 * Alternates painting and message handling until a pass finds the queue empty.
 */
#include "benchmarks/support/Settle.h"

namespace kxbench {

void PaintAndSettle(HWND window) {
    bool handled = true;
    while (handled) {
        ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        handled = false;
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
            // Handling a message may have made something need painting again.
            handled = true;
        }
    }
}

}  // namespace kxbench
