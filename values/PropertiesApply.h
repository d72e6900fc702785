#pragma once
#include <vector>

#include "host/KxDbDatabaseSummaryInfo.h"
#include "values/PropertiesSnapshot.h"

namespace vorlik {

// Writes what the user confirmed into the summary information: the five summary texts into
// info, the hyperlink base straight into its drawing, and the Custom rows merged by index.
// Row i was filled from entry i and later rows move up when one is deleted, so the first
// min(rows, entries) rows overwrite their entries (empty ones too), further rows that hold a
// name or a value are appended, and entries beyond the rows are deleted. No status is looked
// at: every write is tried.
void ApplyProperties(KxDbDatabaseSummaryInfo& info, const SummaryTexts& texts, const std::vector<CustomRow>& rows);

}  // namespace vorlik
