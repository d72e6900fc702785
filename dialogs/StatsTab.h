#pragma once
#include "host/KxUiTabChildDialog.h"
#include "values/PropertiesSnapshot.h"

namespace vorlik {

// The Statistics page: the drawing's dates, who saved it last, its revision number and total
// editing time, and a notice when other software saved it last. Its values are set before the
// page is created, shown by its first data exchange and never read back.
class StatsTab : public CKxUiTabChildDialog {
public:
    StatsTab();
    ~StatsTab() override;
    DECLARE_MESSAGE_MAP()

public:
    void DoDataExchange(CDataExchange* pDX) override;

    // What the page shows, set before the page is created.
    void SetValues(StatisticsValues values);
    const StatisticsValues& GetValues() const { return m_values; }

private:
    StatisticsValues m_values;
};

}  // namespace vorlik
