#pragma once
#include <string>

#include "values/CustomPropertyName.h"

namespace vorlik {

// Shows the task dialog of a failed name check, owned by the application's main window (not
// the dialog that ran the check): titled by IDS_NAME_ERROR_TITLE, with IDS_NAME_ERROR_TEXT as its text, or for
// kNameDuplicate with shownName, the name that is already taken. kNameOk shows nothing.
void ReportNameProblem(CustomNameCheck check, const std::wstring& shownName);

}  // namespace vorlik
