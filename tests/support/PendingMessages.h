#pragma once
#include <functional>

namespace kxtest {

// Handles the calling thread's pending messages until none is left.
void PumpPending();
// Handles the calling thread's messages as they come until `done` holds or `milliseconds` have
// passed; whether it held. For what a window does after a delay of its own (a tooltip).
bool PumpUntil(const std::function<bool()>& done, unsigned milliseconds);

}  // namespace kxtest
