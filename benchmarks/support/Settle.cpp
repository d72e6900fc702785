/*
 * Empties the calling thread's message queue, either alone or in turns with painting a window.
 */
#include "benchmarks/support/Settle.h"

namespace kxbench {
namespace {

// Handles every message waiting; whether there was any.
bool HandleWaiting() {
    bool handled = false;
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
        handled = true;
    }
    return handled;
}

}  // namespace

void PaintAndSettle(HWND window) {
    // Paints at least once, and again after any handled message, since handling it may have
    // invalidated the window.
    do {
        ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    } while (HandleWaiting());
}

void SettleQueue() {
    HandleWaiting();
}

}  // namespace kxbench
