#pragma once
#include "host/ZoUiTab.h"

// The host's tab control for tabbed dialogs (CKxUiTabMainDialog).
class KXUI_API CKxUiTab : public CZoUiTab {
    DECLARE_DYNAMIC(CKxUiTab)
    DECLARE_MESSAGE_MAP()
public:
    CKxUiTab();
    ~CKxUiTab() override;
};
