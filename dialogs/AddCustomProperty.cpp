#include "dialogs/AddCustomProperty.h"

#include <vector>

#include "dialogs/PropertyNames.h"
#include "framework/DataExchange.h"
#include "resources/resource.h"
#include "values/NameProblemReport.h"

namespace vorlik {

IMPLEMENT_DYNAMIC(CAddCustomProperty, CKxUiDialog)

BEGIN_MESSAGE_MAP(CAddCustomProperty, CKxUiDialog)
    ON_EN_SETFOCUS(IDC_ADD_VALUE, OnValueSetFocus)
END_MESSAGE_MAP()

CAddCustomProperty::CAddCustomProperty() : CKxUiDialog(IDD_ADD_CUSTOM_PROPERTY, nullptr, nullptr) {}

CAddCustomProperty::~CAddCustomProperty() = default;

void CAddCustomProperty::DoDataExchange(CDataExchange* pDX) {
    CKxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ADD_NAME, m_nameEdit);
    DDX_Control(pDX, IDC_ADD_VALUE, m_valueEdit);
}

BOOL CAddCustomProperty::PreTranslateMessage(MSG* pMsg) {
    // Whichever control has the focus: Enter with a refused name never reaches the dialog.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && !ValidateName()) {
        return TRUE;
    }
    return CZoUiBaseDialog::PreTranslateMessage(pMsg);
}

BOOL CAddCustomProperty::OnInitDialog() {
    SetContextHelpPrefix(L"PROP");
    SetDialogName(L"PropertiesDialog_CustomTab");
    return CKxUiDialog::OnInitDialog();
}

void CAddCustomProperty::OnOK() {
    const CustomNameVerdict verdict = CheckName();
    m_name = verdict.name;
    m_value = m_valueEdit.GetWindowText();
    if (Accept(verdict)) {
        CKxUiDialog::OnOK();
    }
}

void CAddCustomProperty::OnCancel() {
    CKxUiDialog::OnCancel();
}

bool CAddCustomProperty::ValidateName() {
    return Accept(CheckName());
}

CustomNameVerdict CAddCustomProperty::CheckName() const {
    // The field itself is read, never m_name, so the check also holds before OK.
    const std::vector<std::wstring> names =
        m_pPropertyList ? PropertyNames(*m_pPropertyList) : std::vector<std::wstring>{};
    return CheckCustomPropertyName(m_nameEdit.GetWindowText(), names);
}

bool CAddCustomProperty::Accept(const CustomNameVerdict& verdict) {
    if (verdict.check == CustomNameCheck::kNameOk) {
        return true;
    }
    // Before the report opens: when it closes, the focus comes back to the field to mend,
    // its text selected, so that what the user types next replaces it.
    m_nameEdit.SetFocus();
    m_nameEdit.SetSel(0, -1);
    ReportNameProblem(verdict.check, verdict.name);
    return false;
}

void CAddCustomProperty::OnValueSetFocus() {
    ValidateName();
}

}  // namespace vorlik
