/*
 * Serves the date and the steady count from one of two sources: Windows, or the Frozen state once
 * freeze has been called. That state is shared and has no lock, so switching or advancing it must
 * not overlap with reads on other threads.
 */
#include "korvex/core/HostClock.h"

#include <windows.h>

namespace korvex::clock {
namespace {

struct Frozen {
    bool on = false;
    std::int64_t nowMilliseconds = 0;  // as a KxDbDate's total milliseconds
    std::int64_t steady = 0;
};

Frozen& frozen() {
    static Frozen state;
    return state;
}

}  // namespace

KxDbDate now() {
    if (frozen().on) {
        return KxDbDate::fromDuration(frozen().nowMilliseconds);
    }
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return KxDbDate::fromCalendar(static_cast<short>(local.wMonth), static_cast<short>(local.wDay),
                                  static_cast<short>(local.wYear), static_cast<short>(local.wHour),
                                  static_cast<short>(local.wMinute), static_cast<short>(local.wSecond),
                                  static_cast<short>(local.wMilliseconds));
}

std::int64_t steadyMilliseconds() {
    // The tick count runs from system start, so setting the computer's date or time does not
    // disturb measured spans.
    return frozen().on ? frozen().steady : static_cast<std::int64_t>(GetTickCount64());
}

void freeze(const KxDbDate& now) {
    // The steady count restarts at 0, so it cannot be compared with a value taken before the
    // freeze.
    frozen() = Frozen{true, now.totalMilliseconds(), 0};
}

void advance(std::int64_t milliseconds) {
    // Date and steady count move together: after a freeze, advance(1500) puts both 1500
    // milliseconds on. A zero or negative step, or a call while the real clock runs, changes
    // nothing.
    if (frozen().on && milliseconds > 0) {
        frozen().nowMilliseconds += milliseconds;
        frozen().steady += milliseconds;
    }
}

void useReal() {
    frozen() = Frozen{};
}

}  // namespace korvex::clock
