#pragma once
#include <windows.h>

#include <vector>
#include "benchmarks/support/CustomDrawing.h"

namespace kxbench {

// Selects the rows of a list from `from` to its end as a person does: the row clicked (the
// focused, selected row the selection then starts from), then shift+End, which selects to
// the last row and scrolls the view to the end. The keys go through the thread's queue,
// handled until it is idle.
void SelectToEnd(HWND list, int from);

// What an owner-data list over rows of its own does at least to delete its selected rows: the
// selected rows found in one pass, erased from the rows in one pass, no row selected or
// focused, the list told the new count with its view left where it is, drawn once after.
void DeleteSelectedRows(HWND list, std::vector<CustomRow>& rows);

}  // namespace kxbench
