#pragma once
#include <string>

#include "framework/Edit.h"
#include "framework/ListCtrl.h"
#include "host/KxUiDialog.h"
#include "values/CustomPropertyName.h"

namespace vorlik {

// The Add Custom Property dialog: a name and a value. It will not close with OK while the
// name breaks the custom-name rules, and it checks the name already on Enter and when the
// value field gains the focus. After IDOK, m_name holds the trimmed name and m_value the
// value as typed.
class CAddCustomProperty : public CKxUiDialog {
    DECLARE_DYNAMIC(CAddCustomProperty)
public:
    CAddCustomProperty();
    ~CAddCustomProperty() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

public:
    // True when the text now in the name field passes the full check against every row of
    // the list; otherwise the focus goes back to the name field, its text selected, and the
    // problem is reported.
    bool ValidateName();

    CEdit m_nameEdit;
    CEdit m_valueEdit;
    std::wstring m_name;
    std::wstring m_value;
    // The Custom page's list, set by the creator before the dialog runs; not owned. Only its
    // row count and column 0 are read.
    const CListCtrl* m_pPropertyList = nullptr;

protected:
    void OnValueSetFocus();

private:
    // The full check of the name field's text against the list.
    CustomNameVerdict CheckName() const;
    // True for an accepted name; otherwise the focus goes back to the name field, its text
    // selected, then the problem is reported.
    bool Accept(const CustomNameVerdict& verdict);
};

}  // namespace vorlik
