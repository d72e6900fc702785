#pragma once
#include <string>

#include "host/KxUiTabChildDialog.h"

namespace vorlik {

// The Statistics page: the drawing's dates, who saved it last, its revision number and total
// editing time, and a notice when other software saved it last. Shown, never read back.
class StatsTab : public CKxUiTabChildDialog {
public:
    StatsTab();
    ~StatsTab() override;
    DECLARE_MESSAGE_MAP()

public:
    void DoDataExchange(CDataExchange* pDX) override;

    std::wstring m_created;
    std::wstring m_lastSavedBy;
    std::wstring m_modified;
    std::wstring m_revisionNumber;
    std::wstring m_editingTime;
    std::wstring m_notice;
};

}  // namespace vorlik
