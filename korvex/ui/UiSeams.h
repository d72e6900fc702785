#pragma once
#include "host/KxUiExport.h"

// Switches with which a test makes the host's dialog framework behave as it does only in
// trouble. The host application never sets them.
namespace korvex::ui::seams {

enum class CellEditorFailure {
    none,
    opening,  // taking the cell's text into the editor, once the parent heard the edit begin
    ending,   // taking the typed text out of the editor as an edit is committed
};
// The in-place cell editor runs out of memory at that point.
KXUI_API void failCellEditor(CellEditorFailure failure);

// The switch as the editor reads it.
CellEditorFailure cellEditorFailure();

}  // namespace korvex::ui::seams
