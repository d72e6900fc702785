#include "values/NameProblemReport.h"

#include "resources/resource.h"
#include "values/NameProblemDialogs.h"
#include "values/ValueStrings.h"

void ReportNameProblem(CustomNameCheck check, const std::wstring& shownName) {
    if (check == CustomNameCheck::kNameOk) {
        return;
    }
    const std::wstring title = LoadValueString(IDS_NAME_ERROR_TITLE);
    const HWND owner = NameProblemOwner();
    if (check == CustomNameCheck::kNameDuplicate) {
        ShowDuplicateNameErrorDialog(title, shownName, owner);
        return;
    }
    const std::wstring text = LoadValueString(IDS_NAME_ERROR_TEXT);
    if (check == CustomNameCheck::kNameEmpty) {
        ShowInvalidNameEmptyNameDialog(title, text, owner);
    } else {
        ShowInvalidNameUnsupportedCharacters(title, text, owner);
    }
}
