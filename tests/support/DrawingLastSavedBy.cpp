/*
 * Opens a new host drawing, changes a copy of its summary and sets that back whole, so the other
 * fields keep their values.
 */
#include "tests/support/DrawingLastSavedBy.h"

#include "korvex/core/Documents.h"

namespace kxtest {

korvex::Drawing& drawingLastSavedBy(const std::wstring& name) {
    korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
    korvex::SummaryData summary = drawing.data().summary;
    summary.lastSavedBy = name;
    summary.title = L"Plan";
    drawing.setSummary(summary);
    return drawing;
}

}  // namespace kxtest
