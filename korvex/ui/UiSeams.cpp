/*
 * Keeps the chosen cell editor failure in one process-wide atomic, which starts as none and stays
 * until set again.
 */
#include "korvex/ui/UiSeams.h"

#include <atomic>

namespace korvex::ui::seams {

namespace {

std::atomic<CellEditorFailure> g_cellEditorFailure{CellEditorFailure::none};

}  // namespace

void failCellEditor(CellEditorFailure failure) {
    g_cellEditorFailure = failure;
}

CellEditorFailure cellEditorFailure() {
    return g_cellEditorFailure;
}

}  // namespace korvex::ui::seams
