#pragma once
#include "framework/Edit.h"
#include "host/KxUiTabChildDialog.h"
#include "values/PropertiesSnapshot.h"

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

    // Places the texts into their edits, once the page exists, each edit with its typing
    // limit: the limit holds the user back, but a longer text placed here is shown whole.
    void ShowTexts(const SummaryTexts& texts);
    // The texts as the user left them, whole.
    SummaryTexts CollectTexts() const;

    CEdit m_titleEdit;
    CEdit m_subjectEdit;
    CEdit m_keywordsEdit;
    CEdit m_commentsEdit;
    CEdit m_authorEdit;
    CEdit m_hyperlinkBaseEdit;
};

}  // namespace vorlik
