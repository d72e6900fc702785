#pragma once
#include <string>

#include "values/CustomPropertyName.h"

namespace vorlik {

// Shows the task dialog of a failed name check, owned by the application's main window (not
// the dialog that ran the check): titled by string 24, with string 25 as its text, or for
// kNameDuplicate with shownName, the name that is already taken. kNameOk shows nothing.
void ReportNameProblem(CustomNameCheck check, const std::wstring& shownName);

}  // namespace vorlik
