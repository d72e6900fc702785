#pragma once
#include "host/KxUiTabChildDialog.h"
#include "values/PropertiesSnapshot.h"

namespace vorlik {

// The General page: the facts of the drawing's file on disk. Its values are set before the
// page is created, shown by its first data exchange and never read back; with no file on
// disk every text is empty and every flag 0.
class GeneralTab : public CKxUiTabChildDialog {
public:
    GeneralTab();
    ~GeneralTab() override;
    DECLARE_MESSAGE_MAP()

public:
    void DoDataExchange(CDataExchange* pDX) override;

    // What the page shows, set before the page is created (the caption is the dialog's, not
    // the page's).
    void SetValues(GeneralValues values);
    const GeneralValues& GetValues() const { return m_values; }

private:
    GeneralValues m_values;
};

}  // namespace vorlik
