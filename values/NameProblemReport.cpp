#include "values/NameProblemReport.h"

#include "framework/StringResource.h"
#include "host/KxStandardTaskDialog.h"
#include "resources/resource.h"
#include "values/TaskDialogOwner.h"

namespace vorlik {

void ReportNameProblem(CustomNameCheck check, const std::wstring& shownName) {
    if (check == CustomNameCheck::kNameOk) {
        return;
    }
    // The texts come through the framework's resource search, from the module's resource
    // library while the module is loaded.
    const std::wstring title = AfxLoadString(IDS_NAME_ERROR_TITLE);
    CWnd* const owner = TaskDialogOwner();
    if (check == CustomNameCheck::kNameDuplicate) {
        CKxStandardTaskDialog::ShowDuplicateNameErrorDialog(title.c_str(), shownName.c_str(), owner);
        return;
    }
    const std::wstring text = AfxLoadString(IDS_NAME_ERROR_TEXT);
    if (check == CustomNameCheck::kNameEmpty) {
        CKxStandardTaskDialog::ShowInvalidNameEmptyNameDialog(title.c_str(), text.c_str(), owner);
    } else {
        CKxStandardTaskDialog::ShowInvalidNameUnsupportedCharacters(title.c_str(), text.c_str(), owner);
    }
}

}  // namespace vorlik
