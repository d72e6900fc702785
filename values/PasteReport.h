#pragma once
#include <span>

#include "values/PastePlan.h"

namespace vorlik {

// The most refused lines the report lists; the rest are counted.
inline constexpr int kListedRefusedLines = 20;

// Tells the user, in one task dialog owned by the application's main window, how many of the
// pasted lines were taken and which were refused, each by its line number and reason. Shows
// nothing when none was refused.
void ReportRefusedLines(int lines, int taken, std::span<const RefusedLine> refused);

}  // namespace vorlik
