#include "tests/support/PendingMessages.h"

#include <windows.h>

#include <algorithm>

namespace kxtest {

void PumpPending() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, unsigned milliseconds) {
    const ULONGLONG until = ::GetTickCount64() + milliseconds;
    while (!done()) {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= until) {
            return false;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(until - now, 20)),
                                    QS_ALLINPUT);
        PumpPending();
    }
    return true;
}

}  // namespace kxtest
