#pragma once

namespace kxtest {

// Handles the calling thread's pending messages until none is left.
void PumpPending();

}  // namespace kxtest
