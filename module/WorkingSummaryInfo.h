#pragma once
#include "host/KxOwnership.h"

namespace vorlik {

// The summary information of the working drawing, owned by the caller; null when the host
// hands out none, or one that names another drawing (whose statistics would be shown, and
// into which a commit would write).
Kx::SummaryInfoPtr WorkingSummaryInfo();

// Writes the information into its drawing; false when the host refused or failed. A commit
// that throws has not written the drawing either.
bool CommitSummaryInfo(KxDbDatabaseSummaryInfo& info);

}  // namespace vorlik
