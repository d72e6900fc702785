#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>
#include "benchmarks/support/BareDialog.h"
#include "benchmarks/support/ModuleSession.h"
#include "benchmarks/support/Report.h"

namespace kxbench {

// The main of a benchmark of the properties dialog or of its controls: an application object
// as the host has one, the common controls registered, the rounds from the command line and
// the report under that name. body measures and reports; the result is the program's exit
// status (2 when body threw).
int RunDialogBenchmark(const std::string& name, int argc, char** argv,
                       const std::function<void(int rounds, Report& report)>& body);

// The properties dialog remembers the Custom page as the one it was closed on, so that it
// opens there and its list is painted.
void OpenOnCustomPage(const ModuleSession& session);

// "0 rows", "1,000 rows", "100,000 rows": a count of rows in thousands, as the figures name it.
std::string rowsLabel(int rows);

// Milliseconds from making the bare dialog to its painted, idle window; it is destroyed after.
double BareDialogOpening(HMODULE resources, const std::vector<CustomRow>& rows, BareList list);

}  // namespace kxbench
