#pragma once
#include "framework/Edit.h"
#include "host/KxUiTabChildDialog.h"

namespace vorlik {

// The Summary page: the six editable summary fields. It keeps no texts of its own: they live
// in the edit controls, which are filled once the page exists and read back on OK.
class SummaryTab : public CKxUiTabChildDialog {
public:
    SummaryTab();
    ~SummaryTab() override;
    DECLARE_MESSAGE_MAP()

public:
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter goes to the dialog-level key handling, past the page's own.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CEdit m_titleEdit;
    CEdit m_subjectEdit;
    CEdit m_keywordsEdit;
    CEdit m_commentsEdit;
    CEdit m_authorEdit;
    CEdit m_hyperlinkBaseEdit;
};

}  // namespace vorlik
