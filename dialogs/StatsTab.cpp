#include "dialogs/StatsTab.h"

#include <utility>

#include "framework/DataExchange.h"
#include "resources/resource.h"

namespace vorlik {

BEGIN_MESSAGE_MAP(StatsTab, CKxUiTabChildDialog)
END_MESSAGE_MAP()

StatsTab::StatsTab() : CKxUiTabChildDialog(nullptr, nullptr) {}

StatsTab::~StatsTab() = default;

void StatsTab::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_STATS_CREATED, m_values.created);
    DDX_Text(pDX, IDC_STATS_LAST_SAVED_BY, m_values.lastSavedBy);
    DDX_Text(pDX, IDC_STATS_MODIFIED, m_values.modified);
    DDX_Text(pDX, IDC_STATS_REVISION, m_values.revisionNumber);
    DDX_Text(pDX, IDC_STATS_EDITING_TIME, m_values.editingTime);
    DDX_Text(pDX, IDC_STATS_NOTICE, m_values.notice);
}

void StatsTab::SetValues(StatisticsValues values) {
    m_values = std::move(values);
}

}  // namespace vorlik
