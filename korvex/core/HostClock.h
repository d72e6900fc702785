#pragma once
#include <cstdint>
#include "host/KxDbDate.h"

// The host's sense of time: the local date and time for drawing dates, and a steady count of
// milliseconds for editing time. A test can stop it at a chosen moment and move it on by hand
// (see HostSeams.h), so that dates and editing times are exact.
namespace korvex::clock {

KxDbDate now();
std::int64_t steadyMilliseconds();

void freeze(const KxDbDate& now);
void advance(std::int64_t milliseconds);
void useReal();

}  // namespace korvex::clock
