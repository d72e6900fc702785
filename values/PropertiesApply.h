#pragma once
#include "host/KxDbDatabaseSummaryInfo.h"
#include "values/CustomRows.h"
#include "values/PropertiesSnapshot.h"

namespace vorlik {

// Writes what the user confirmed into the summary information: the five summary texts into
// info, the hyperlink base straight into its drawing, and the Custom rows, each into the
// entry it stands for. First the entries that no row stands for any more are deleted,
// highest index first (the rows' names and entries are read, in order, before anything is
// written); then every row's value is read, in order, and the row written: a row of an entry
// into that entry (empty ones too), an added row that holds a name or a value appended as a
// new entry. The rows are told the entries they stand for afterwards, so a second apply on
// the same information finds them. No status is looked at: every write is tried.
void ApplyProperties(KxDbDatabaseSummaryInfo& info, const SummaryTexts& texts, CustomRows& rows);

}  // namespace vorlik
