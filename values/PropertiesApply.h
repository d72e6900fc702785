#pragma once
#include <functional>
#include <string>

#include "host/KxDbDatabaseSummaryInfo.h"
#include "values/PropertiesSnapshot.h"

namespace vorlik {

// Reads row `row` of the confirmed Custom list into name and value, texts whose room is used
// again from row to row.
using CustomRowReader = std::function<void(int row, std::wstring& name, std::wstring& value)>;

// Writes what the user confirmed into the summary information: the five summary texts into
// info, the hyperlink base straight into its drawing, and the rowCount Custom rows merged by
// index. Row i was filled from entry i and later rows move up when one is deleted, so the
// first min(rows, entries) rows overwrite their entries (empty ones too), further rows that
// hold a name or a value are appended, and entries beyond the rows are deleted. Each row is
// read once, in order, just before it is written. No status is looked at: every write is
// tried.
void ApplyProperties(KxDbDatabaseSummaryInfo& info, const SummaryTexts& texts, int rowCount,
                     const CustomRowReader& readRow);

}  // namespace vorlik
