/*
 * Shows six ready-made texts, which PropDlg sets before the page is created.
 */
#include "dialogs/StatsTab.h"

#include "framework/DataExchange.h"
#include "resources/resource.h"

namespace vorlik {

BEGIN_MESSAGE_MAP(StatsTab, CKxUiTabChildDialog)
END_MESSAGE_MAP()

StatsTab::StatsTab() : CKxUiTabChildDialog(nullptr, nullptr) {}

StatsTab::~StatsTab() = default;

void StatsTab::DoDataExchange(CDataExchange* pDX) {
    // The steps depend on each other: if the control for the created date were missing, the five
    // texts after it would not be shown either.
    CKxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_STATS_CREATED, m_created);
    DDX_Text(pDX, IDC_STATS_LAST_SAVED_BY, m_lastSavedBy);
    DDX_Text(pDX, IDC_STATS_MODIFIED, m_modified);
    DDX_Text(pDX, IDC_STATS_REVISION, m_revisionNumber);
    DDX_Text(pDX, IDC_STATS_EDITING_TIME, m_editingTime);
    DDX_Text(pDX, IDC_STATS_NOTICE, m_notice);
}

}  // namespace vorlik
