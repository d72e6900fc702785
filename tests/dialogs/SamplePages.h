#pragma once
// Values such as the properties dialog shows for a drawing saved by other software, long
// enough to show how the pages cope with them: for the layout test and the screenshots.
#include "tests/dialogs/PageHost.h"

namespace kxtest {

// Sets the values of every page and the Custom list's rows; the notice and the file type
// come from the current resource library.
void FillWithSamples(PageHost& host);

}  // namespace kxtest
