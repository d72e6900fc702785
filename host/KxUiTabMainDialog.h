#pragma once
#include "host/ZoUiTabMainDialog.h"

// The host's tabbed main dialog: derive from it, bind its CKxUiTab with DDX_Control and
// exchange the pages' data through CKxUiTab::ExchangeData in DoDataExchange.
class KXUI_API CKxUiTabMainDialog : public CZoUiTabMainDialog {
    DECLARE_DYNAMIC(CKxUiTabMainDialog)
    DECLARE_MESSAGE_MAP()
public:
    CKxUiTabMainDialog(UINT nIDTemplate, CWnd* pParent = nullptr, HINSTANCE hResource = nullptr);
    ~CKxUiTabMainDialog() override;
};
