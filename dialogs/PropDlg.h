#pragma once
#include <windows.h>

#include "dialogs/CustomTab.h"
#include "dialogs/GeneralTab.h"
#include "dialogs/StatsTab.h"
#include "dialogs/SummaryTab.h"
#include "host/KxDbDatabaseSummaryInfo.h"
#include "host/KxUiTab.h"
#include "host/KxUiTabMainDialog.h"

namespace vorlik {

// The drawing-properties dialog of DWGPROPS: four pages filled once as it opens from the
// drawing's file facts and summary information, which it holds by reference and owns
// neither; OK writes the summary texts and the custom list back into the summary information
// (the hyperlink base straight into the drawing) and remembers the page it was closed on.
// Every close remembers the custom list's column widths.
class PropDlg : public CKxUiTabMainDialog {
public:
    PropDlg();
    ~PropDlg() override;
    DECLARE_MESSAGE_MAP()

public:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CKxUiTab m_tab;
    GeneralTab m_generalTab;
    SummaryTab m_summaryTab;
    StatsTab m_statsTab;
    CustomTab m_customTab;
    // Set by whoever runs the dialog, before DoModal; valid until it returns. An empty file
    // name marks a drawing whose file was not found.
    WIN32_FIND_DATAW* m_pFileFacts = nullptr;
    KxDbDatabaseSummaryInfo* m_pSummaryInfo = nullptr;

protected:
    void OnDestroy();

private:
    void DeclareAnchoring();
};

}  // namespace vorlik
