#pragma once
#include <string>

#include "korvex/core/Drawing.h"

namespace kxtest {

// A new drawing of the host, titled "Plan", whose summary names `name` as the last to save it:
// whether a save stamped it shows in that one field.
korvex::Drawing& drawingLastSavedBy(const std::wstring& name);

}  // namespace kxtest
